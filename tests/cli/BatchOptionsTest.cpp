// est03's command line: what each option puts into the options, and the command lines it
// refuses with the reason.
#include "cli/batch/BatchOptions.h"

#include "tests/cli/BatchArgs.h"
#include "tests/support/QtPrinters.h"

#include <functional>

using vorna::cli::BatchOptions;
using vorna::cli::parseBatchOptions;

namespace {

// Drives parseBatchOptions with two tables of command lines, one it must accept and one it must
// refuse, and then checks the help path on its own. Each accepted row goes through batchArgs to
// the parser, and the row's own predicate judges the options that come back. Each refused row must
// yield no options and an error text holding the row's fragment. The parser's third result, asked,
// tells a run from a help request, and every test starts it at the opposite value so that an
// untouched variable fails.
struct GoodCase
{
    // Becomes the test's name through the generator at the end of the table, so it must be unique
    // there and hold no blanks or punctuation.
    const char *name;
    // Cut into arguments by batchArgs, so a value containing a blank cannot be written here.
    const char *args;
    // Gives one verdict for the whole row: a failure does not say which field differed, only which
    // command line was parsed.
    std::function<bool(const BatchOptions &)> holds;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoodCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const GoodCase &c, std::ostream *os)
{
    *os << c.name << ": " << c.args;
}

class GoodCommandLine : public ::testing::TestWithParam<GoodCase>
{
};

TEST_P(GoodCommandLine, SetsWhatItSays)
{
    QString error;
    // Starts at Help so that the check for Run below proves the parser wrote it.
    vorna::cli::Asked asked = vorna::cli::Asked::Help;
    const auto options = parseBatchOptions(batchArgs(GetParam().args), &error, &asked);
    // An assertion and not an expectation, because the predicate below dereferences options.
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_EQ(asked, vorna::cli::Asked::Run);
    EXPECT_TRUE(GetParam().holds(*options));
}

using D = QDate;
using O = const BatchOptions &;

// Rows are independent, and each lists only the fields its options touch. Order in a list can
// matter or not: "--classes Tendal,miudos" ends as four flags, the first and third set, while list
// options such as --sif keep their items in the order given.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodCommandLine,
    ::testing::Values(
        GoodCase{"defaults", "",
                 [](O o) {
                     // The database and PDF names come from batchArgs, not from the parser, which
                     // refuses a command line lacking them (see noDatabase and noOutput). The rest
                     // are the parser's own defaults: grouping 0, report type 1 (synthetic), order
                     // 0 and language 1.
                     return o.databasePath == "plant.db" && o.pdfPath == "out.pdf" && o.xlsxPath.isEmpty()
                         && !o.company && !o.classes && !o.blocked && o.grouping == 0 && o.reportType == 1
                         && o.order == 0 && !o.splitAddressed && o.language == 1 && o.sif.isEmpty() && !o.quiet;
                 }},
        GoodCase{"quiet", "--quiet", [](O o) { return o.quiet; }},
        GoodCase{"codes", "--company 2 --warehouse 20 --line 101 --chamber -1 --contract 500 --conservation 2 "
                          "--product 1001 --mix 7",
                 [](O o) {
                     // Codes stay text after being checked as whole numbers. The chamber's "-1"
                     // also shows that a value may begin with a dash without being taken for an
                     // option.
                     return o.company == "2" && o.warehouse == "20" && o.line == "101" && o.chamber == "-1"
                         && o.contract == "500" && o.conservation == "2" && o.product == "1001" && o.mix == "7";
                 }},
        GoodCase{"listsDropBlankItems", "--sif 12,,34 --species TR,VD --lots 31",
                 [](O o) {
                     // "12,,34" gives two items, the empty one dropped. --mail-to differs: there
                     // an empty item is refused, as mailAddressEmptyItem shows.
                     return o.sif == QStringList{"12", "34"} && o.species == QStringList{"TR", "VD"}
                         && o.lots == QStringList{"31"};
                 }},
        GoodCase{"listItemsPassAsGivenForTheWindowToCheck", "--sif A1",
                 [](O o) { return o.sif == QStringList{"A1"}; }},
        GoodCase{"classesAnyCase", "--classes Tendal,miudos",
                 [](O o) { return o.classes == std::array{true, false, true, false}; }},
        GoodCase{"datesInBothWritings", "--base-date 30/11/2026 --production 2026-10-01 2026-10-31 "
                                        "--packing 01/11/2026 2026-11-15",
                 [](O o) {
                     // The slashed form is day first, and one period may mix both forms. The order
                     // of the two dates is not checked at this stage: BatchRunTest passes a
                     // reversed period and gets the run's own message with status 2, not the
                     // status 1 of a bad command line.
                     return o.baseDate == D(2026, 11, 30) && o.production->first == D(2026, 10, 1)
                         && o.production->second == D(2026, 10, 31) && o.packing->first == D(2026, 11, 1)
                         && o.packing->second == D(2026, 11, 15);
                 }},
        GoodCase{"ageAndAvailability", "--age 10 45 --available-only",
                 [](O o) { return o.age == std::pair<QString, QString>{"10", "45"} && o.availableOnly; }},
        GoodCase{"blockedChoices", "--blocked only", [](O o) { return o.blocked == 2; }},
        GoodCase{"blockedHide", "--blocked hide", [](O o) { return o.blocked == 1; }},
        GoodCase{"analyticSplitByDescription", "--grouping 15 --analytic --split-addressed --order description",
                 [](O o) { return o.grouping == 15 && o.reportType == 0 && o.splitAddressed && o.order == 1; }},
        GoodCase{"synthetic", "--synthetic", [](O o) { return o.reportType == 1; }},
        GoodCase{"addressCode", "--grouping 14 --address 4401",
                 [](O o) { return o.grouping == 14 && o.address == "4401" && !o.street; }},
        // The parts as the address descriptions write them ("CAM11 RUA A COL 01 NIV 1 AP 01").
        GoodCase{"positionPartsAsText", "--grouping 14 --street A --column 01 --level 1 --apt 01",
                 [](O o) { return o.street == "A" && o.column == "01" && o.level == "1" && o.apt == "01"; }},
        GoodCase{"languageAndSpreadsheet", "--language 3 --xlsx rows.xlsx",
                 [](O o) { return o.language == 3 && o.xlsxPath == "rows.xlsx" && o.pdfPath == "out.pdf"; }},
        GoodCase{"mailRecipients", "--xlsx r.xlsx --mail-to expedicao@planta.example,o'brien+estoque@x.org",
                 [](O o) {
                     // Apostrophe and plus are accepted in the local part. A subject that was not
                     // given stays unset, which is distinct from an empty one.
                     return o.mailTo == QStringList{"expedicao@planta.example", "o'brien+estoque@x.org"} && !o.mailSubject;
                 }},
        // The subject is any text: the header it goes into encodes it and drops its line breaks.
        GoodCase{"mailSubject", "--mail-to a@x --mail-subject Estoque",
                 [](O o) { return o.mailTo == QStringList{"a@x"} && o.mailSubject == "Estoque"; }},
        GoodCase{"noMailByDefault", "", [](O o) { return o.mailTo.isEmpty() && !o.mailSubject; }},
        GoodCase{"workbookAndRawRows", "--xlsx report.xlsx --rows raw.xlsx",
                 [](O o) { return o.xlsxPath == "report.xlsx" && o.rowsPath == "raw.xlsx" && o.pdfPath == "out.pdf"; }}),
    [](const auto &p) { return std::string(p.param.name); });

