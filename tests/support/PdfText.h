#pragma once
// The text of a PDF file as poppler's pdftotext lays it out (-layout): lines keep the
// columns of the page, pages end with a form feed.

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

inline QString pdfLayoutText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000)) << "pdftotext " << pdf.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
