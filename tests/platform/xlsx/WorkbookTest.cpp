// The workbook writer, checked by reading its files back with openpyxl.

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlsxError.h"

#include "platform/text/DateTime.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <optional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using vorna::xlsx::Sheet;
using vorna::xlsx::Workbook;
using vorna::xlsx::XlsxError;

namespace {

// Every test gets a temporary directory of its own, removed with the fixture, so a listing of it
// shows only what that test's own saves left there.
class WorkbookTest : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test goes on to save into a
    // directory that was never made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const QString &name) const { return dir.filePath(name); }
    // Hidden files are listed too, so a partial file left under a dotted name would be seen.
    // Subfolders are not: a test may make one without upsetting the comparison.
    QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

// A whole day number, midnight; adding 0.75 gives 18:00 of the same day. It must stay above
// kCells, whose initialisation copies it: within one source file, globals are initialised in order
// of definition.
const double kDec15 = vorna::text::toDays(QDate(2026, 12, 15));

// The descriptors this process holds open.
int openDescriptors()
{
    // The entries are links, and those to pipes and sockets lead to no file, which is why System
    // is asked for. The listing needs a descriptor itself while it runs, so compare two counts
    // rather than reading one as exact.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

QByteArray contents(const QString &path)
{
    // A file that cannot be opened reads as empty, so comparing with a known text fails for a
    // missing file as it does for a changed one.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One cell to write and what must come back: the reader's type letter, the value and the number
// format. The value's own type decides how it is compared, as text or as a number.
struct CellCase
{
    const char *name;
    // The test picks the row; the column is 1 in every entry of kCells, and the test looks there.
    std::function<void(Sheet &, int row)> write;
    QString type;
    QVariant value;
    QString format;
};

// gtest finds this by argument type when it prints a parameter; without it a failing case would
// show as raw bytes.
void PrintTo(const CellCase &c, std::ostream *os) { *os << c.name; }

// Each row writes one cell of a kind and says what a reader finds.
const CellCase kCells[] = {
    {"text", [](Sheet &s, int r) { s.writeText(r, 1, QStringLiteral("Ação ÇÃO")); }, "s", QStringLiteral("Ação ÇÃO"), "General"},
    {"number", [](Sheet &s, int r) { s.writeNumber(r, 1, 1234.5); }, "n", 1234.5, "General"},
    {"negative_fraction", [](Sheet &s, int r) { s.writeNumber(r, 1, -0.125); }, "n", -0.125, "General"},
    {"integer", [](Sheet &s, int r) { s.writeInteger(r, 1, 4'000'000'000LL); }, "n", 4'000'000'000.0, "General"},
    {"date", [](Sheet &s, int r) { s.writeDateTime(r, 1, kDec15); }, "d", kDec15, "dd/mm/yyyy"},
    {"date_and_time", [](Sheet &s, int r) { s.writeDateTime(r, 1, kDec15 + 0.75); }, "d", kDec15 + 0.75, "dd/mm/yyyy hh:mm:ss"},
    {"date_zero", [](Sheet &s, int r) { s.writeDateTime(r, 1, 0.0); }, "d", 0.0, "dd/mm/yyyy"},
};

class CellKindTest : public WorkbookTest, public ::testing::WithParamInterface<CellCase>
{
};

TEST_P(CellKindTest, ReadsBackAsWritten)
{
    Workbook book;
    // Row 3 and column 1 differ from each other and from zero, so a swapped pair or an index off
    // by one puts the cell where at(3, 1) does not find it.
    GetParam().write(book.sheet(0), 3);
    book.saveAs(file("cell.xlsx"));

    const auto sheets = xlsxread::readXlsx(file("cell.xlsx"));
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(sheets[0].cells.size(), 1);
    const auto cell = sheets[0].at(3, 1);
    EXPECT_EQ(cell.type, GetParam().type);
    // Dates are compared as day counts. The tolerance of 1e-9 day is under a tenth of a
    // millisecond, so a lost time of day cannot pass.
    if (GetParam().value.typeId() == QMetaType::QString)
        EXPECT_EQ(cell.value.toString(), GetParam().value.toString());
    else
        EXPECT_NEAR(cell.value.toDouble(), GetParam().value.toDouble(), 1e-9);
    EXPECT_EQ(cell.format, GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CellKindTest, ::testing::ValuesIn(kCells),
                         [](const ::testing::TestParamInfo<CellCase> &row) { return readable::name(row.param.name); });

TEST_F(WorkbookTest, SheetsPersistBetweenSavesAndEachSaveWritesTheWholeWorkbook)
{
    Workbook book;
    // The workbook starts with one sheet already in it, which is why the two added below come out
    // as Sheet2 and Sheet3.
    EXPECT_EQ(book.sheetCount(), 1);
    Sheet &first = book.sheet(0);
    first.writeText(0, 0, QStringLiteral("old"));
    first.writeText(5, 2, QStringLiteral("old too"));
    book.setFileName(file("keep.xlsx"));
    book.save();

    // The same reference is used on after a save. Of the two old cells only (0, 0) is written
    // again, so a clear() that missed (5, 2) would leave two cells in the file instead of one.
    first.clear();
    first.setName(QStringLiteral("Relatório"));
    first.writeNumber(0, 0, 7);
    book.addSheet().writeText(1, 1, QStringLiteral("second"));
    book.addSheet();
    // No name is given again: the one from setFileName still holds, and this save replaces the
    // first file.
    book.save();

    const auto sheets = xlsxread::readXlsx(file("keep.xlsx"));
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].name, QStringLiteral("Relatório"));
    EXPECT_EQ(sheets[1].name, QStringLiteral("Sheet2"));
    EXPECT_EQ(sheets[2].name, QStringLiteral("Sheet3"));
    ASSERT_EQ(sheets[0].cells.size(), 1) << "clear() removes the earlier cells";
    EXPECT_EQ(sheets[0].at(0, 0).value.toDouble(), 7.0);
    EXPECT_EQ(sheets[1].at(1, 1).value.toString(), QStringLiteral("second"));
    EXPECT_TRUE(sheets[2].cells.isEmpty());
}

// With two sheets the next name would be Sheet2, but the renamed first sheet already holds it in
// another case, so the count moves on to Sheet3, and the next sheet takes Sheet4.
TEST_F(WorkbookTest, AddedSheetsTakeTheFirstFreeName)
{
    Workbook book;
    book.sheet(0).setName(QStringLiteral("sheet2")); // names compare without case
    EXPECT_EQ(book.addSheet().name(), QStringLiteral("Sheet3"));
    EXPECT_EQ(book.addSheet().name(), QStringLiteral("Sheet4"));
}

TEST_F(WorkbookTest, ColumnWidthsAreKeptAndSaved)
{
    Workbook book;
    Sheet &sheet = book.sheet(0);
    EXPECT_DOUBLE_EQ(sheet.columnWidth(4), Sheet::kDefaultColumnWidth);
    sheet.setColumnWidth(0, 19);
    sheet.setColumnWidth(4, 31.5);
    EXPECT_DOUBLE_EQ(sheet.columnWidth(4), 31.5);
    sheet.writeText(0, 0, QStringLiteral("x"));
    book.saveAs(file("widths.xlsx"));

    const auto sheets = xlsxread::readXlsx(file("widths.xlsx"));
    ASSERT_EQ(sheets.size(), 1u);
    // Exactly the two columns that were set: those between them must not gain a width in the file.
    EXPECT_EQ(sheets[0].widths.keys(), (QList<int>{0, 4}));
    // The tolerance leaves room for rounding of the width on its way through the file.
    EXPECT_NEAR(sheets[0].widths.value(0), 19, 0.1);
    EXPECT_NEAR(sheets[0].widths.value(4), 31.5, 0.1);
}

TEST_F(WorkbookTest, CellsWrittenOutOfRowOrderAreAllSavedTheLastWriteWinning)
{
    Workbook book;
    Sheet &sheet = book.sheet(0);
    sheet.writeText(9, 0, QStringLiteral("late row"));
    sheet.writeNumber(2, 1, 1);
    sheet.writeNumber(2, 1, 2);
    sheet.writeText(0, 3, QStringLiteral("first row"));
    // Confirms that rows 9, 2, 2, 0 really count as out of order, so the save below does exercise
    // that case.
    EXPECT_FALSE(sheet.rowsInOrder());
    book.saveAs(file("order.xlsx"));

    const auto sheets = xlsxread::readXlsx(file("order.xlsx"));
    ASSERT_EQ(sheets.size(), 1u);
    // Four writes but three cells, since (2, 1) was written twice.
    EXPECT_EQ(sheets[0].cells.size(), 3);
    EXPECT_EQ(sheets[0].at(9, 0).value.toString(), QStringLiteral("late row"));
    EXPECT_EQ(sheets[0].at(2, 1).value.toDouble(), 2.0);
    EXPECT_EQ(sheets[0].at(0, 3).value.toString(), QStringLiteral("first row"));
}

TEST_F(WorkbookTest, CellsOutsideTheSheetAreRefused)
{
    Sheet sheet(QStringLiteral("S"));
    // The limits themselves are the first refused indexes: rows run from 0 to kMaxRows - 1, and
    // columns likewise.
    EXPECT_THROW(sheet.writeText(-1, 0, QString()), std::out_of_range);
    EXPECT_THROW(sheet.writeNumber(Sheet::kMaxRows, 0, 1), std::out_of_range);
    EXPECT_THROW(sheet.writeNumber(0, Sheet::kMaxColumns, 1), std::out_of_range);
    EXPECT_THROW(sheet.setColumnWidth(-1, 10), std::out_of_range);
    // A refused write must throw before it stores anything.
    EXPECT_TRUE(sheet.isEmpty());
    // Told in the program's words, counted from 1 as the user reads them.
    const auto refusal = [](const std::function<void()> &write) {
        try {
            write();
        } catch (const std::out_of_range &e) {
            return QString::fromUtf8(e.what());
        }
        // No exception gives an empty text, which matches neither expected message, so a write
        // wrongly accepted fails the comparison.
        return QString();
    };
    // Index 1048576, counted from 0, is told as row 1048577.
    EXPECT_EQ(refusal([&] { sheet.writeNumber(Sheet::kMaxRows, 0, 1); }),
              QStringLiteral("A linha 1048577 fica fora da planilha (de 1 a 1048576)"));
    EXPECT_EQ(refusal([&] { sheet.writeNumber(0, Sheet::kMaxColumns, 1); }),
              QStringLiteral("A coluna 16385 fica fora da planilha (de 1 a 16384)"));
}

TEST_F(WorkbookTest, SavingOverAnExistingFileReplacesIt)
{
    Workbook book;
    book.sheet(0).writeText(0, 0, QStringLiteral("first"));
    book.saveAs(file("again.xlsx"));
    book.sheet(0).writeText(0, 0, QStringLiteral("second"));
    book.saveAs(file("again.xlsx"));

    EXPECT_EQ(xlsxread::readXlsx(file("again.xlsx")).at(0).at(0, 0).value.toString(), QStringLiteral("second"));
    // The only file left is the target, so whatever a save writes on the way must be gone by its
    // end.
    EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("again.xlsx")});
}

// A save that fails names the path and the reason and leaves nothing behind; a file that was
// there before stays as it was.
TEST_F(WorkbookTest, FailedSavesRaiseWithThePathAndLeaveNoFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const struct
    {
        QString path;
        // Makes the workbook itself unfit to save. Left empty where the path alone is the cause;
        // an empty std::function must not be called, hence the test before the call.
        std::function<void(Workbook &)> spoil;
    } failures[] = {
        {file("missing/out.xlsx"), {}},
        {file("folder"), {}},
        {QString(), {}},
        {file("kept.xlsx"), [](Workbook &b) { b.sheet(0).setName(QStringLiteral("no/slash")); }},
        {file("kept.xlsx"), [](Workbook &b) { b.addSheet().setName(b.sheet(0).name()); }},
    };
    Workbook good;
    good.sheet(0).writeText(0, 0, QStringLiteral("kept"));
    good.saveAs(file("kept.xlsx"));
    // The bytes are taken before the failing saves and compared after the last one, so a rewrite
    // that merely kept the cell's text would not be enough.
    const QByteArray kept = [&] { QFile f(file("kept.xlsx")); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    for (const auto &failure : failures) {
        SCOPED_TRACE(failure.path.toStdString());
        Workbook book;
        book.sheet(0).writeText(0, 0, QStringLiteral("data"));
        if (failure.spoil)
            failure.spoil(book);
        book.setFileName(failure.path);
        try {
            book.save();
            // Not fatal, so the remaining cases still run after one that wrongly saves.
            ADD_FAILURE() << "saved";
        } catch (const XlsxError &e) {
            EXPECT_EQ(e.path(), failure.path);
            EXPECT_FALSE(e.reason().isEmpty());
            EXPECT_TRUE(e.message().contains(e.reason())) << e.what();
        }
        // Checked after each case, so leftovers are reported under the path that caused them.
        EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("kept.xlsx")});
        EXPECT_TRUE(QDir(file("folder")).isEmpty());
    }
    QFile f(file("kept.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kept);
}

// The form's export keeps its workbook and appends an empty sheet on every use; each save
// writes every sheet afresh and must give back every descriptor it took.
TEST_F(WorkbookTest, RepeatedSavesWithEmptySheetsKeepNoDescriptorOpen)
{
    Workbook book;
    book.setFileName(file("export.xlsx"));
    // Taken before the first save, so a descriptor kept by any of the six shows as a number above
    // zero from that save on.
    const int before = openDescriptors();
    QList<int> after;
    for (int save = 1; save <= 6; ++save) {
        // data is used again after both addSheet() calls below, so this loop relies on a sheet's
        // reference staying valid while others are added.
        Sheet &data = book.sheet(0);
        data.clear();
        book.addSheet().setColumnWidth(2, 15); // empty, with a width: no cell either
        book.addSheet().writeText(3, 3, QString()); // only an empty text, which the file leaves out
        data.setName(QStringLiteral("Relatório"));
        data.writeText(0, 0, QStringLiteral("CODIGO"));
        data.writeNumber(1, 0, save);
        book.save();
        after << openDescriptors() - before;
    }
    EXPECT_EQ(after, QList<int>(6, 0)) << "descriptors still open after each save";
    const auto sheets = xlsxread::readXlsx(file("export.xlsx"));
    // One sheet from the start and two from each of six saves: 1 + 6 * 2 = 13.
    ASSERT_EQ(sheets.size(), 13u);
    EXPECT_EQ(sheets[0].at(1, 0).value.toDouble(), 6.0);
    // The sixth round adds indexes 11 and 12: 1 + 2 * 5 = 11 is the sheet with a width, and 12 the
    // one with the empty text.
    EXPECT_NEAR(sheets[11].widths.value(2), 15, 0.1);
    EXPECT_TRUE(sheets[12].cells.isEmpty());
    EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("export.xlsx")});
}

// A text is never cut short in the file: a NUL takes the format's escape as the other control
// characters do, and whatever follows it is kept.
TEST_F(WorkbookTest, TextsWithControlCharactersAreWrittenWhole)
{
    // The byte counts are given because fromUtf8 would otherwise stop at the first NUL: 5 + 1 + 6
    // = 12 for the first text. The literal after \x01 is split because b is a hexadecimal digit
    // and would join the escape. A tab is kept as it is, not escaped.
    const struct
    {
        QString text;
        QString read;
    } cases[] = {
        {QString::fromUtf8("antes\0depois", 12), QStringLiteral("antes_x0000_depois")},
        {QString::fromUtf8("\0", 1), QStringLiteral("_x0000_")},
        {QString::fromUtf8("a\x01" "b\0\0c", 6), QStringLiteral("a_x0001_b_x0000__x0000_c")},
        {QStringLiteral("Ação\tfim"), QStringLiteral("Ação\tfim")},
    };
    Workbook book;
    for (int row = 0; row < int(std::size(cases)); ++row)
        book.sheet(0).writeText(row, 0, cases[row].text);
    // An ordinary text after the escaped ones shows that they did not spoil the cells that follow.
    book.sheet(0).writeText(int(std::size(cases)), 0, QStringLiteral("last"));
    book.saveAs(file("nul.xlsx"));

    const auto sheets = xlsxread::readXlsx(file("nul.xlsx"));
    ASSERT_EQ(sheets.size(), 1u);
    for (int row = 0; row < int(std::size(cases)); ++row)
        EXPECT_EQ(sheets[0].at(row, 0).value.toString(), cases[row].read) << row;
    EXPECT_EQ(sheets[0].at(int(std::size(cases)), 0).value.toString(), QStringLiteral("last"));
}

// Names Excel would refuse are told before any file is made, in the program's words.
TEST_F(WorkbookTest, SheetNamesExcelRefusesAreToldByTheirFault)
{
    // The long name has 32 characters, one past the limit.
    const struct
    {
        QString name;
        QString reason;
    } cases[] = {
        {QString(), "Uma planilha sem nome"},
        {QString(32, u'x'), "O nome da planilha '" + QString(32, u'x') + "' passa de 31 caracteres"},
        {"no/slash", "O nome da planilha 'no/slash' contém '/', que o Excel não aceita"},
        {"a[1]", "O nome da planilha 'a[1]' contém '[', que o Excel não aceita"},
        {"'quoted'", "O nome da planilha ''quoted'' começa ou termina com apóstrofo"},
        {"SHEET2", "Duas planilhas com o nome 'SHEET2'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Workbook book;
        book.addSheet(); // Sheet2
        book.sheet(1).setName(c.name);
        // The first sheet takes the name in another case, so the clash is found only if case is
        // ignored; the message quotes the later sheet's spelling.
        if (c.name == "SHEET2")
            book.sheet(0).setName(QStringLiteral("Sheet2"));
        try {
            book.saveAs(file("names.xlsx"));
            ADD_FAILURE() << "saved";
        } catch (const XlsxError &e) {
            EXPECT_EQ(e.reason(), c.reason);
            EXPECT_EQ(e.message(), QStringLiteral("Não foi possível salvar o arquivo de planilha '%1': %2").arg(file("names.xlsx"), c.reason));
        }
        // Not even a partial file may have been made by the time the name is refused.
        EXPECT_TRUE(filesInDir().isEmpty()) << filesInDir().join(' ').toStdString();
    }
}

// The target's checks come before anything is written: a write-protected file stays (also
// for root), a missing folder is called so, and a full list of descriptors is named as the
// cause instead of crashing on the half-built workbook or blaming the sheet's name.
TEST_F(WorkbookTest, TargetsThatCannotBeWrittenAreToldByTheirCause)
{
    const QString protectedFile = file("protected.xlsx");
    {
        QFile old(protectedFile);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older");
    }
    // Root may write despite these bits, and replacing a file by a rename asks permission of the
    // folder rather than the file, so only a look at the bits themselves protects it.
    ASSERT_TRUE(QFile::setPermissions(protectedFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        {protectedFile, "O arquivo está protegido contra gravação"},
        {file("missing/out.xlsx"), "A pasta '" + file("missing") + "' não existe"},
        {dir.path(), "É uma pasta"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Workbook book;
        book.sheet(0).writeText(0, 0, QStringLiteral("data"));
        try {
            book.saveAs(c.path);
            ADD_FAILURE() << "saved";
        } catch (const XlsxError &e) {
            EXPECT_EQ(e.reason(), c.reason);
        }
    }
    EXPECT_EQ(contents(protectedFile), "older");
    EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("protected.xlsx")});
}

TEST_F(WorkbookTest, NoDescriptorLeftForASheetsStreamingFileIsToldAndNothingKept)
{
    Workbook book;
    // Every sheet gets a cell, since the test needs each of the eight to ask for a streaming file.
    for (int s = 0; s < 8; ++s) {
        Sheet &sheet = s == 0 ? book.sheet(0) : book.addSheet();
        sheet.writeText(0, 0, QStringLiteral("cells"));
    }
    const QString target = file("limited.xlsx");
    const int before = openDescriptors();
    // Started before the limit is lowered, because the capture needs descriptors of its own. The
    // count above is taken outside the capture, as is the one it is compared with.
    testing::internal::CaptureStderr();
    // A limit that leaves three descriptor numbers free: the partial file and a sheet or two,
    // never eight (numbers above the limit that are open already stay open).
    QSet<int> used;
    for (const QString &fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        used.insert(fd.toInt());
    // The limit is one above the highest number allowed. With 0, 1, 2, 3 and 5 in use, the free
    // numbers 4, 6 and 7 are counted and the limit ends at 8.
    int limit = 0;
    for (int free = 0; free < 3; ++limit)
        free += used.contains(limit) ? 0 : 1;
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    // Only the soft limit changes; the hard one stays, so the old value can be set again without
    // privileges.
    rlimit tight = old;
    tight.rlim_cur = rlim_t(limit);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    // Stays empty if the save succeeds, which then fails the comparison below.
    QString reason;
    try {
        book.saveAs(target);
    } catch (const XlsxError &e) {
        reason = e.reason();
    }
    // Restored before any check, since reading the captured output, listing the directory and
    // running the reader all need descriptors.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &old), 0);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reason, QStringLiteral("Não foi possível usar um arquivo temporário: Arquivos abertos demais neste programa"));
    // libxlsxwriter prints its own errors to stderr with this mark; the failure must reach the
    // caller as the exception alone.
    EXPECT_EQ(printed.find("[ERROR]"), std::string::npos) << printed;
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_TRUE(filesInDir().isEmpty()) << filesInDir().join(' ').toStdString();
    book.saveAs(target); // with descriptors again, the same workbook saves
    EXPECT_EQ(xlsxread::readXlsx(target).size(), 8u);
}

// A process of its own that sees a small private tmpfs at folder (a user and mount namespace
// of its own, so the mount vanishes with it) and runs body there. Returns body's text, or
// nothing with skipReason set when the machine allows no such mount.
std::optional<QString> onSmallDisk(const QString &folder, const char *options, const std::function<QString()> &body,
                                   QString *skipReason)
{
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    // Read before unshare: in a new user namespace with no map yet, both would come back as the
    // overflow id.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // Ends the child, so each call below also serves as the way out of its branch. Status 77
        // means the machine cannot do this, 0 that the text is body's result.
        const auto say = [&](const QByteArray &text, int status) {
            (void)!write(channel[1], text.constData(), size_t(text.size()));
            // _exit, because a plain exit would run the handlers and flush the stdio buffers
            // inherited from the parent a second time.
            _exit(status);
        };
        const auto put = [](const char *file, const QByteArray &text) {
            QFile f(QString::fromLatin1(file));
            return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
        };
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            say("unshare: " + QByteArray(strerror(errno)), 77);
        // The kernel lets an unprivileged process write gid_map only once setgroups is denied, so
        // this comes first.
        put("/proc/self/setgroups", "deny");
        // Maps a single id: a user 1000 outside becomes 0 inside, written as "0 1000 1".
        if (!put("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
            || !put("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            say("no identity map in the user namespace", 77);
        // The mounts are made private first, so that the tmpfs does not spread to other
        // namespaces.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) != 0)
            say("mount: " + QByteArray(strerror(errno)), 77);
        say(body().toUtf8(), 0);
    }
    // The parent's copy of the writing end must go, or the read loop would never see the end of
    // the data.
    close(channel[1]);
    QByteArray said;
    char block[512];
    // Read to the end before waiting: a child with more to say than the pipe holds would block,
    // and waitpid with it.
    for (ssize_t got; (got = read(channel[0], block, sizeof block)) > 0;)
        said.append(block, qsizetype(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
        *skipReason = QString::fromUtf8(said);
        return std::nullopt;
    }
    // A crash comes back as a text, not as nothing, so the caller's comparison fails where it
    // would otherwise skip.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the child ended with status %1").arg(status);
    return QString::fromUtf8(said);
}

// A disk that fills up half way through a save: the cause is named, the earlier file stays,
// nothing is left beside it, and the descriptors libxlsxwriter leaves open on that path are
// given back, save after save.
TEST_F(WorkbookTest, AFullDiskIsNamedAndCostsNoDescriptor)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("small")));
    const QString folder = file("small");
    QString skipReason;
    // This runs in the child, where a gtest failure would not reach the parent's result;
    // everything found is therefore gathered into one text and compared outside.
    const auto said = onSmallDisk(folder, "size=48k", [&] {
        QFile older(folder + "/full.xlsx");
        if (!older.open(QIODevice::WriteOnly) || older.write("older") != 5)
            return QStringLiteral("no earlier file");
        older.close();
        Workbook book;
        // 4 * 3000 * 5 = 60000 cells, with numbers that vary by sheet and row so that compression
        // cannot bring them under 48 KB.
        for (int s = 0; s < 4; ++s) {
            Sheet &sheet = s == 0 ? book.sheet(0) : book.addSheet();
            for (int row = 0; row < 3000; ++row)
                for (int column = 0; column < 5; ++column)
                    sheet.writeText(row, column, QStringLiteral("t%1-%2-%3").arg(row).arg(column).arg(s * 7919 + row * 31));
        }
        book.addSheet(); // and an empty one
        QStringList seen;
        const int before = openDescriptors();
        // Three saves, since a descriptor kept by each would show as a growing count.
        for (int save = 0; save < 3; ++save) {
            try {
                book.saveAs(folder + "/full.xlsx");
                seen << QStringLiteral("saved");
            } catch (const XlsxError &e) {
                seen << e.reason();
            }
            seen << QString::number(openDescriptors() - before);
        }
        // The older text and the lone file name close the list, after three pairs of reason and
        // descriptor difference.
        seen << QString::fromUtf8(contents(folder + "/full.xlsx"));
        seen << QDir(folder).entryList(QDir::Files | QDir::Hidden).join(' ');
        return seen.join('|');
    }, &skipReason);
    if (!said)
        GTEST_SKIP() << "this machine allows no private mount: " << skipReason.toStdString();
    EXPECT_EQ(*said, QStringLiteral("Disco cheio|0|Disco cheio|0|Disco cheio|0|older|full.xlsx"));
}

} // namespace
