// A template read as a table: which detail fields make the columns and in what order, which
// label captions each (the innermost header's lowest row of labels, a heading over it in the
// same box joined to it), what a group header and footer give, and the decimals of a format.
#include "platform/report/LayoutLoader.h"
#include "platform/report/TemplateTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorna::report;

namespace {

// A page header with a filter block above the captions, two captions in a box under a heading,
// one caption alone, a detail field with nothing above it and one hidden; a line group whose
// header holds its label and value on one row, and whose footer sums under the columns.
const char *const kLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="t" pipeline="main" paper="A4" orientation="portrait" margins="6.35">
  <header name="hdr" height="40">
    <field name="fldEmpresa" left="25" top="2" width="80" height="4" field="EMPRESA"/>
    <label name="capFiltro" left="0" top="8" width="24" height="4" text="Filtro:"/>
    <label name="capDias" left="40" top="12" width="30" height="4" text="Dias Estoque"/>
    <box name="boxNaoEnd" left="39" top="20" width="42" height="12" fill="8454143"/>
    <label name="capNaoEnd" left="39" top="21" width="42" height="4" text="Não Endereçadas"/>
    <label name="capCx" left="40" top="27" width="15" height="4" text="Cx"/>
    <label name="capKg" left="60" top="27" width="20" height="4" text="Kg"/>
    <label name="capProduto" left="0" top="27" width="20" height="4" text="Produto"/>
  </header>
  <group name="grpLinha" field="LINHA">
    <groupHeader name="ghLinha" height="6">
      <label name="capLinha" left="0" top="1" width="11" height="4" text="Linha"/>
      <field name="fldLinha" left="12" top="1" width="80" height="4" field="DESCRICAO_LINHA"/>
    </groupHeader>
    <groupFooter name="gfLinha" height="6">
      <label name="capTotal" left="0" top="1" width="20" height="4" text="Total"/>
      <calc name="sumKg" field="KG" resetGroup="grpLinha" left="60" top="1" width="20" height="4" format="#,0.000"/>
      <calc name="cntCx" function="count" field="CODIGO" resetGroup="grpLinha" left="41" top="1" width="14" height="4"/>
    </groupFooter>
  </group>
  <detail name="det" height="5">
    <field name="fldKg" left="60" top="0" width="20" height="4" field="KG" format="#,0.000;-#,0.000"/>
    <field name="fldCodigo" left="0" top="0" width="20" height="4" field="CODIGO"/>
    <field name="fldCx" left="40" top="0" width="15" height="4" field="CX" format="#,0"/>
    <field name="fldLote" left="100" top="0" width="20" height="4" field="LOTE"/>
    <field name="fldOculto" left="130" top="0" width="20" height="4" field="OCULTO" visible="false"/>
  </detail>
  <summary name="sum" height="6">
    <calc name="sumKgGeral" field="KG" left="62" top="1" width="18" height="4" format="#,0.000"/>
  </summary>
</report>
)";

// The same columns under a product group whose header has its own caption row under its
// values: those captions win over the page header's.
const char *const kInnerCaptions = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="u" pipeline="main" paper="A4" orientation="portrait" margins="6.35">
  <header name="hdr" height="10">
    <label name="capPagina" left="0" top="5" width="80" height="4" text="Cabeçalho da página"/>
  </header>
  <group name="grpProduto" field="PRODUTO">
    <groupHeader name="ghProduto" height="12">
      <field name="fldProduto" left="0" top="1" width="80" height="4" field="PRODUTO"/>
      <label name="capQtde" left="0" top="7" width="20" height="4" text="Qtde Caixas"/>
      <label name="capQuilos" left="30" top="7" width="20" height="4" text="Quilos"/>
    </groupHeader>
  </group>
  <detail name="det" height="5">
    <field name="fldCx" left="5" top="0" width="15" height="4" field="CX" format="#,0"/>
    <field name="fldKg" left="30" top="0" width="20" height="4" field="KG" format="#,0.000"/>
  </detail>
</report>
)";

std::unique_ptr<Template> load(const QTemporaryDir &dir, const char *name, const char *xml)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml);
    file.close();
    return loadLayout(path);
}

QStringList captionsOf(const TemplateTable &table)
{
    QStringList out;
    for (const TableColumn &c : table.columns)
        out << c.caption;
    return out;
}

TEST(TemplateTable, ColumnsCaptionsGroupsAndTotals)
{
    QTemporaryDir dir;
    const auto layout = load(dir, "t.xml", kLayout);
    const TemplateTable table = templateTable(*layout);

    QStringList fields;
    for (const TableColumn &c : table.columns)
        fields << c.field->field();
    EXPECT_EQ(fields, (QStringList{"CODIGO", "CX", "KG", "LOTE"})) << "left to right, the hidden field left out";
    EXPECT_EQ(captionsOf(table), (QStringList{"Produto", "Cx (Não Endereçadas)", "Kg (Não Endereçadas)", "LOTE"}));

    ASSERT_EQ(table.groups.size(), 1u);
    const TableGroup &line = table.groups[0];
    ASSERT_EQ(line.header.size(), 2u);
    EXPECT_EQ(line.header[0]->name(), "capLinha");
    EXPECT_EQ(line.header[1]->name(), "fldLinha");
    EXPECT_EQ(line.footerCaption, "Total");
    ASSERT_EQ(line.totals.size(), 2u);
    EXPECT_EQ(line.totals[0].column, 2) << "the sum of KG under KG";
    EXPECT_EQ(line.totals[1].column, 0) << "the count of CODIGO under CODIGO, wherever it prints";
    ASSERT_EQ(table.summary.totals.size(), 1u);
    EXPECT_EQ(table.summary.totals[0].column, 2);
    EXPECT_TRUE(table.summary.header.empty());

    // A column a hook hid is read as the hook left it.
    layout->detail->elements()[3]->setVisible(false); // fldLote
    EXPECT_EQ(templateTable(*layout).columns.size(), 3u);
}

TEST(TemplateTable, TheInnermostHeaderWithCaptionsCaptionsTheColumns)
{
    QTemporaryDir dir;
    // The table points into the template: keep it alive while the table is read.
    const auto layout = load(dir, "u.xml", kInnerCaptions);
    const TemplateTable table = templateTable(*layout);
    EXPECT_EQ(captionsOf(table), (QStringList{"Qtde Caixas", "Quilos"}));
    ASSERT_EQ(table.groups.size(), 1u);
    ASSERT_EQ(table.groups[0].header.size(), 1u) << "its captions are not its heading";
    EXPECT_EQ(table.groups[0].header[0]->name(), "fldProduto");
}

TEST(TemplateTable, DecimalsOfADisplayFormat)
{
    const std::pair<const char *, std::optional<int>> cases[] = {
        {"#,0.000;-#,0.000", 3}, {"#,0.00", 2}, {"#,0;-#,0", 0}, {"0", 0}, {"dd/mm/yyyy", std::nullopt}, {"", std::nullopt},
    };
    for (const auto &[format, decimals] : cases)
        EXPECT_EQ(formatDecimals(QString::fromLatin1(format)), decimals) << format;
}

} // namespace
