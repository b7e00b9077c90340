/*
 * Builds the report's request by replaying on plain data what the window does as its fields are
 * filled and left. One Builder holds the request and a little window state, and requestFromOptions
 * runs its steps in a fixed order, since later steps look things up by codes that earlier ones
 * settled. A code that is not found does not stop the build: its message goes to the caller's
 * callback, the field takes the state the window would leave it in, and the work goes on.
 */
#include "cli/batch/BatchRequest.h"

#include "cli/batch/BatchOptions.h"
#include "est03/stock/StockGroupings.h"
#include "est03/stock/StockLookups.h"
#include "platform/text/DateTime.h"
#include "platform/text/Formats.h"

#include <QCoreApplication>

#include <array>

namespace vorna::cli {

namespace {

using namespace est03::stock;

// The window's fields as the builder fills them, with the few states of the window the
// request does not carry (the address panel shown, the chamber it was prepared for).
class Builder
{
public:
    // Keeps references to both arguments, so they must outlive the builder.
    Builder(const est03::shell::DatabasePlace &at, const std::function<void(const QString &)> &refused)
        : m_at(at)
        , m_refused(refused)
    {
        // These texts stand for every filter no option touches. They are translated at this
        // moment, so the run's language has to be installed before the builder is made.
        StockDescriptions &d = r.descricoes;
        d.empresa = QCoreApplication::translate("F_REstoqueGeral", "<Todas>");
        d.almoxarifado = QCoreApplication::translate("F_REstoqueGeral", "<Todos>");
        d.linha = QCoreApplication::translate("F_REstoqueGeral", "<Todas>");
        d.camara = QCoreApplication::translate("F_REstoqueGeral", "<Todas>");
        d.contrato = QCoreApplication::translate("F_REstoqueGeral", "<Todos>");
        d.conservacao = QCoreApplication::translate("F_REstoqueGeral", "<Todos>");
        d.produto = QCoreApplication::translate("F_REstoqueGeral", "<Todos>");
        d.endereco = QCoreApplication::translate("F_REstoqueGeral", "<Todos>");
    }

    // FormShow: the address panel of the first grouping, the default warehouse of the
    // session's company, the addressed-labels box.
    void startUp()
    {
        // The panel comes first because it records whether it is shown, which reportTypeClick
        // reads. The default warehouse is looked up even when no option is given, so a refusal can
        // be reported already here.
        addressPanel(stockGrouping(f.quebra).chamberAddress);
        defaultWarehouse(f.empresa);
        reportTypeClick();
    }

    // The order matters: the company before the warehouse, which is looked up within it, and the
    // line and conservation type before the product, whose lookup is narrowed by both.
    void codes(const BatchOptions &o)
    {
        if (o.company) {
            f.empresa = *o.company;
            describe(CodeField::Empresa, f.empresa, r.descricoes.empresa);
            // A new company brings its own default warehouse. --warehouse, handled next, replaces
            // it, so --company 2 alone ends with the default of company 2.
            defaultWarehouse(f.empresa);
        }
        if (o.warehouse) {
            f.almoxarifado = o.warehouse->isEmpty() ? QStringLiteral("0") : *o.warehouse;
            validateWarehouse(text::strToInt32(f.empresa), f.almoxarifado);
        }
        // The assignment yields the field itself, so describe receives f.linha by reference and
        // can write the adjusted code back into the filter. The calls below rely on the same
        // thing.
        if (o.line)
            describe(CodeField::Linha, f.linha = *o.line, r.descricoes.linha);
        if (o.chamber) {
            describe(CodeField::Camara, f.camara = *o.chamber, r.descricoes.camara);
            if (stockGrouping(f.quebra).chamberAddress)
                addressPanel(true);
        }
        if (o.contract)
            describe(CodeField::Contrato, f.contrato = *o.contract, r.descricoes.contrato);
        if (o.conservation)
            describe(CodeField::Conservacao, f.conservacao = *o.conservation, r.descricoes.conservacao);
        if (o.product)
            product(*o.product);
        if (o.mix) {
            // Ticking the box opens the field emptied.
            r.mixProduto = true;
            r.mix.clear();
            r.mixDescricao.clear();
            r.mix = *o.mix;
            mix();
        }
    }

    void lists(const BatchOptions &o)
    {
        // The request holds a list as one text with an entry per line: 12,34 becomes "12", a line
        // feed, "34". An empty list leaves the field as it was.
        if (!o.sif.isEmpty())
            r.sif = o.sif.join('\n');
        if (!o.species.isEmpty())
            r.especies = o.species.join('\n');
        if (!o.lots.isEmpty())
            r.lotes = o.lots.join('\n');
        if (!o.classes)
            return;
        // Ticked ones first; unticking the last ticked class ticks the next one.
        const std::array<bool *, 4> boxes = {&f.tendal, &f.desossa, &f.miudos, &f.subProduto};
        for (std::size_t c = 0; c < boxes.size(); ++c)
            if ((*o.classes)[c])
                *boxes[c] = true;
        for (std::size_t c = 0; c < boxes.size(); ++c) {
            if ((*o.classes)[c])
                continue;
            *boxes[c] = false;
            // If all four boxes start ticked and none is wanted, the boxes go off in turn until
            // the last one, at c = 3, leaves nothing ticked; (3 + 1) % 4 = 0 then ticks tendal
            // again. The selection therefore never ends empty.
            if (!f.tendal && !f.desossa && !f.miudos && !f.subProduto)
                *boxes[(c + 1) % boxes.size()] = true;
        }
    }

