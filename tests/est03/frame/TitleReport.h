#pragma once
// A one-page report for the export tests: its title "Estoque exportado" over a pipeline
// without records, from a layout written into the test's folder.

#include "platform/report/DataCursor.h"
#include "platform/report/Report.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class NoRows : public vorna::report::DataCursor
{
public:
    void open() override {}
    void first() override {}
    void next() override {}
    bool eof() const override { return true; }
    int position() const override { return 0; }
    void setPosition(int) override {}
    bool hasField(const QString &) const override { return false; }
    vorna::report::FieldValue value(const QString &) const override { return {}; }
};

// One page with a title, from a layout written for the test.
std::unique_ptr<vorna::report::Report> titleReport(const QTemporaryDir &dir)
{
    const QString path = dir.filePath("titulo.xml");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<report name="Titulo" pipeline="rows" paper="A4" margins="10">
  <header name="Cabecalho" height="15">
    <label name="Titulo" left="0" top="2" width="full" height="8" size="14" text="Estoque exportado"/>
  </header>
  <detail name="Linha" height="6"/>
</report>
)");
    file.close();
    auto report = std::make_unique<vorna::report::Report>(path);
    report->setPipeline("rows", std::make_unique<NoRows>());
    return report;
}

} // namespace