struct BadCase
{
    const char *name;
    // A list and not a text like GoodCase's, so that a row can leave out what batchArgs adds or
    // carry a value with blanks or line breaks in it.
    QStringList args; // the whole command line
    // Matched as a substring, so a row may stop before the offending value or quote only that
    // value.
    const char *error; // a part of the reason given
};

void PrintTo(const BadCase &c, std::ostream *os)
{
    *os << c.name << ": " << c.args.join(' ').toStdString();
}

class BadCommandLine : public ::testing::TestWithParam<BadCase>
{
};

// For example, "--grouping 16" is one past the last grouping and must be answered with
// "--grouping: expected 0 to 15: 16".
TEST_P(BadCommandLine, IsRefusedWithItsReason)
{
    QString error;
    vorna::cli::Asked asked = vorna::cli::Asked::Help;
    EXPECT_FALSE(parseBatchOptions(GetParam().args, &error, &asked));
    // A refusal and a help request both return no options; asked is what lets the caller tell them
    // apart.
    EXPECT_EQ(asked, vorna::cli::Asked::Run);
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().error))) << error.toStdString();
}

// Starts from a command line that is otherwise complete, so the options under test are the only
// cause for refusal. The given options come last in the list, which lets a row append a value with
// << straight after "--mail-to".
QStringList bad(const char *args)
{
    return batchArgs(args);
}