    void datesAndAge(const BatchOptions &o)
    {
        if (o.baseDate) {
            r.dataBase = true;
            // Must stay ahead of the --blocked step below, which overwrites this value when the
            // user gave one.
            f.producaoBloqueada = 1; // "Não Listar"
            f.dataBase = text::toDays(*o.baseDate);
        }
        if (o.production) {
            f.periodo = true;
            f.dataInicial = text::toDays(o.production->first);
            f.dataFinal = text::toDays(o.production->second);
        }
        if (o.age) {
            // Each end is treated alone, so an empty first age with 30 as the last gives 0 to 30.
            f.diasEstoqueIni = o.age->first.isEmpty() ? QStringLiteral("0") : o.age->first;
            f.diasEstoqueFim = o.age->second.isEmpty() ? QStringLiteral("0") : o.age->second;
        }
        if (o.packing) {
            f.dataEmbalagem = true;
            f.embalagemInicio = text::toDays(o.packing->first);
            f.embalagemFim = text::toDays(o.packing->second);
        }
        if (o.availableOnly)
            f.somenteDisponivel = true;
        if (o.blocked) {
            f.producaoBloqueada = *o.blocked;
            reportTypeClick();
        }
    }

    void reportChoice(const BatchOptions &o)
    {
        // The grouping before the report type: the address panel it shows decides whether
        // addressed labels can be grouped apart.
        f.quebra = o.grouping;
        // Runs again now that both the grouping and the chamber are final. It can reset the
        // address and clear the position parts, so those are written only after it.
        addressPanel(stockGrouping(f.quebra).chamberAddress);
        f.tipoRelatorio = o.reportType;
        reportTypeClick();
        f.ordenacao = o.order;
        // Set after the last reportTypeClick, which could only clear it. The command line's own
        // checks have already refused the combinations that call would have cleared.
        if (o.splitAddressed)
            f.agruparEnderecadas = true;
        if (o.address)
            address(*o.address);
        // Each pair carries a pointer to the field, so the assignment reaches the filters although
        // the pair is a copy. Parts that were not given keep what the panel left.
        for (auto [part, text] : {std::pair{&f.camaraRua, o.street}, std::pair{&f.camaraColuna, o.column},
                                  std::pair{&f.camaraNivel, o.level}, std::pair{&f.camaraApto, o.apt}})
            if (text)
                *part = *text;
    }

    StockRequest r;

private:
    // The window's own messages, in the language of the run.
    void refuse(const char *context, const char *message) { m_refused(QCoreApplication::translate(context, message)); }

    void describe(CodeField field, QString &code, QString &description)
    {
        // The code is first brought to the form it has once the field is left, then described in
        // that form, so the code and its description in the request agree.
        code = codeAsLeft(field, code);
        description = describeCode(field, code, m_at);
    }

    // AlmoxarifadoPadrao: the company's default warehouse, checked.
    void defaultWarehouse(const QString &empresa)
    {
        f.almoxarifado = QString::number(almoxarifadoPadrao(empresa, m_at));
        validateWarehouse(text::strToInt32(empresa), f.almoxarifado);
    }

    // ValidaAlmoxarifado.
    void validateWarehouse(int empresa, const QString &codigo)
    {
        // Spaces around the zero are ignored, and no lookup is made for it.
        if (codigo.trimmed() == QLatin1String("0")) {
            r.descricoes.almoxarifado = QCoreApplication::translate("F_REstoqueGeral", "<Todos>");
            return;
        }
        const std::optional<FoundWarehouse> found = almoxarifado(empresa, codigo, m_at);
        // Only the description is emptied; the code stays in the filter, unlike an unknown
        // product, which falls back to 0.
        if (!found) {
            refuse("StockWindow", QT_TRANSLATE_NOOP("StockWindow", "Almoxarifado não localizado!"));
            r.descricoes.almoxarifado.clear();
            return;
        }
        r.descricoes.almoxarifado = found->descricao;
        // The callers pass f.almoxarifado itself as codigo, so this assignment changes the
        // parameter too and has to come after its last use.
        f.almoxarifado = found->codigo;
    }

