#pragma once
// Layout files: one XML file per report template, usually a Qt resource. Measures are in
// millimetres with a decimal point, line and outline weights in points, fonts in points.
//
//   <report name="..." pipeline="main pipeline" paper="A4|Carta|Letter|Custom"
//           [width height (Custom)] orientation="portrait|landscape" margins="6.35"
//           [marginLeft marginTop marginRight marginBottom] documentName="Report"
//           allowPrintToFile="true">
//     <pipeline name="..." fields="FIELD_A FIELD_B"/>   optional: fields then checked at load
//     <header|detail|footer|summary name height dynamic="false" visible="true"> elements
//     <group name field="BREAK_FIELD" | element="text element of its header"
//            keepTogether newPage resetPageNumber>
//       <groupHeader ...> elements </groupHeader> <groupFooter ...> elements </groupFooter>
//     </group>
//   </report>
//
// Elements (all take name, left or right (distance from the printable right edge), top,
// width (or "full": the printable width), height, visible, below="earlier sibling"):
//   label text | memo text or field (wraps and stretches) | field field pipeline format
//   blankWhenZero suppressRepeated resetGroup | sysvar variable="dateTime|date|time|page|
//   pageCount|pageOfPages" format | calc function="sum|count" field resetGroup format
//   blankWhenZero | checkbox checked | line edge="top|bottom|left|right" weight color |
//   box fill outline outlineWidth | image src | subreport pipeline columns="left edges from
//   the paper's edge" with <title>, <columnHeader>, <detail>, <columnFooter> bands.
// Text elements also take font="Arial" size="10" style="bold italic underline"
// color align="left|right|center" autoSize wordWrap stretch. Colours are the designer's
// colour values (8454143 is red 255, green 255, blue 128) or "#rrggbb".
//
// A frame shared by several templates lives in its own file, <frame><fragment name="...">
// elements </fragment></frame>, and is placed with <include ref="frame.xml#heading" dy="0">
// [<set name="element" attribute="value"/>...] </include>; the path is relative to the
// including file, dy moves the fragment down, and set overrides attributes by element name.

#include "platform/report/Template.h"

#include <memory>

namespace vorna::report {

/// Reads a layout file and the frame files it includes. Throws LayoutError naming the file,
/// line and element of the first fault: an unknown element or attribute, a missing field
/// name, a bad display format or measure, a reference to an unknown element or group.
std::unique_ptr<Template> loadLayout(const QString &path);

} // namespace vorna::report
