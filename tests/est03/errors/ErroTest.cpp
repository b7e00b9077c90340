/*
 * Checks how a failure in the library reaches its user. An exception goes to the error form's
 * Translate, directly or through a handler run under ui::guarded, and its text decides the way:
 * the marker CTB_ONLINE leads to the list of recorded accounting inconsistencies, other texts to a
 * dialog that shows a wording and keeps the raw text as technical detail. These windows hold up
 * the call that opened them, so a test sets up a ModalWatcher first, reads the window inside its
 * callback and closes it there, then checks the results once the call has returned. Later groups
 * close or lock the database, where the wording has to come from elsewhere.
 */
#include "est03/errors/Erro.h"
#include "est03/errors/ProcessarContabilizacaoInconsistencia.h"
#include "est03/plugin/Lifecycle.h"
#include "est03/shell/LibraryQuery.h"
#include "est03/shell/LibraryState.h"
#include "est03/stock/window/REstoqueGeral.h"
#include "platform/db/Error.h"
#include "platform/ui/LibraryApplication.h"

#include "tests/support/ActiveWindow.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PlantFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingDialogs.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest/QTest>

#include <sqlite3.h>

using namespace vorna;
using namespace vorna::est03;

namespace {

const QString kUnique = "ORA-00001: unique constraint (VORNA.PK_CAMARA) violated";
const QString kUniqueWording = "Registro já cadastrado: já existe um registro com esta chave.\n"
                               "Verifique os dados informados.";

// The library loaded and synchronised with a fresh plant database, as the host leaves it.
class ErroTest : public PlantDatabaseTest
{
protected:
    // The base set-up comes first because syncDatabase takes the handle it provides.
    void SetUp() override
    {
        PlantDatabaseTest::SetUp();
        plugin::loadLibrary();
        plugin::syncDatabase(handle);
    }

    // Undoes SetUp in reverse: the library is finalized before the base ends the fixture, and just
    // when its data module exists.
    void TearDown() override
    {
        if (shell::DataModule_Library())
            plugin::finalizeLibrary();
        PlantDatabaseTest::TearDown();
    }

    // Dereferences the library's own form without a check, so this and the two helpers below may
    // be called only while the library is loaded.
    static errors::TF_Erro &erro() { return *shell::F_Erro(); }
    static QString memo() { return erro().findChild<QPlainTextEdit *>("Memo1")->toPlainText(); }
    static QAction *action(const char *name) { return erro().findChild<QAction *>(name); }

    // A statement of the library's that fails, run by a window's handler.
    static void failingHandler(const QString &sql)
    {
        // The exception from execSql leaves the lambda and ui::guarded passes it on to the error
        // dialog, so nothing reaches the test itself.
        ui::guarded([&] {
            shell::LibraryQuery q;
            q.setSqlText(sql);
            q.execSql();
        });
    }

    // Records a row through the package, as the accounting would, and not by a plain insert. The
    // document text is made from the key: 20 gives "NF 20".
    void registraInconsistencia(int company, double date, int key, const QString &species,
                                const QString &description)
    {
        hostExec("BEGIN VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA"
                 "(:C, :D, :K, :E, :DOC, :DESCR); END;",
                 {company, date, key, species, QString("NF %1").arg(key), description});
    }

    int inconsistencyRows()
    {
        return hostValue("SELECT COUNT(*) FROM VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO").toInt();
    }

