// The request est03 builds from its options, as the stock window would hold it once the
// options were typed into its fields and each field left: the field checks' descriptions and
// panels, and the window's own rules applied as a user's clicks apply them.
#include "cli/batch/BatchOptions.h"
#include "cli/batch/BatchRequest.h"
#include "est03/plugin/Lifecycle.h"
#include "est03/shell/LibraryState.h"
#include "est03/stock/StockGroupings.h"
#include "platform/text/DateTime.h"
#include "platform/ui/ControlEvents.h"

#include "tests/cli/BatchArgs.h"
#include "tests/est03/stock/StockWindowFixture.h"

#include <QRadioButton>

#include <array>
#include <functional>

using namespace vorna;
using vorna::est03::stock::StockRequest;

namespace {

// Parses command lines into batch options, builds stock requests from them, and holds each request
// against expected values and against a real window. The fixture seeds the rows the codes refer
// to, and build() turns an option string into a request while gathering refusals in messages.
// user::fill puts the same options into an open window control by control, and expectSameRequest
// compares the two results field by field. The table feeds both parameterised tests, so one row
// checks literal values and agreement with the window. The order of steps in fill matters, because
// leaving or clicking one control can change another.
class BatchFiltersTest : public StockWindowTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first and the library is loaded on top of it; the rows follow,
        // before a test looks up a code.
        StockWindowTest::SetUp();
        est03::plugin::loadLibrary();
        hostExec("INSERT INTO VORNA_VEN.LINHA VALUES (1, '101', 'Bovinos Resfriados')");
        hostExec("INSERT INTO VORNA_VEN.TIPO_CONSERVACAO VALUES (2, 'Congelado')");
        // The product is tied to its line by the sequential 1, not by the code 101 that --line
        // takes, so the LINHA row above must keep both numbers.
        hostExec("INSERT INTO VORNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA, "
                 "ID_TIPO_CONSERVACAO, TIPO_CLASSIFICACAO) VALUES (1, '1001', 'Picanha', 1, 2, 'CSO')");
        hostExec("INSERT INTO VORNA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, "
                 "NUMERO_REFERENCIA_CLIENTE) VALUES (500, 1, 'Pedido Mercado Central', 'MC-1')");
        hostExec("INSERT INTO VORNA_VEN.PRODUTO_MIX VALUES (7, 'Mix Churrasco')");
        // Ties address code 4401 to id 900; the address case types the first and expects the
        // second in the request.
        hostExec("INSERT INTO VORNA_MAT.ENDERECO_ALMOXARIFADO VALUES (900, 10, 2, 4401, 'Rua 4 Coluna 4', 1)");
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse order, library before base fixture, and skips the library when
        // its data module does not exist.
        if (est03::shell::DataModule_Library())
            est03::plugin::finalizeLibrary();
        StockWindowTest::TearDown();
    }

    /// The request of the command line's options on the library's database; the messages
    /// of refused fields in messages.
    StockRequest build(const char *args)
    {
        QString error;
        vorna::cli::Asked asked = vorna::cli::Asked::Run;
        const auto options = cli::parseBatchOptions(batchArgs(args), &error, &asked);
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. A
        // command line that does not parse is reported here and yields an empty request.
        EXPECT_TRUE(options) << error.toStdString();
        if (!options)
            return {};
        // A refused field does not end the build: the callback stores its message and a request
        // still comes back, so tests can look at both.
        return cli::requestFromOptions(*options, {}, [this](const QString &m) { messages << m; });
    }

    // Grows with each build() in a test and is not cleared between calls, so building the same
    // refused options twice would list their messages twice.
    QStringList messages;
};

