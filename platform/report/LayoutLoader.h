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
//     <group name field="BREAK_FIELD [MORE_FIELDS]" | element="text element of its header"
//            keepTogether newPage resetPageNumber repeatHeader>
//       <groupHeader ...> elements </groupHeader> <groupFooter ...> elements </groupFooter>
//     </group>
//   </report>
//
// A group header never stands alone at the foot of a page: it moves to the next page with
// the band that follows it (the record line, or the header of a group inside it). With
// repeatHeader="true" the header prints again under the page header of every page on which
// the group goes on, also when only its footer is left for that page (the header's own
// elements, not its sub-reports).
//
// Elements: each kind's tag and attributes are noted at its class in Elements.h, which
// reads them (the loader's table maps tags to those readers); the attributes every kind
// takes are noted at Element, those of texts at TextElement. Colours are the designer's
// colour values (8454143 is red 255, green 255, blue 128) or "#rrggbb".
//
// A frame shared by several templates lives in its own file, <frame><fragment name="...">
// elements </fragment></frame>, and is placed with <include ref="frame.xml#heading" dx="0" dy="0">
// [<param name="p" value="..."/>...] [<set name="element" attribute="value"/>...] </include>;
// the path is relative to the including file, dx and dy move the fragment right and down,
// param fills every ${p} in the fragment's attributes (so one fragment can be placed twice,
// with its own names and groups), and set overrides attributes by element name.

#include "platform/report/Template.h"

#include <QString>

#include <functional>
#include <memory>

namespace vorna::report {

/// The fixed texts of a layout (labels and memos without a field) as the product shows them:
/// given each text as written in the file, returns the text to print (a translation).
using LayoutTexts = std::function<QString(const QString &text)>;

/// Reads a layout file and the frame files it includes. Throws LayoutError naming the file,
/// line and element of the first fault: an unknown element or attribute, a missing field
/// name, a bad display format or measure, a reference to an unknown element or group.
/// With texts, every fixed text of the layout and its sub-reports goes through it once,
/// after the frame's parameters are filled; element names and fields stay as written.
std::unique_ptr<Template> loadLayout(const QString &path, const LayoutTexts &texts = {});

} // namespace vorna::report
