/*
 * Runs pdfinfo, pdftohtml and qpdf as child processes and turns what they print into values a test
 * can compare. All three functions go through run(), which waits for the program and collects its
 * exit code and both outputs. Failures of a tool are recorded as non-fatal gtest failures, so a
 * caller still gets a result, perhaps empty; only structureProblems() hands the tool's complaints
 * back as text.
 */
#include "tests/support/PdfReader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace pdfread {

namespace {

struct Run
{
    int exitCode;
    QByteArray out;
    QByteArray err;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started, so a missing tool fails here by name. The
    // limit is two minutes.
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

QMap<QString, QString> info(const QString &path)
{
    const Run r = run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    QMap<QString, QString> fields;
    // The name ends at the first colon, so a value such as a time, 10:30:00, keeps its own.
    static const QRegularExpression line(QStringLiteral("^([^:]+):\\s*(.*)$"));
    for (const QString &text : QString::fromUtf8(r.out).split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(text);
        if (m.hasMatch())
            fields.insert(m.captured(1), m.captured(2));
    }
    return fields;
}

std::vector<OutlineItem> outline(const QString &path)
{
    const Run r = run(QStringLiteral("pdftohtml"),
                      {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-q"), QStringLiteral("-stdout"), path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    std::vector<OutlineItem> items;
    QXmlStreamReader xml(r.out);
    int depth = 0; // of <outline> elements
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("outline")) {
            ++depth;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("outline")) {
            --depth;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("item") && depth > 0) {
            // Read before readElementText, which moves the reader on to the item's end.
            const int page = xml.attributes().value(QLatin1String("page")).toInt();
            items.push_back({xml.readElementText(QXmlStreamReader::IncludeChildElements), page, depth - 1});
        }
    }
    // Malformed XML also ends the loop, so a shortened outline is told apart here.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return items;
}

QString structureProblems(const QString &path)
{
    const Run r = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    const QString out = QString::fromUtf8(r.out + r.err);
    if (r.exitCode == 0 && !out.contains(QLatin1String("WARNING")))
        return {};
    // An empty result means no problems, so a silent failure is given a text.
    return out.isEmpty() ? QStringLiteral("qpdf exited with %1").arg(r.exitCode) : out;
}

} // namespace pdfread