// The options as a user gives them to the window: each code typed into its field and the
// field left (its check runs), boxes ticked, items clicked, in the builder's order.
namespace user {

using ui::controls::TDateEdit;
using ui::controls::TRadioGroup;

// Calls the exit handler directly, since setText() moves no focus and would not set it off. A
// control without a handler is passed over.
void leave(QWidget *control)
{
    const ui::ControlEvents &events = ui::ControlEvents::of(control);
    if (events.onExit)
        events.onExit();
}

// An absent option leaves the field as the window opened it and its check does not run. A text
// that is present but empty is still typed and checked.
void type(QLineEdit *field, const std::optional<QString> &text)
{
    if (!text)
        return;
    field->setText(*text);
    leave(field);
}

// The item counts from 0 among the radio buttons as findChildren() returns them, and must exist.
// click() also emits clicked(), which setChecked() would not, and does nothing on a disabled
// button.
void click(TRadioGroup *group, int item)
{
    group->findChildren<QRadioButton *>()[item]->click();
}

// The box is ticked before the dates are set, so the option's dates are the ones that remain even
// if ticking touches the date fields. Without dates the box is left alone.
void period(QCheckBox *check, TDateEdit *first, TDateEdit *last, const std::optional<std::pair<QDate, QDate>> &dates)
{
    if (!dates)
        return;
    check->setChecked(true);
    first->setValue(text::toDays(dates->first));
    last->setValue(text::toDays(dates->second));
}

void fill(est03::stock::TF_REstoqueGeral &window, const cli::BatchOptions &o)
{
    // Focus is given up before the first text is set, so the exit of the control that held it does
    // not fall in the middle of the typing.
    if (QWidget *focused = window.focusWidget())
        focused->clearFocus();
    Ui::F_REstoqueGeral &ui = window.ui;
    // The company goes before the warehouse because leaving it sets that company's default
    // warehouse. With --company 2 --warehouse 20, the exit sets 0 and the next line then puts 20;
    // the other way round 20 would be lost.
    type(ui.edt_empresa, o.company);
    type(ui.Edt_Almoxarifado, o.warehouse);
    // The line precedes the product, whose check looks for the code within the line already given.
    type(ui.edLinha, o.line);
    type(ui.edCamara, o.chamber);
    type(ui.edContrato, o.contract);
    type(ui.edtConservacao, o.conservation);
    type(ui.EdtProduto, o.product);
    // The mix filter is switched on by its box, and only then is the code typed and checked.
    if (o.mix) {
        ui.ckbMixProduto->setChecked(true);
        type(ui.edtMixProduto, o.mix);
    }
    // The three lists go in as one item a line, so --sif 12,34 becomes "12\n34". They have no exit
    // step here, and an empty list leaves its box untouched.
    if (!o.sif.isEmpty())
        ui.MemoSIF->setPlainText(o.sif.join('\n'));
    if (!o.species.isEmpty())
        ui.edtEspecieMovimento->setPlainText(o.species.join('\n'));
    if (!o.lots.isEmpty())
        ui.memoLoteAbate->setPlainText(o.lots.join('\n'));
    if (o.classes) {
        const std::array<QCheckBox *, 4> boxes = {ui.chkTendal, ui.chkDesossa, ui.chkMiudos, ui.chkSubProduto};
        // Wanted classes are ticked before the others are cleared, so the boxes are not all off at
        // some moment on the way when at least one is wanted. For --classes subproduto, starting
        // from four ticks, this pass changes nothing and the next clears the first three.
        for (std::size_t c = 0; c < boxes.size(); ++c)
            if ((*o.classes)[c])
                boxes[c]->setChecked(true);
        for (std::size_t c = 0; c < boxes.size(); ++c)
            if (!(*o.classes)[c])
                boxes[c]->setChecked(false);
    }
    // Ticking the base date also moves blocked production to item 1, so this must stay ahead of
    // the click on that group further down. With --blocked only, the later click makes it 2.
    if (o.baseDate) {
        ui.ckbDataBase->setChecked(true);
        ui.edtDataBase->setValue(text::toDays(*o.baseDate));
    }
    period(ui.Chk_Periodo, ui.DT_Inicial, ui.DT_Final, o.production);
    if (o.age) {
        type(ui.EdtDiasEstoqueIni, o.age->first);
        type(ui.EdtDiasEstoqueFim, o.age->second);
    }
    period(ui.chk_dataEmbalagem, ui.DT_EmbalagemInicio, ui.DT_EmbalagemFim, o.packing);
    if (o.availableOnly)
        ui.chkListarSomenteCaixasDisponivel->setChecked(true);
    if (o.blocked)
        click(ui.grpbxProducaoBloqueada, *o.blocked);
    ui.cmbQuebra->setCurrentIndex(o.grouping);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so it is emitted by hand to run the window's reaction to a new grouping.
    Q_EMIT ui.cmbQuebra->activated(o.grouping);
    // Grouping, report type and order are not optional in the parsed options, so they are applied
    // even when the command line names none of them.
    click(ui.rgTipoRelatorio, o.reportType);
    click(ui.rgOrdenacao, o.order);
    if (o.splitAddressed)
        ui.chkAgruparEnderecadas->setChecked(true);
    // The address comes after both the chamber and the grouping, since these decide whether the
    // address panel is shown and whether it takes positions or a code.
    type(ui.Edt_Endereco, o.address);
    // The four position fields only receive their text; unlike the coded fields they are not left,
    // so no exit handler runs for them.
    for (auto [field, text] : {std::pair{ui.Edt_CamaraRua, o.street}, std::pair{ui.Edt_CamaraColuna, o.column},
                               std::pair{ui.Edt_CamaraNivel, o.level}, std::pair{ui.Edt_CamaraApto, o.apt}})
        if (text)
            field->setText(*text);
}

} // namespace user