// Rows about one rule satisfy the others first: addressAndPosition gives grouping 14, so only the
// clash of --address with --street is left. The same-file rows spell one path in two ways,
// "out/r.x" and "out/../out/r.x", so comparing the raw text would miss them. --split-addressed has
// two rows because it needs an analytic report and a grouping other than 14.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLine,
    ::testing::Values(
        BadCase{"noDatabase", {"--pdf", "out.pdf"}, "--db FILE is required"},
        BadCase{"noOutput", {"--db", "plant.db"}, "nada a gravar"},
        BadCase{"pdfAndXlsxOneFile", {"--db", "plant.db", "--pdf", "out/r.x", "--xlsx", "out/../out/r.x"},
                "--pdf e --xlsx indicam o mesmo arquivo"},
        BadCase{"workbookAndRowsOneFile", {"--db", "plant.db", "--xlsx", "out/r.xlsx", "--rows", "out/./r.xlsx"},
                "--xlsx e --rows indicam o mesmo arquivo"},
        BadCase{"pdfAndRowsOneFile", {"--db", "plant.db", "--pdf", "r.x", "--rows", "r.x"}, "--pdf e --rows indicam o mesmo arquivo"},
        BadCase{"rowsTwice", bad("--rows a.xlsx --rows b.xlsx"), "--rows given twice"},
        BadCase{"unknownOption", bad("--colour red"), "unknown option '--colour'"},
        BadCase{"missingValue", bad("--company"), "--company needs a value"},
        BadCase{"missingSecondDate", bad("--production 2026-10-01"), "--production needs 2 values"},
        BadCase{"codeNotANumber", bad("--warehouse abc"), "--warehouse: not a whole number: abc"},
        BadCase{"ageNotANumber", bad("--age 0 lots"), "--age: not a whole number: lots"},
        BadCase{"badDate", bad("--base-date 31/02/2026"), "--base-date: not a date"},
        BadCase{"groupingOutOfRange", bad("--grouping 16"), "--grouping: expected 0 to 15: 16"},
        BadCase{"groupingNegative", bad("--grouping -1"), "--grouping: expected 0 to 15"},
        BadCase{"languageOutOfRange", bad("--language 4"), "--language: expected 1 to 3"},
        BadCase{"blockedChoice", bad("--blocked some"), "--blocked: expected list|hide|only: some"},
        BadCase{"orderChoice", bad("--order price"), "--order: expected code|description"},
        BadCase{"unknownClass", bad("--classes tendal,bones"), "--classes: expected"},
        BadCase{"noClass", bad("--classes ,"), "--classes: at least one of"},
        BadCase{"givenTwice", bad("--company 1 --company 2"), "--company given twice"},
        BadCase{"analyticAndSynthetic", bad("--analytic --synthetic"), "exclude each other"},
        BadCase{"addressAndPosition", bad("--grouping 14 --address 1 --street 2"), "--address excludes"},
        BadCase{"addressOutsideGrouping14", bad("--address 4401"), "needs --grouping 14"},
        BadCase{"positionOutsideGrouping14", bad("--grouping 5 --apt 2"), "needs --grouping 14"},
        BadCase{"splitInSynthetic", bad("--split-addressed"), "--split-addressed needs --analytic"},
        BadCase{"mailAddressWithABlank", bad("--mail-to") << "a@x, b y@z", "--mail-to: not a plain e-mail address (local@domain): \"b y@z\""},
        BadCase{"mailAddressWithALineBreak", bad("--mail-to") << "a@x\r\nRCPT TO:<c@z>", "--mail-to: not a plain e-mail address"},
        BadCase{"mailAddressInBrackets", bad("--mail-to <a@x>"), "not a plain e-mail address (local@domain): \"<a@x>\""},
        BadCase{"mailAddressQuoted", bad("--mail-to \"a\"@x"), "not a plain e-mail address"},
        BadCase{"mailAddressWithoutDomain", bad("--mail-to a@x,expedicao"), "\"expedicao\""},
        BadCase{"mailAddressEmptyItem", bad("--mail-to a@x,,b@y"), "not a plain e-mail address (local@domain): \"\""},
        BadCase{"mailSubjectWithoutRecipients", bad("--mail-subject Estoque"), "--mail-subject needs --mail-to"},
        BadCase{"splitInGrouping14", bad("--grouping 14 --analytic --split-addressed"), "--split-addressed needs"}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(BatchHelp, StopsParsingAndDocumentsEveryOption)
{
    QString error;
    // Starts at Run here, the reverse of the tables, since Help is the expected answer.
    vorna::cli::Asked asked = vorna::cli::Asked::Run;
    // The line names no output file and has an unknown option after --help; neither may be
    // reported, which shows that parsing ends at --help and skips the final checks.
    EXPECT_FALSE(parseBatchOptions({"--db", "x", "--help", "--bogus"}, &error, &asked));
    EXPECT_EQ(asked, vorna::cli::Asked::Help);
    EXPECT_TRUE(error.isEmpty());
    const QString usage = vorna::cli::batchUsage();
    // The list is kept by hand, so an option is checked only once it is added here. The appended
    // blank demands the whole word: a longer option that merely begins with the same letters does
    // not count.
    for (const char *option :
         {"--db", "--company", "--warehouse", "--line", "--chamber", "--contract", "--conservation", "--product",
          "--mix", "--sif", "--species", "--lots", "--classes", "--base-date", "--production", "--packing", "--age",
          "--available-only", "--blocked", "--grouping", "--analytic", "--synthetic", "--order", "--split-addressed",
          "--address", "--street", "--column", "--level", "--apt", "--language", "--pdf", "--xlsx", "--rows", "--quiet",
          "--mail-to", "--mail-subject"})
        EXPECT_TRUE(usage.contains(QString::fromLatin1(option) + ' ')) << option;
}

} // namespace
