// The workbook writer on arbitrary edits of one workbook that lives across inputs, as the
// form's export keeps its own: texts with NUL and invalid UTF-8, odd and repeated sheet names,
// cells anywhere, cleared and added sheets, and saves. After every save, made or refused, the
// process holds exactly the descriptors it held before and the folder holds only the target:
// a lost descriptor or a partial file left behind aborts.
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlsxError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

QStringList openDescriptors()
{
    QStringList open;
    for (const QString &fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        open << fd + QStringLiteral(" -> ") + QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + fd);
    return open;
}

// Texts as a sheet's cells and names meet them: raw bytes, so NUL and invalid UTF-8 come in.
QString rawText(FuzzedDataProvider &in, size_t most)
{
    const std::string bytes = in.ConsumeRandomLengthString(most);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

struct Session
{
    QTemporaryDir dir;
    vorna::xlsx::Workbook book;
    int saves = 0;
};

Session &session()
{
    static Session *s = [] {
        auto *made = new Session;
        if (!made->dir.isValid())
            std::abort();
        made->book.setFileName(made->dir.filePath(QStringLiteral("fuzz.xlsx")));
        return made;
    }();
    return *s;
}

void save(Session &s)
{
    const QStringList before = openDescriptors();
    QString outcome = QStringLiteral("saved");
    try {
        s.book.save();
    } catch (const vorna::xlsx::XlsxError &e) {
        outcome = e.reason();
        if (outcome.isEmpty())
            std::abort(); // a refusal always says why
    }
    const QStringList after = openDescriptors();
    if (after.size() != before.size()) {
        std::fprintf(stderr, "descriptors before the save:\n%s\nafter (save %d, %d sheets, %s):\n%s\n",
                     qPrintable(before.join(QLatin1Char('\n'))), s.saves, s.book.sheetCount(), qPrintable(outcome),
                     qPrintable(after.join(QLatin1Char('\n'))));
        std::abort();
    }
    const QStringList files = QDir(s.dir.path()).entryList(QDir::Files | QDir::Hidden);
    if (files.size() > 1 || (files.size() == 1 && files[0] != QLatin1String("fuzz.xlsx"))) {
        std::fprintf(stderr, "left in the folder: %s\n", qPrintable(files.join(QLatin1Char(' '))));
        std::abort();
    }
    ++s.saves;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Session &s = session();
    FuzzedDataProvider in(data, size);
    // Keep the workbook a size that saves quickly; start over now and then.
    if (s.book.sheetCount() > 10) {
        s.book = vorna::xlsx::Workbook();
        s.book.setFileName(s.dir.filePath(QStringLiteral("fuzz.xlsx")));
    }
    int savesLeft = 2;
    while (in.remaining_bytes() > 0) {
        const int index = in.ConsumeIntegralInRange<int>(0, s.book.sheetCount() - 1);
        vorna::xlsx::Sheet &sheet = s.book.sheet(index);
        // Mostly near the top left, sometimes at or past the sheet's edges.
        const bool edge = in.ConsumeIntegralInRange<int>(0, 15) == 0;
        const int row = edge ? in.ConsumeIntegralInRange<int>(-1, vorna::xlsx::Sheet::kMaxRows)
                             : in.ConsumeIntegralInRange<int>(0, 40);
        const int column = edge ? in.ConsumeIntegralInRange<int>(-1, vorna::xlsx::Sheet::kMaxColumns)
                                : in.ConsumeIntegralInRange<int>(0, 12);
        try {
            switch (in.ConsumeIntegralInRange<int>(0, 9)) {
            case 0:
            case 1:
                sheet.writeText(row, column, rawText(in, 64));
                break;
            case 2:
                // Past Excel's 32767 characters of a cell now and then.
                sheet.writeText(row, column, QString(in.ConsumeIntegralInRange<int>(0, 40000),
                                                     QChar(in.ConsumeIntegralInRange<ushort>(0, 0xffff))));
                break;
            case 3:
                sheet.writeNumber(row, column, in.ConsumeFloatingPoint<double>());
                break;
            case 4:
                sheet.writeDateTime(row, column, in.ConsumeFloatingPointInRange<double>(-1e6, 3e6));
                break;
            case 5:
                sheet.setColumnWidth(column, in.ConsumeFloatingPointInRange<double>(0, 300));
                break;
            case 6:
                sheet.setName(rawText(in, 40));
                break;
            case 7:
                s.book.addSheet();
                break;
            case 8:
                sheet.clear();
                break;
            case 9:
                if (savesLeft-- > 0)
                    save(s);
                break;
            }
        } catch (const std::out_of_range &) {
        }
    }
    return 0;
}
