// lookup-harness: a small window that opens each search dialog of the library on a plant
// database, for trying them by keyboard and mouse. Usage: lookup-harness PLANT.db
// The chosen values are printed on standard output.

#include "est03/lookup/PesquisaGlobal.h"
#include "est03/lookup/PesquisaGlobal2.h"
#include "est03/lookup/PesquisaGlobal5.h"
#include "est03/lookup/PesquisaGlobal5Report.h"
#include "est03/lookup/PesquisaMultiplaSelecao5.h"
#include "est03/plugin/Lifecycle.h"
#include "est03/shell/LibraryState.h"
#include "host/database/HostFunctions.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/ui/LibraryApplication.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

using namespace vorna;
using namespace vorna::est03;

namespace {

// Opens the plant database named on the command line, loads the library on it and shows a window
// with one button for each search. A click runs the search modally and prints what came back, so
// the output can be compared with what was picked. The host functions are registered before the
// connection opens, and the library is loaded before it is given the handle. At the end the
// library is finalized first and the connection closed after it.
const QString kLines = QStringLiteral(
    "SELECT TO_NUMBER(CODIGO_LINHA) \"Código\", DESCRICAO \"Linha\" FROM VORNA_VEN.LINHA ORDER BY 1");
// Used as it stands by one button and as a subquery by another, so it must stay valid inside
// parentheses.
const QString kWarehouses = QStringLiteral(
    "SELECT CODIGO_ALMOXARIFADO \"Código\", NOME \"Almoxarifado\", ATIVO FROM VORNA_MAT.ALMOXARIFADO");

void print(const QString &what, const QString &value)
{
    std::printf("%s: %s\n", qPrintable(what), qPrintable(value));
    // Flushed at once so that each choice appears as it is made, even when the output goes to a
    // pipe or file.
    std::fflush(stdout);
}

// Keeps a cancelled search apart from an empty choice: no value gives "nada", an empty list gives
// "[]", and 1 and 3 give "[1, 3]".
QString joined(const std::optional<QStringList> &values)
{
    return values ? QLatin1Char('[') + values->join(QStringLiteral(", ")) + QLatin1Char(']') : QStringLiteral("nada");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: lookup-harness PLANT.db\n");
        return 1;
    }
    // Must come before openConnection, so that the connection opened there already gets the host
    // functions.
    db::sqlite::addConnectionInitializer(demo::registerHostFunctions);
    db::Connection *handle = db::Session::defaultSession().openConnection(
        QStringLiteral("SQLITE"), {QStringLiteral("DATABASE NAME=") + QString::fromLocal8Bit(argv[1]),
                                   QStringLiteral("USER NAME=PLANTA")});
    plugin::loadLibrary();
    plugin::syncDatabase(handle);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Pesquisas"));
    auto *column = new QVBoxLayout(&window);
    auto add = [&](const char *caption, std::function<void()> run) {
        auto *button = new QPushButton(QString::fromUtf8(caption), &window);
        // The inner lambda holds its own copy of run, because the parameter is gone once add
        // returns while clicks come much later.
        QObject::connect(button, &QPushButton::clicked, &window, ui::guard([run](bool) { run(); }));
        column->addWidget(button);
    };
    add("Linha (pesquisa simples)", [] {
        print("linha", shell::F_PesquisaGlobal5()->Open(kLines, 1, 2, 1, lookup::pgWordSearch, {}).toString());
    });
    add("Linhas (seleção múltipla)", [&] {
        // Unlike the other searches, this one builds a new dialog for each click, so nothing typed
        // or marked carries over.
        lookup::TF_PesquisaMultiplaSelecao5 dialog(&window);
        print("linhas", joined(dialog.Open(kLines, 1, 2, 3, lookup::pgWordSearchMultiplaSelecao, {})));
    });
    add("Almoxarifado (filtro de relatório)", [] {
        shell::F_PesquisaGlobal5Report()->parametrosPesquisa.Sql = kWarehouses;
        print("almoxarifado", joined(shell::F_PesquisaGlobal5Report()->Open()));
    });
    add("Almoxarifados (filtro de relatório, marcas)", [] {
        lookup::TParametrosPesquisa &p = shell::F_PesquisaGlobal5Report()->parametrosPesquisa;
        // Puts a SEL column holding 0 in front of the warehouse columns for the search with marks.
        p.Sql = QStringLiteral("SELECT 0 SEL, A.* FROM (") + kWarehouses + QStringLiteral(") A");
        p.utilizaMultiplasSelecao = true;
        print("almoxarifados", joined(shell::F_PesquisaGlobal5Report()->Open()));
    });
    add("Linha (forma anterior)", [] {
        print("linha", shell::F_PesquisaGlobal2()->Open(kLines, 1, 2, 1, lookup::pgWordSearch).toString());
    });
    add("Linha (primeira forma)", [] {
        lookup::TF_PesquisaGlobal &dialog = *shell::F_PesquisaGlobal();
        // The first form takes its statement through the query and not through Open, with
        // :WordSearch standing where the pattern is bound.
        dialog.query().setSqlText(QStringLiteral("SELECT CODIGO_LINHA, DESCRICAO FROM VORNA_VEN.LINHA "
                                                 "WHERE UPPER(DESCRICAO) LIKE :WordSearch"));
        dialog.WordSearch = true;
        print("linha", dialog.Open().toString());
    });
    window.show();
    const int status = app.exec();
    // The library was given this connection, so it is finalized while the handle is still open.
    plugin::finalizeLibrary();
    db::Session::defaultSession().closeConnection(handle);
    return status;
}