    // EdtProdutoExit.
    void product(const QString &typed)
    {
        f.produto = typed.isEmpty() ? QStringLiteral("0") : typed;
        if (f.produto == QLatin1String("0")) {
            r.descricoes.produto = QCoreApplication::translate("F_REstoqueGeral", "<Todos>");
            return;
        }
        // The product must exist within the line and conservation type already chosen, so a valid
        // code can be refused because of those two.
        const std::optional<QString> found = produto(f.produto, f.linha, f.conservacao, m_at);
        if (found) {
            r.descricoes.produto = *found;
            return;
        }
        refuse("FilterLookups", QT_TRANSLATE_NOOP("FilterLookups", "Produto não encontrado para esta linha ou não cadastrado no sistema!"));
        // Falls back to all products. The description still holds the "all" text from the
        // constructor, so the two agree.
        f.produto = QStringLiteral("0");
    }

    // edtMixProdutoExit, the box ticked.
    void mix()
    {
        if (r.mix.isEmpty()) {
            r.mixDescricao.clear();
            return;
        }
        const std::optional<QString> found = mixProduto(r.mix, m_at);
        if (found) {
            r.mixDescricao = *found;
            return;
        }
        refuse("FilterLookups", QT_TRANSLATE_NOOP("FilterLookups", "Mix de Produto não encontrado ou não cadastrado no sistema!"));
        // Only the code and its description are emptied; the box stays ticked in the request.
        r.mix.clear();
        r.mixDescricao.clear();
    }

    void allAddresses()
    {
        f.endereco = QStringLiteral("0");
        r.descricoes.endereco = QCoreApplication::translate("F_REstoqueGeral", "<Todos>");
    }

    // AtualizaPainelEndereco: a chamber with positions is filtered by position, any other by
    // an address code.
    void addressPanel(bool show)
    {
        m_addressPanel = show;
        if (show) {
            double camara = 0;
            // A chamber text that is not a number is looked up as chamber 0.
            if (!text::tryStrToFloat(f.camara, &camara))
                camara = 0;
            if (camaraEnderecada(camara, m_at)) {
                f.estruturaEnderecoVisivel = true;
                allAddresses();
            } else {
                // An address belongs to one chamber: moving from chamber 11 to 12 resets it, while
                // preparing the panel again for 12 keeps it. The position parts are emptied in
                // either case, as this kind of chamber has none.
                if (f.camara != m_preparedChamber)
                    allAddresses();
                f.estruturaEnderecoVisivel = false;
                for (QString *part : {&f.camaraRua, &f.camaraColuna, &f.camaraNivel, &f.camaraApto})
                    part->clear();
            }
            m_preparedChamber = f.camara;
        } else {
            allAddresses();
        }
        reportTypeClick();
    }

    // rgTipoRelatorioClick: addressed labels are grouped apart only in the analytic report
    // outside the chamber-and-address grouping.
    void reportTypeClick()
    {
        // Only ever clears the box, so calling it more than once does no harm. It relies on
        // m_addressPanel being up to date.
        if (!(f.tipoRelatorio == 0 && !m_addressPanel))
            f.agruparEnderecadas = false;
    }

    // Edt_EnderecoExit.
    void address(const QString &typed)
    {
        const int codigo = integerOr0(typed);
        if (codigo == 0) {
            allAddresses();
            return;
        }
        f.endereco = typed;
        // The same address code is searched within the current chamber and warehouse, so both must
        // be settled before this runs.
        const std::optional<FoundAddress> found =
            endereco(codigo, integerOr0(f.camara), integerOr0(f.almoxarifado), m_at);
        if (found) {
            f.V_Id_EnderecoAlmoxarifado = found->id;
            r.descricoes.endereco = found->descricao;
            return;
        }
        refuse("FilterLookups", QT_TRANSLATE_NOOP("FilterLookups", "Endereço inválido ou não cadastrado."));
        // The typed code stays in f.endereco; the id goes to "0" and the description is emptied.
        f.V_Id_EnderecoAlmoxarifado = QStringLiteral("0");
        r.descricoes.endereco.clear();
    }

    // A shorthand for the filters inside r, bound when the builder is made; r is declared earlier
    // and so already exists. A copied Builder would still write into the first one's request.
    StockFilters &f = r.filtros;
    const est03::shell::DatabasePlace &m_at;
    const std::function<void(const QString &)> &m_refused;
    bool m_addressPanel = false;
    // Empty until the panel is first shown, so the first preparation for a chamber without
    // positions resets the address unless the chamber text is empty too.
    QString m_preparedChamber;
};

} // namespace

// The callback may be called several times, before this returns, and must hold a function, since
// calling an empty one throws. The options are expected to have passed parseBatchOptions, whose
// checks between options are not repeated here.
est03::stock::StockRequest requestFromOptions(const BatchOptions &options, const est03::shell::DatabasePlace &at,
                                              const std::function<void(const QString &message)> &refused)
{
    Builder b(at, refused);
    b.startUp();
    b.codes(options);
    b.lists(options);
    b.datesAndAge(options);
    // Last, because the address panel and the address lookup use the chamber and warehouse that
    // codes settled.
    b.reportChoice(options);
    return b.r;
}

} // namespace vorna::cli