// Every field of two requests that a run reads before deriving its own.
void expectSameRequest(const StockRequest &window, const StockRequest &built)
{
    // Values are compared even when their filter is off, such as the period's dates without
    // --production. The builder must therefore reproduce what an untouched window holds, not just
    // the fields that were asked for.
    const est03::stock::StockFilters &w = window.filtros, &b = built.filtros;
// The macro prints the field's name on a mismatch, and being an EXPECT it lets a single run show
// all the differences.
#define SAME(field) EXPECT_EQ(w.field, b.field) << #field
    SAME(empresa); SAME(almoxarifado); SAME(linha); SAME(camara); SAME(contrato); SAME(conservacao); SAME(produto);
    SAME(tendal); SAME(desossa); SAME(miudos); SAME(subProduto);
    SAME(periodo); SAME(dataInicial); SAME(dataFinal); SAME(dataEmbalagem); SAME(embalagemInicio);
    SAME(embalagemFim); SAME(dataBase); SAME(diasEstoqueIni); SAME(diasEstoqueFim);
    SAME(somenteDisponivel); SAME(producaoBloqueada); SAME(quebra); SAME(tipoRelatorio); SAME(ordenacao);
    SAME(agruparEnderecadas); SAME(endereco); SAME(estruturaEnderecoVisivel);
    SAME(camaraRua); SAME(camaraColuna); SAME(camaraNivel); SAME(camaraApto);
#undef SAME
    // The address's id is read only beside an address code.
    if (w.endereco != QLatin1String("0"))
        EXPECT_EQ(w.V_Id_EnderecoAlmoxarifado, b.V_Id_EnderecoAlmoxarifado);
// The same macro again, now on the requests themselves instead of their filters. Hence dataBase is
// compared twice: above as the day number, here as the flag that turns it on.
#define SAME(field) EXPECT_EQ(window.field, built.field) << #field
    SAME(lotes); SAME(sif); SAME(especies); SAME(mixProduto); SAME(mix); SAME(mixDescricao); SAME(dataBase);
    SAME(descricoes.empresa); SAME(descricoes.almoxarifado); SAME(descricoes.linha); SAME(descricoes.camara);
    SAME(descricoes.contrato); SAME(descricoes.conservacao); SAME(descricoes.produto); SAME(descricoes.endereco);
#undef SAME
}

struct FilterCase
{
    // Also becomes the test's name in the suite, so it must be unique and hold only letters,
    // digits and underscores.
    const char *name;
    const char *args;
    std::function<void(const StockRequest &)> check; // EXPECTs on the request
};

// GoogleTest finds this by the argument's namespace and prints the name and options of a failing
// row instead of its raw bytes.
void PrintTo(const FilterCase &c, std::ostream *os)
{
    *os << c.name << ": " << c.args;
}