    // Collects plain message boxes. Tests expect it to stay empty, which shows that the failure
    // was reported by the form alone.
    RecordingDialogs messages;
};

// One row of the table below: the exception's text and what the memo must show for it, both in
// UTF-8.
struct WordingCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must differ from the other labels of its table.
    const char *label;
    const char *raw;
    const char *shown;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same namespace
// as the struct.
void PrintTo(const WordingCase &c, std::ostream *os)
{
    *os << readable::quoted(c.raw) << " -> " << readable::quoted(c.shown);
}

class Wording : public ErroTest, public ::testing::WithParamInterface<WordingCase>
{
};

TEST_P(Wording, TheDialogShowsTheDatabasesWordingAndKeepsTheRawText)
{
    const WordingCase &c = GetParam();
    QString shownInMemo;
    ModalWatcher watcher([&](QWidget *window) {
        // The memo is read while the dialog is open; closing it then lets Translate return.
        shownInMemo = memo();
        window->close();
    });
    erro().Translate(std::runtime_error(c.raw));
    EXPECT_EQ(watcher.shown, QStringList{"F_Erro"});
    EXPECT_EQ(shownInMemo, QString::fromUtf8(c.shown));
    EXPECT_EQ(erro().mensagemTecnica(), QString::fromUtf8(c.raw));
    EXPECT_FALSE(erro().isVisible());
    EXPECT_TRUE(messages.messages.isEmpty());
}

// The application error loses its ORA-20123 prefix and the ORA-06512 line after it. The text with
// quotes, colons and a DELETE must come back unchanged, which holds only if it is passed to the
// database as a value and not as part of the statement. The lower-case marker shows that the
// search for CTB_ONLINE minds the case.
INSTANTIATE_TEST_SUITE_P(
    Table, Wording,
    ::testing::Values(
        WordingCase{"oracleCode", "ORA-00001: unique constraint (VORNA.PK_CAMARA) violated",
                    "Registro já cadastrado: já existe um registro com esta chave.\n"
                    "Verifique os dados informados."},
        WordingCase{"applicationErrorKeepsItsOwnText",
                    "ORA-20123: Lote bloqueado para venda.\nORA-06512: at line 1",
                    "Lote bloqueado para venda."},
        WordingCase{"notADatabaseError", "Tipo de dado inválido!", "Tipo de dado inválido!"},
        WordingCase{"quotesAndColonsAreBoundNotSpliced", "Valor 'x'); DELETE T; -- :1 ::a \"q\"",
                    "Valor 'x'); DELETE T; -- :1 ::a \"q\""},
        WordingCase{"markerInLowerCaseIsAnOrdinaryError", "ctb_online - falha", "ctb_online - falha"}),
    [](const auto &p) { return std::string(p.param.label); });

TEST_F(ErroTest, AnErrorEscapingAHandlerReachesTheDialogWithTheEnginesText)
{
    QString shownInMemo;
    ModalWatcher watcher([&](QWidget *window) {
        shownInMemo = memo();
        window->close();
    });
    failingHandler("SELECT * FROM VORNA.TABELA_INEXISTENTE");
    EXPECT_EQ(watcher.shown, QStringList{"F_Erro"});
    // The wording leaves out the table's name, so the next check looks for it in the technical
    // text, where support can find it.
    EXPECT_EQ(shownInMemo, "Tabela ou visão não encontrada no banco de dados.\nAvise o suporte do sistema.");
    EXPECT_TRUE(erro().mensagemTecnica().contains("VORNA.TABELA_INEXISTENTE"));
}

TEST_F(ErroTest, CopyPutsTheFivePartsOnTheClipboardWithTheMessagesTwoLines)
{
    ModalWatcher watcher([&](QWidget *window) {
        action("Copiarinformaestcnicas1")->trigger();
        window->close();
    });
    // Puts another text there first, so that a copy that did nothing fails the comparison instead
    // of passing on an earlier test's content.
    QGuiApplication::clipboard()->setText("anterior");
    erro().Translate(std::runtime_error(kUnique.toStdString()));
    // Two headings, two messages and a blank line between them. Line ends are CR LF throughout, so
    // the single newline inside the shown wording has to be converted too.
    const QString expected = "****** Mensagem Exibida ******\r\n"
                             "Registro já cadastrado: já existe um registro com esta chave.\r\n"
                             "Verifique os dados informados.\r\n"
                             "\r\n"
                             "****** Mensagem Técnica ******\r\n"
                             "ORA-00001: unique constraint (VORNA.PK_CAMARA) violated\r\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

TEST_F(ErroTest, TheMemosMenuOffersCopyAndClose)
{
    auto *menu = erro().findChild<QMenu *>("PopupMenu1");
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction *a : menu->actions())
        items << a->objectName() + "=" + a->text();
    // Compares object names as well as captions and order, since tests here look the actions up by
    // those names.
    EXPECT_EQ(items, (QStringList{"Copiarinformaestcnicas1=Copiar informações técnicas", "Fechar1=Fechar"}));
    EXPECT_EQ(action("Fechar1")->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(erro().findChild<QPushButton *>("SpeedButton1")->text(), "&OK");
    EXPECT_TRUE(erro().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(erro().size(), QSize(479, 208));
}

// One way to end the dialog: the function receives the open window and works one of its controls.
struct CloseCase
{
    const char *label;
    std::function<void(QWidget *dialog)> close;
};

void PrintTo(const CloseCase &c, std::ostream *os)
{
    *os << c.label;
}

class Closing : public ErroTest, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(Closing, EachWayOfClosingEndsTheDialog)
{
    // The callback does not close the window itself, so the control under test has to do it.
    ModalWatcher watcher([](QWidget *window) { GetParam().close(window); });
    erro().Translate(std::runtime_error("Tipo de dado inválido!"));
    EXPECT_EQ(watcher.shown, QStringList{"F_Erro"});
    EXPECT_EQ(watcher.leftOpen, 0);
    // A plain close() of a QDialog ends in Rejected, so Accepted shows that the control went
    // through the dialog's own acceptance.
    EXPECT_EQ(erro().result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Closing,
    ::testing::Values(
        CloseCase{"okButton", [](QWidget *w) { w->findChild<QPushButton *>("SpeedButton1")->click(); }},
        CloseCase{"fecharInTheMenu", [](QWidget *w) { w->findChild<QAction *>("Fechar1")->trigger(); }},
        CloseCase{"enterInTheMemo",
                  [](QWidget *w) { QTest::keyClick(w->findChild<QPlainTextEdit *>("Memo1"), Qt::Key_Return); }}),
    [](const auto &p) { return std::string(p.param.label); });

TEST_F(ErroTest, AccountingErrorListsTheRecordedInconsistenciesThenClearsThem)
{
    // The second row has the earlier date and the higher key, and is recorded last, so the order
    // of the list cannot be mistaken for the order of recording.
    registraInconsistencia(1, 46370, 20, "SAIDA", "Conta contábil não informada");
    registraInconsistencia(1, 46369, 30, "ENTRADA", QString(300, QChar('x')));
    QStringList grid;
    ModalWatcher watcher([&](QWidget *window) {
        // The cells are copied into strings here because the window is gone by the time they are
        // compared.
        auto *table = window->findChild<QTableWidget *>("cxGrid1");
        for (int r = 0; r < table->rowCount(); ++r)
            grid << table->item(r, 2)->text() + " " + table->item(r, 3)->text() + " " +
                        QString::number(table->item(r, 5)->text().size());
        window->close();
    });
    failingHandler("BEGIN VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.VERIFICA_INCONSISTENCIA; END;");
    EXPECT_EQ(watcher.shown, QStringList{"F_ProcessarContabilizacaoInconsistencia"});
    // The row dated 46369 comes before the one dated 46370. The description of 300 characters is
    // listed with 250, while the shorter one keeps its 28.
    EXPECT_EQ(grid, (QStringList{"30 ENTRADA 250", "20 SAIDA 28"}));
    // The accounting path does not go through the message dialog, so in a freshly loaded library
    // the technical text is still empty.
    EXPECT_EQ(erro().mensagemTecnica(), QString());
    EXPECT_EQ(inconsistencyRows(), 0);
    // The package forgot them too: the accounting finds nothing now.
    EXPECT_NO_THROW(hostExec("BEGIN VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.VERIFICA_INCONSISTENCIA; END;"));
    // The window is released by a deferred delete, which waits for the event loop. Sending those
    // events now makes the deletion happen before the main window is searched for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::LibraryApplication::instance().mainWindow()->findChild<QWidget *>(
                  "F_ProcessarContabilizacaoInconsistencia"),
              nullptr);
}

// The inconsistencies are the session's own: a connection that may only read the plant file
// records, lists and clears them as any other.
class ReadOnlyConnection : public ErroTest
{
protected:
    // Set in the constructor because GoogleTest calls SetUp after it, and the base set-up is where
    // the database is prepared.
    ReadOnlyConnection() { readOnlyConnection = true; }
};

TEST_F(ReadOnlyConnection, AccountingErrorListsAndClearsTheSessionsInconsistencies)
{
    registraInconsistencia(1, 46370, 20, "SAIDA", "Conta contábil não informada");
    int listed = 0;
    ModalWatcher watcher([&](QWidget *window) {
        listed = window->findChild<QTableWidget *>("cxGrid1")->rowCount();
        window->close();
    });
    failingHandler("BEGIN VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.VERIFICA_INCONSISTENCIA; END;");
    // The list appears instead of the error dialog, which a refused write on the way would have
    // brought up.
    EXPECT_EQ(watcher.shown, QStringList{"F_ProcessarContabilizacaoInconsistencia"});
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(inconsistencyRows(), 0);
}

TEST_F(ErroTest, AccountingErrorWithNothingRecordedShowsNothingAndLeavesTheLastError)
{
    ModalWatcher watcher;
    // Leaves a known message in the form, so that the checks below can tell whether the second
    // call touched it.
    erro().Translate(std::runtime_error("Tipo de dado inválido!"));
    // Carries the marker but has no recorded rows behind it, so there is no list to show and no
    // window opens.
    erro().Translate(std::runtime_error("ORA-20900: CTB_ONLINE - A contabilização on-line encontrou 0 inconsistência(s)."));
    EXPECT_EQ(watcher.shown, QStringList{"F_Erro"}); // the first error only
    EXPECT_EQ(erro().mensagemTecnica(), "Tipo de dado inválido!");
    EXPECT_EQ(memo(), "Tipo de dado inválido!");
    EXPECT_EQ(inconsistencyRows(), 0);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ErroTest, StaleRowsAreListedOnceAndTheCleanUpEmptiesTheTable)
{
    // Written straight into the table, so the rows exist without the package having reported them
    // in this test.
    hostExec("INSERT INTO VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, CHAVE, ESPECIE) "
             "VALUES (1, 7, 'SAIDA')");
    ModalWatcher watcher;
    // The marker is enough by itself; no ORA code has to stand before it.
    erro().Translate(std::runtime_error("CTB_ONLINE"));
    EXPECT_EQ(watcher.shown, QStringList{"F_ProcessarContabilizacaoInconsistencia"});
    EXPECT_EQ(inconsistencyRows(), 0);
}

// A text to translate with the connection closed, and whether the memo must repeat that text.
struct FailureCase
{
    const char *label;
    const char *raw;
    bool showsRaw; // else the failure of the accounting path, as raw as it came
};

void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << readable::quoted(c.raw);
}

class DatabaseGone : public ErroTest, public ::testing::WithParamInterface<FailureCase>
{
};

// Without its database the dialog cannot ask for the wording: it shows a raw text, and
// nothing leaves the handler.
TEST_P(DatabaseGone, TheRawTextIsShownAndNoExceptionEscapes)
{
    // Closed after SetUp synchronised the library, so Translate meets the loss in the middle of
    // its work.
    db::Session::defaultSession().closeConnection(handle);
    QString shownInMemo;
    ModalWatcher watcher([&](QWidget *window) {
        shownInMemo = memo();
        window->close();
    });
    EXPECT_NO_THROW(erro().Translate(std::runtime_error(GetParam().raw)));
    EXPECT_EQ(watcher.shown, QStringList{"F_Erro"});
    EXPECT_FALSE(shownInMemo.isEmpty());
    // With no wording to be had, the memo and the technical text are the same.
    EXPECT_EQ(shownInMemo, erro().mensagemTecnica());
    // In the accounting case the attempt to read the list fails in turn, and its text depends on
    // that failure, so the checks stop at not empty and equal.
    if (GetParam().showsRaw) {
        EXPECT_EQ(shownInMemo, QString::fromUtf8(GetParam().raw));
    }
    EXPECT_TRUE(messages.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DatabaseGone,
    ::testing::Values(FailureCase{"ordinaryError", "ORA-00001: unique constraint (VORNA.PK_CAMARA) violated", true},
                      FailureCase{"accountingError", "ORA-20900: CTB_ONLINE - falha", false}),
    [](const auto &p) { return std::string(p.param.label); });

// Another program that takes the plant file for itself: while it holds its lock nobody
// reads, the database's wording function included.
class ExclusiveHolder
{
public:
    // Keeps the result code for the test to check, as a constructor cannot use ASSERT.
    explicit ExclusiveHolder(const QString &path)
    {
        sqlite3_open(path.toUtf8().constData(), &m_db);
        m_rc = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    // Closing the connection rolls back its open transaction and with it gives up the lock.
    ~ExclusiveHolder() { sqlite3_close(m_db); }
    int result() const { return m_rc; }

private:
    sqlite3 *m_db = nullptr;
    // Starts as a failure, so result() reads SQLITE_OK just when the lock was really taken.
    int m_rc = SQLITE_ERROR;
};

// A plant file kept with the rollback journal, where a writer's exclusive lock keeps every
// reader out (with the write-ahead log a report reads on).
class LockedPlant : public ErroTest
{
protected:
    // Chosen before SetUp runs, for the same reason as the read-only flag above.
    LockedPlant() { rollbackJournal = true; }
};

TEST_F(LockedPlant, APreviewWhileAnotherProgramLocksTheDatabaseIsWordedInPortuguese)
{
    stock::TF_REstoqueGeral window;
    // The window is shown before the lock is taken, so it is the preview that meets the locked
    // file and not the opening of the window.
    ASSERT_TRUE(showActive(window));
    ExclusiveHolder other(path);
    ASSERT_EQ(other.result(), SQLITE_OK);
    // The plant's wait for a lock is five seconds; the test need not sit it out each time.
    sqlite3_busy_timeout(vorna::db::sqlite::contextOfConnection(*handle)->db(), 100);
    // Lists and not single strings, because one click may bring up the dialog more than once, and
    // each showing has to be worded.
    QStringList memos;
    QStringList technical;
    ModalWatcher watcher([&](QWidget *dialog) {
        if (dialog->objectName() == "F_Erro") {
            memos << memo();
            technical << erro().mensagemTecnica();
        }
        // Windows other than the error dialog are closed too; one left open would keep click()
        // from returning.
        dialog->close();
    });
    window.findChild<QToolButton *>("B_Visualiza")->click();
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(memos.isEmpty()) << qPrintable(watcher.shown.join(", "));
    for (int i = 0; i < memos.size(); ++i) {
        EXPECT_EQ(memos[i], "banco de dados bloqueado por outro programa");
        // The engine's own text stays in the technical details.
        EXPECT_TRUE(technical[i].contains("database is locked")) << qPrintable(technical[i]);
    }
}

struct EngineWordingCase
{
    const char *label;
    int code;
    // Null means that no wording is expected and the memo shows the raw text.
    const char *shown;
};

void PrintTo(const EngineWordingCase &c, std::ostream *os)
{
    *os << c.label;
}

class EngineWording : public ErroTest, public ::testing::WithParamInterface<EngineWordingCase>
{
};

// Without its database the dialog cannot ask for the wording: an engine failure it knows by
// its code is worded in Portuguese alone, anything else shown as it came.
TEST_P(EngineWording, AFailureOfTheEngineIsWordedByItsCode)
{
    const EngineWordingCase &c = GetParam();
    db::Session::defaultSession().closeConnection(handle);
    // The text DbError makes of its parts: the message, a blank line, then the statement after
    // "SQL: ".
    const QString raw = "engine text\n\nSQL: SELECT 1 FROM DUAL";
    QString shownInMemo;
    ModalWatcher watcher([&](QWidget *window) {
        shownInMemo = memo();
        window->close();
    });
    erro().Translate(db::DbError("engine text", c.code, "SELECT 1 FROM DUAL"));
    EXPECT_EQ(shownInMemo, c.shown ? QString::fromUtf8(c.shown) : raw);
    EXPECT_EQ(erro().mensagemTecnica(), raw);
}

// The table mixes primary and extended SQLite codes. An extended code holds its primary code in
// the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 255 is 5, SQLITE_BUSY, so both busy cases
// expect one text. SQLITE_IOERR_READ likewise stands for the whole group of disk errors. The
// statement error, the constraint and code 0 have no fixed wording and keep their raw text.
INSTANTIATE_TEST_SUITE_P(
    Table, EngineWording,
    ::testing::Values(
        EngineWordingCase{"busy", SQLITE_BUSY, "banco de dados bloqueado por outro programa"},
        EngineWordingCase{"busySnapshot", SQLITE_BUSY_SNAPSHOT, "banco de dados bloqueado por outro programa"},
        EngineWordingCase{"locked", SQLITE_LOCKED, "tabela bloqueada por outra operação desta conexão"},
        EngineWordingCase{"readOnly", SQLITE_READONLY,
                          "banco de dados somente para leitura: não é permitido gravar nele"},
        EngineWordingCase{"diskFull", SQLITE_FULL, "disco cheio: não há espaço para gravar no banco de dados"},
        EngineWordingCase{"ioError", SQLITE_IOERR_READ, "erro de leitura ou gravação no disco do banco de dados"},
        EngineWordingCase{"cannotOpen", SQLITE_CANTOPEN,
                          "o arquivo do banco de dados não pode ser aberto (não existe, ou falta "
                          "permissão no arquivo ou na pasta)"},
        EngineWordingCase{"corrupt", SQLITE_CORRUPT, "o arquivo do banco de dados está danificado"},
        EngineWordingCase{"notADatabase", SQLITE_NOTADB, "o arquivo não é um banco de dados"},
        EngineWordingCase{"statementError", SQLITE_ERROR, nullptr},
        EngineWordingCase{"constraint", SQLITE_CONSTRAINT_UNIQUE, nullptr},
        EngineWordingCase{"refusedByTheEngine", 0, nullptr}),
    [](const auto &p) { return std::string(p.param.label); });

} // namespace