class BatchFilterTable : public BatchFiltersTest, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(BatchFilterTable, SetsTheRequest)
{
    // The rows of the table hold only acceptable options, so a refusal message fails the case even
    // if the request came out as expected.
    const StockRequest request = build(GetParam().args);
    GetParam().check(request);
    for (const QString &m : messages)
        ADD_FAILURE() << "message told: " << m.toStdString();
}

// The window itself, the same options typed into it, holds the same request.
TEST_P(BatchFilterTable, HoldsWhatTheWindowHolds)
{
    QString error;
    vorna::cli::Asked asked = vorna::cli::Asked::Run;
    // Parsed here as well because build() returns only the request, while the window has to be
    // given the options themselves.
    const auto options = cli::parseBatchOptions(batchArgs(GetParam().args), &error, &asked);
    ASSERT_TRUE(options) << error.toStdString();
    const StockRequest built = build(GetParam().args);
    // Created before the window opens, so messages shown on opening count too, and both ways of
    // filling must leave the list empty.
    RecordingDialogs dialogs;
    open();
    user::fill(*window, *options);
    expectSameRequest(window->pedido(), built);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A filter set of the same options, loaded into a new window, holds it too.
    open();
    // The window takes the options whole here, without the steps of user::fill, so its own code
    // has to keep the same order: default warehouse before the given one, base date before blocked
    // production.
    window->aplicaOpcoesFiltro(*options);
    expectSameRequest(window->pedido(), built);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

using W = const StockRequest &;

// Same order as the boxes in user::fill: tendal, desossa, miudos, subProduto.
std::array<bool, 4> classes(W w)
{
    return {w.filtros.tendal, w.filtros.desossa, w.filtros.miudos, w.filtros.subProduto};
}

// Asks the grouping's own definition instead of the request: grouping 14 has the panel, grouping 9
// does not.
bool addressPanelShown(W w)
{
    return est03::stock::stockGrouping(w.filtros.quebra).chamberAddress;
}

// A row added here runs in both tests above, so its options must be ones the window accepts from
// the seeded data.
INSTANTIATE_TEST_SUITE_P(
    Table, BatchFilterTable,
    ::testing::Values(
        FilterCase{"noOptionsLeaveTheWindowAsItOpens", "",
                   [](W w) {
                       EXPECT_EQ(w.filtros.empresa, "0");
                       EXPECT_EQ(w.filtros.almoxarifado, "10"); // the session company's default
                       EXPECT_EQ(w.descricoes.almoxarifado, "Expedição Central");
                       EXPECT_EQ(w.descricoes.empresa, "<Todas>");
                       EXPECT_EQ(w.filtros.quebra, 0);
                       EXPECT_EQ(w.filtros.tipoRelatorio, 1);
                       EXPECT_EQ(w.filtros.ordenacao, 0);
                       EXPECT_EQ(w.filtros.producaoBloqueada, 0);
                       EXPECT_EQ(classes(w), (std::array{true, true, true, true}));
                       EXPECT_FALSE(w.mixProduto);
                       EXPECT_EQ(w.filtros.diasEstoqueFim, "9999");
                       EXPECT_EQ(w.filtros.endereco, "0");
                       EXPECT_EQ(w.descricoes.endereco, "<Todos>");
                       EXPECT_FALSE(w.filtros.estruturaEnderecoVisivel);
                   }},
        FilterCase{"companyDescribedWithItsLotPanel", "--company 2",
                   [](W w) {
                       EXPECT_EQ(w.filtros.empresa, "2");
                       EXPECT_EQ(w.descricoes.empresa, "Carnes do Sul");
                       EXPECT_EQ(w.filtros.almoxarifado, "0"); // no default warehouse: all
                       EXPECT_EQ(w.descricoes.almoxarifado, "<Todos>");
                   }},
        FilterCase{"warehouseAfterItsCompany", "--company 2 --warehouse 20",
                   [](W w) {
                       EXPECT_EQ(w.filtros.almoxarifado, "20");
                       EXPECT_EQ(w.descricoes.almoxarifado, "Depósito Sul");
                   }},
        FilterCase{"codesDescribed", "--line 101 --chamber -1 --contract 500 --conservation 2 --product 1001",
                   [](W w) {
                       EXPECT_EQ(w.descricoes.linha, "Bovinos Resfriados");
                       EXPECT_EQ(w.filtros.camara, "-1");
                       // Chamber -1 stands for stock without a chamber and gets a fixed
                       // description, in the same way as 0 reads "<Todas>" for the company.
                       EXPECT_EQ(w.descricoes.camara, "<Sem Câmara>");
                       EXPECT_EQ(w.descricoes.contrato, "Pedido Mercado Central");
                       EXPECT_EQ(w.descricoes.conservacao, "Congelado");
                       EXPECT_EQ(w.descricoes.produto, "Picanha");
                       EXPECT_EQ(w.filtros.produto, "1001");
                   }},
        FilterCase{"mixTurnsItsFilterOn", "--mix 7",
                   [](W w) {
                       EXPECT_TRUE(w.mixProduto);
                       EXPECT_EQ(w.mix, "7");
                       EXPECT_EQ(w.mixDescricao, "Mix Churrasco");
                   }},
        FilterCase{"listsOneItemALine", "--sif 12,34 --species TR,VD --lots 31,32",
                   [](W w) {
                       EXPECT_EQ(w.sif, "12\n34");
                       EXPECT_EQ(w.especies, "TR\nVD");
                       EXPECT_EQ(w.lotes, "31\n32");
                   }},
        FilterCase{"oneClassWithoutTheCycle", "--classes subproduto",
                   [](W w) { EXPECT_EQ(classes(w), (std::array{false, false, false, true})); }},
        FilterCase{"twoClasses", "--classes tendal,miudos",
                   [](W w) { EXPECT_EQ(classes(w), (std::array{true, false, true, false})); }},
        FilterCase{"baseDateLeavesBlockedProductionOut", "--base-date 2026-11-30",
                   [](W w) {
                       EXPECT_TRUE(w.dataBase);
                       EXPECT_EQ(w.filtros.dataBase, text::toDays(QDate(2026, 11, 30)));
                       // No --blocked was given: the 1 comes from the base date alone, against the
                       // 0 of a window left as it opens.
                       EXPECT_EQ(w.filtros.producaoBloqueada, 1);
                   }},
        FilterCase{"blockedChosenOverTheBaseDate", "--base-date 2026-11-30 --blocked only",
                   [](W w) { EXPECT_EQ(w.filtros.producaoBloqueada, 2); }},
        FilterCase{"periodsAgeAndAvailability",
                   "--production 2026-10-01 2026-10-31 --packing 2026-10-05 2026-11-02 --age 5 45 --available-only",
                   [](W w) {
                       EXPECT_TRUE(w.filtros.periodo);
                                              EXPECT_EQ(w.filtros.dataInicial, text::toDays(QDate(2026, 10, 1)));
                       EXPECT_EQ(w.filtros.dataFinal, text::toDays(QDate(2026, 10, 31)));
                       EXPECT_TRUE(w.filtros.dataEmbalagem);
                       EXPECT_EQ(w.filtros.embalagemInicio, text::toDays(QDate(2026, 10, 5)));
                       EXPECT_EQ(w.filtros.embalagemFim, text::toDays(QDate(2026, 11, 2)));
                       EXPECT_EQ(w.filtros.diasEstoqueIni, "5");
                       EXPECT_EQ(w.filtros.diasEstoqueFim, "45");
                       EXPECT_TRUE(w.filtros.somenteDisponivel);
                   }},
        FilterCase{"analyticSplitByDescription", "--grouping 9 --analytic --split-addressed --order description",
                   [](W w) {
                       EXPECT_EQ(w.filtros.quebra, 9);
                       // --analytic gives 0, where the default checked in the first row is 1.
                       EXPECT_EQ(w.filtros.tipoRelatorio, 0);
                       EXPECT_EQ(w.filtros.ordenacao, 1);
                                              EXPECT_TRUE(w.filtros.agruparEnderecadas);
                       EXPECT_FALSE(addressPanelShown(w));
                   }},
        FilterCase{"positionsInAChamberThatHasThem", "--chamber 5 --grouping 14 --street 4 --column 3 --level 2 --apt 1",
                   [](W w) {
                       EXPECT_TRUE(addressPanelShown(w));
                       // Chamber 5 has positions and chamber 6, in the next row, has not. Both use
                       // grouping 14, so the chamber alone makes this flag differ.
                       EXPECT_TRUE(w.filtros.estruturaEnderecoVisivel);
                                              EXPECT_EQ(w.filtros.camaraRua, "4");
                       EXPECT_EQ(w.filtros.camaraColuna, "3");
                       EXPECT_EQ(w.filtros.camaraNivel, "2");
                       EXPECT_EQ(w.filtros.camaraApto, "1");
                       EXPECT_EQ(w.filtros.endereco, "0");
                   }},
        FilterCase{"addressCodeInAChamberWithout", "--chamber 6 --grouping 14 --address 4401",
                   [](W w) {
                       EXPECT_FALSE(w.filtros.estruturaEnderecoVisivel);
                       EXPECT_EQ(w.filtros.endereco, "4401");
                       EXPECT_EQ(w.descricoes.endereco, "Rua 4 Coluna 4");
                       // The id is looked up from the code: 4401 was typed, and 900 is the key of
                       // the row seeded in SetUp.
                       EXPECT_EQ(w.filtros.V_Id_EnderecoAlmoxarifado, "900");
                       EXPECT_FALSE(w.filtros.agruparEnderecadas);
                   }}),
    [](const auto &p) { return std::string(p.param.name); });

// A code the window refuses is told in the window's words, and stays as typed.
TEST_F(BatchFiltersTest, RefusedCodeIsTold)
{
    const StockRequest request = build("--warehouse 99");
    EXPECT_EQ(messages, QStringList{"Almoxarifado não localizado!"});
    // The refused warehouse keeps its text, unlike a refused product, which goes back to "0" in
    // the next test.
    EXPECT_EQ(request.filtros.almoxarifado, "99");
}

// Every refused field is told, each in its words, before the run is given up; the product
// and the mix are left as the window leaves them.
TEST_F(BatchFiltersTest, EveryRefusedFieldIsTold)
{
    const StockRequest request = build("--line 101 --product 9999 --mix 8 --grouping 14 --chamber 6 --address 77");
    EXPECT_EQ(messages, (QStringList{"Produto não encontrado para esta linha ou não cadastrado no sistema!",
                                     "Mix de Produto não encontrado ou não cadastrado no sistema!",
                                     "Endereço inválido ou não cadastrado."}));
    EXPECT_EQ(request.filtros.produto, "0");
    EXPECT_TRUE(request.mix.isEmpty());
    EXPECT_EQ(request.filtros.V_Id_EnderecoAlmoxarifado, "0");

    // The window tells the same messages in the same order, and is left the same way.
    QString error;
    vorna::cli::Asked asked = vorna::cli::Asked::Run;
    // Parsed directly because another build() would append the same three messages again and spoil
    // the comparison below.
    const auto options = cli::parseBatchOptions(
        batchArgs("--line 101 --product 9999 --mix 8 --grouping 14 --chamber 6 --address 77"), &error, &asked);
    ASSERT_TRUE(options);
    RecordingDialogs dialogs;
    open();
    user::fill(*window, *options);
    QStringList told;
    for (const RecordedMessage &m : dialogs.messages)
        told << m.text;
    // Compares the order as well as the words, so the window's checks must run in the builder's
    // sequence: product, mix, address.
    EXPECT_EQ(told, messages);
    expectSameRequest(window->pedido(), request);
}

// The warehouse typed after the company stays: the company's default warehouse comes when
// the company is left, not later.
TEST_F(BatchFiltersTest, WarehouseAfterTheCompanyKeepsItsValue)
{
    // Warehouse 0 means all and differs from the company's default. If the default were applied
    // after the warehouse, the 0 would be overwritten and the test would fail.
    const StockRequest request = build("--company 1 --warehouse 0");
    EXPECT_EQ(request.filtros.almoxarifado, "0");
    EXPECT_EQ(request.descricoes.almoxarifado, "<Todos>");
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
