// The report run of the stock report: the checks of a request, the IN-list rows and flags it
// becomes, the grouping's main query opened and its report built over it.
#include "est03/stock/StockRun.h"

#include "est03/shell/LibraryState.h"
#include "est03/shell/Translations.h"
#include "est03/shell/UVorna.h"
#include "est03/stock/StockGroupings.h"
#include "est03/stock/StockQueries.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/report/Report.h"
#include "platform/report/query/QueryCursor.h"
#include "platform/text/ConversionError.h"
#include "platform/text/Formats.h"

#include <QCoreApplication>
#include <cmath>

namespace vorna::est03::stock {

namespace {

// The slaughter-lot, SIF, movement-species and product-mix lists: their IN-list keys.
constexpr int kChaveLote = 1;
constexpr int kChaveSif = 2;
constexpr int kChaveEspecie = 3;
constexpr int kChaveMix = 4;

// message is the lookup key for the catalogue; a text without a translation is shown as written.
StockRefusal refusal(const char *message, StockRefusal::Icon icon = StockRefusal::Icon::Warning,
                     StockField field = StockField::None)
{
    // The messages are marked for the catalogue where they are written (context StockRun).
    return {QCoreApplication::translate("StockRun", message), icon, field};
}

// A date of 0 counts as not filled in. 45000 to 45000 is a valid period, while 45000 to 44999 is
// not.
bool periodoInvalido(text::Days inicio, text::Days fim)
{
    return inicio == 0 || fim == 0 || fim < inicio;
}

} // namespace

StockRun::StockRun()
    : StockRun(shell::libraryDatabases(), shell::libraryDatabaseName())
{
}

// The place and the queries get the same list and name, so the IN-list rows written through
// m_place land in the database that the main query reads.
StockRun::StockRun(db::DatabaseList &databases, const QString &databaseName)
    : m_place{&databases, databaseName}
    , m_queries(std::make_unique<StockQueries>(databases, databaseName))
{
}

StockRun::~StockRun()
{
    // The report's cursors read the queries: it goes first, then the snapshot they read.
    m_report.reset();
    m_snapshot.reset();
}

// Until abreVariante has chosen a grouping, it is looked up from the filters of the request held.
const StockGrouping &StockRun::grouping() const
{
    return m_grouping ? *m_grouping : stockGrouping(m_request.filtros.quebra);
}

report::Report &StockRun::report()
{
    // Also the case after a run refused for having no data: abreVariante drops the old report
    // before it opens the query.
    if (!m_report)
        throw db::DbError(QStringLiteral("The stock report has not been prepared"));
    return *m_report;
}

QString StockRun::title()
{
    // The grouping's own title for the report type wins. Without one the title comes from the
    // layout's lblTitulo, and report() throws if nothing has been prepared.
    const QString own = grouping().titleFor(m_request.filtros.tipoRelatorio);
    return own.isEmpty() ? report().element<report::Label>(QStringLiteral("lblTitulo")).text() : own;
}

text::Days StockRun::stockMoment()
{
    // Without a base date the server's clock is read anew at each call, so two calls can give
    // different moments.
    return m_request.dataBase ? m_request.filtros.dataBase : shell::DataHoraServidor(m_place);
}

db::Query &StockRun::mainQuery()
{
    // m_principal is set before the test for no data, so after such a refusal the query can still
    // be read although report() throws.
    if (!m_principal)
        throw db::DbError(QStringLiteral("The stock report has not been prepared"));
    return *m_principal;
}

void StockRun::releaseReadSnapshot()
{
    // Does nothing when no snapshot is held, so it may be called more than once.
    m_snapshot.reset();
}

// Stops at the first refusal, in the order written. It also fills in the final stock age and the
// line's key; prepare sets neither, so a request that has not been through here goes on with
// whatever those two fields held.
std::optional<StockRefusal> StockRun::check(StockRequest &request)
{
    StockFilters &f = request.filtros;
    if (request.mixProduto && request.mix.isEmpty())
        return refusal(QT_TRANSLATE_NOOP("StockRun", "ATENÇÃO! É necessário informar o Mix de Produto. Por favor verifique."));
    // With a production period the final age is replaced by the whole days since its start. Both
    // moments are truncated before subtracting: a start of 45000.75 and a clock of 45010.25 give
    // 45010 - 45000 = 10, where the plain difference of 9.5 would be cut to 9. The period itself
    // is tested only further down, so a refused request may already carry the new age.
    if (f.periodo) {
        const double dias = std::trunc(shell::DataHoraServidor(m_place)) - std::trunc(f.dataInicial);
        f.diasEstoqueFim = QString::number(qint64(dias));
    }
    // Such a grouping needs tendal ticked and the other three product kinds unticked; tendal
    // together with any of them is refused.
    if (stockGrouping(f.quebra).tendalOnly && !(f.tendal && !f.desossa && !f.miudos && !f.subProduto))
        return refusal(QT_TRANSLATE_NOOP("StockRun", "ATENÇÃO! A quebra por Classificação Abate só é possível para produtos do tipo Tendal."));
    const QString linha = f.linha.trimmed();
    // Cleared first, so that a request used again without a line does not keep the key of the
    // previous one.
    f.v_sequencialLinha = 0;
    if (!linha.isEmpty() && linha != QLatin1String("0")) {
        // A line that is not found reads as null, which is no real: the conversion error.
        const QVariant sequencial = shell::BuscaCampo(QStringLiteral("VORNA_VEN.LINHA"),
                                                      QStringLiteral("SEQUENCIAL_LINHA"),
                                                      QStringLiteral("CODIGO_LINHA"), QString(), f.linha, m_place);
        f.v_sequencialLinha = text::strToFloat(sequencial.isNull() ? QString() : sequencial.toString());
    }

    // The production and packing periods.
    if (f.periodo && periodoInvalido(f.dataInicial, f.dataFinal))
        return refusal(QT_TRANSLATE_NOOP("StockRun", "Período de Produção inválido!"), StockRefusal::Icon::Error, StockField::DT_Inicial);
    // Each period is tested only when its filter is on; dates left in an unused one do not matter.
    if (f.dataEmbalagem && periodoInvalido(f.embalagemInicio, f.embalagemFim))
        return refusal(QT_TRANSLATE_NOOP("StockRun", "Período de Embalagem inválido!"), StockRefusal::Icon::Error, StockField::DT_EmbalagemInicio);

    // The stock-age range.
    const QString inicial = f.diasEstoqueIni.trimmed();
    const QString final = f.diasEstoqueFim.trimmed();
    if (inicial.isEmpty())
        return refusal(QT_TRANSLATE_NOOP("StockRun", "ATENÇÃO! É necessário informar a quantidade de Dias Estoque Inicial. Por favor verifique."),
                       StockRefusal::Icon::Warning, StockField::EdtDiasEstoqueIni);
    if (final.isEmpty())
        return refusal(QT_TRANSLATE_NOOP("StockRun", "ATENÇÃO! É necessário informar a quantidade de Dias Estoque Final. Por favor verifique."),
                       StockRefusal::Icon::Warning, StockField::EdtDiasEstoqueFim);
    // Compared as numbers: 9 to 10 passes, although as text "10" sorts before "9". Equal ends pass
    // too. A text that is no number leaves check as a conversion error and not as a refusal.
    if (text::strToFloat(final) < text::strToFloat(inicial))
        return refusal(QT_TRANSLATE_NOOP("StockRun", "ATENÇÃO! A quantidade de Dias Estoque Final não pode ser menor que a quantidade de Dias "
                       "Estoque Inicial. Por favor verifique."),
                       StockRefusal::Icon::Warning, StockField::EdtDiasEstoqueFim);
    return std::nullopt;
}

// Resets what an earlier run left, writes the IN-list rows, and opens the main query last, because
// the opening depends on the flags and rows made before it. The corrections and header texts go
// into the caller's request as well as into the copy kept here.
std::optional<StockRefusal> StockRun::prepare(StockRequest &request)
{
    m_logotipo.reset();
    // Forgetting the user makes usuario() ask the database again for this run.
    m_usuario.reset();
    StockFilters &f = request.filtros;
    f.vUtilizaFiltroLote = f.vUtilizaFiltroSIF = f.vUtilizaFiltroEspecieMovimento = 0;
    f.vUtilizaFiltroMixProduto = f.vUtilizaFiltroDataBase = 0;
    // All four keys are emptied, including those of lists not used this time, so no row of an
    // earlier run remains. A further list needs its key in this loop.
    for (int chave : {kChaveLote, kChaveSif, kChaveEspecie, kChaveMix})
        shell::LimpaClausulaIn(chave, m_place);
    request.cabecalhoSIF.clear();
    request.cabecalhoEspecieMovimento.clear();
    request.cabecalhoMixProduto.clear();
    // The lot list has no header text in the request; its caption goes into this local and is
    // dropped.
    QString semCabecalho;
    insereLista(request.lotes, kChaveLote, true, f.vUtilizaFiltroLote, semCabecalho);
    insereLista(request.sif, kChaveSif, true, f.vUtilizaFiltroSIF, request.cabecalhoSIF);
    // Species are stored as text, while lots and SIF codes must read as numbers.
    insereLista(request.especies, kChaveEspecie, false, f.vUtilizaFiltroEspecieMovimento,
                request.cabecalhoEspecieMovimento);
    if (request.mixProduto)
        insereMix(request);
    if (request.dataBase)
        if (auto refused = validaDataBase(request))
            return refused;
    // The request is kept only once the base date has passed; a refusal above leaves the previous
    // request, query and report in place.
    m_request = request;
    return abreVariante();
}

// A value per non-blank line under the key; a line that cannot be read or written is told
// and skipped.
void StockRun::insereLista(const QString &texto, int chave, bool numerico, double &filtro, QString &cabecalho)
{
    // The flag is left as prepare set it, at 0, so a blank list does not filter.
    if (texto.trimmed().isEmpty()) {
        cabecalho = QCoreApplication::translate("StockRun", "<Todos>");
        return;
    }
    // Lines "12", "abc", a blank one and "15" in a numeric list give rows for 12 and 15, a warning
    // for "abc" and the header "12, 15".
    for (const QString &linha : texto.split(QLatin1Char('\n'))) {
        if (linha.trimmed().isEmpty())
            continue;
        // Set before the line is tried: a list whose lines all fail still counts as in use, with
        // no row under its key.
        filtro = 1;
        bool inserida = false;
        try {
            shell::InsereClausulaIn(chave, numerico ? QVariant(text::strToFloat(linha.trimmed())) : QVariant(linha),
                                    m_place);
            // Reached only if both the reading and the writing succeeded. The two exceptions
            // caught below cost just this line; any other one ends the run.
            inserida = true;
        } catch (const text::ConversionError &) {
        } catch (const db::DbError &) {
        }
        if (!inserida) {
            // onWarning is optional; without it the line is skipped silently.
            if (onWarning)
                onWarning(QCoreApplication::translate("StockRun", "Campo Inválido: %1").arg(linha));
            continue;
        }
        if (!cabecalho.isEmpty())
            cabecalho += QStringLiteral(", ");
        cabecalho += linha.trimmed();
    }
}

// The products of the chosen mix under key 4, in the order the database returns them.
void StockRun::insereMix(StockRequest &request)
{
    request.filtros.vUtilizaFiltroMixProduto = 1;
    // Mix 0 makes the second half of the WHERE true, so the items of every mix are taken. check
    // refuses an empty mix, so this serves a request that comes here without it. It precedes the
    // header text, which then starts with "0 - ".
    if (request.mix.isEmpty())
        request.mix = QStringLiteral("0");
    request.cabecalhoMixProduto = request.mix + QStringLiteral(" - ") + request.mixDescricao;
    shell::LibraryQuery itens(m_place);
    itens.setSql({QStringLiteral("SELECT SEQUENCIAL_PRODUTO"),
                  QStringLiteral("  FROM VORNA_VEN.PRODUTO_MIX_ITEM"),
                  QStringLiteral(" WHERE (ID_PRODUTO_MIX = :ID_PRODUTO_MIX OR :ID_PRODUTO_MIX = 0)")});
    itens.paramByName(QStringLiteral("ID_PRODUTO_MIX")).setAsFloat(text::strToFloat(request.mix));
    itens.open();
    // No error is caught here, unlike in insereLista: a product that cannot be written ends
    // prepare.
    for (itens.first(); !itens.eof(); itens.next())
        shell::InsereClausulaIn(kChaveMix, itens.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat(), m_place);
}

// A past position needs every shipped or cancelled label's departure date: refuse the base
// date while a recent one lacks it.
std::optional<StockRefusal> StockRun::validaDataBase(StockRequest &request)
{
    StockFilters &f = request.filtros;
    // Set before the test, so a refused request still carries the flag until the next prepare
    // clears it.
    f.vUtilizaFiltroDataBase = 1;
    if (f.almoxarifado.trimmed().isEmpty())
        f.almoxarifado = QStringLiteral("0");
    double almoxarifado = 0;
    // A warehouse that is no number becomes "0" in the request too, so this check and the main
    // query's filters agree on covering every warehouse.
    if (!text::tryStrToFloat(f.almoxarifado, &almoxarifado)) {
        almoxarifado = 0;
        f.almoxarifado = QStringLiteral("0");
    }
    shell::LibraryQuery pendentes(m_place);
    // Null flags count as 0, so either a shipped or a cancelled mark is enough. Only labels
    // produced within 100 days of the database's clock can block the date, and the inner join
    // passes over those whose warehouse has no row.
    pendentes.setSql({QStringLiteral("SELECT L.ID_LOTE_ENTRADA"),
                      QStringLiteral("  FROM VORNA_PCP.LOTE_ENTRADA L"),
                      QStringLiteral("  JOIN VORNA_MAT.ALMOXARIFADO A"),
                      QStringLiteral("    ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO"),
                      QStringLiteral(" WHERE NVL(L.EXPEDIDO,0)+NVL(L.CANCELADO,0) > 0"),
                      QStringLiteral("   AND L.DATA_MOVIMENTACAO_SAIDA IS NULL"),
                      QStringLiteral("   AND L.DATA_PRODUCAO >= SYSDATE-100"),
                      QStringLiteral("   AND (A.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"),
                      QStringLiteral("        OR :CODIGO_ALMOXARIFADO = 0)")});
    pendentes.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setAsFloat(almoxarifado);
    pendentes.open();
    if (!pendentes.isEmpty())
        return refusal(QT_TRANSLATE_NOOP("StockRun", "OPERAÇÃO NÃO PERMITIDA!  Não é possivel utilizar a opção de Filtro por Data Base existem "
                       "etiquetas expedidas ou canceladas sem registro no campo data movimentação saída"));
    return std::nullopt;
}

// The grouping's main query opened on the filter state, and its report built over it.
std::optional<StockRefusal> StockRun::abreVariante()
{
    const StockGrouping &grupo = stockGrouping(m_request.filtros.quebra);
    m_grouping = &grupo;
    m_queries->filters = m_request.filtros;
    // The old report goes before its query is reopened, because its cursors read that query; the
    // snapshot follows it.
    m_report.reset();
    m_principal = nullptr;
    m_snapshot.reset();
    // Taken before the main query opens, so that the main rows are read under it as well.
    if (m_snapshotFromMain)
        m_snapshot = std::make_unique<db::ReadSnapshot>(m_queries->database());
    const QString principal = QLatin1String(grupo.mainQuery);
    // openSynthetic binds the common parameters before opening; the chamber-address query is
    // opened without that step and relies on its handler alone.
    db::Query &consulta = grupo.chamberAddress ? m_queries->openAnalytic(principal) : m_queries->openSynthetic(principal);
    m_principal = &consulta;
    // A grouping without a message goes on even when the query is empty, and its report is built
    // over no rows.
    if (grupo.noData.message && consulta.isEmpty())
        return refusal(grupo.noData.message,
                       grupo.noData.information ? StockRefusal::Icon::Information : StockRefusal::Icon::Warning);

    // Built in a local and moved into m_report at the very end: if a step throws, report() keeps
    // refusing and no half-wired report is handed out.
    auto relatorio = std::make_unique<report::Report>(grupo.layoutPath(m_request.filtros.tipoRelatorio),
                                                      shell::layoutText);
    relatorio->formats = shell::libraryFormats();
    // "Estoque em" and "Emissão" read the database's clock, which the rows' ages count from.
    relatorio->clock = [place = m_place] { return shell::DataHoraServidor(place); };
    relatorio->setPipeline(relatorio->body().pipeline, std::make_unique<report::QueryCursor>(consulta));
    // A grouping may lack either list. The box queries are only attached here and not opened,
    // since their rows depend on the master row current at that time.
    for (const BoxList &lista : {grupo.analytic, grupo.addressed}) {
        if (!lista)
            continue;
        relatorio->setPipeline(
            relatorio->element<report::SubReport>(QLatin1String(lista.element)).child().pipeline,
            std::make_unique<report::QueryCursor>(m_queries->query(QLatin1String(lista.query))));
    }
    ligaHandlers(*relatorio);
    // A PDF file's bookmarks: one per group of the outermost break. Its title and subject
    // are the header's, filled in by its hook.
    if (!relatorio->body().groups.empty())
        relatorio->body().groups.front()->outline = true;
    relatorio->documentInfo().author = usuario();
    relatorio->documentInfo().creator = QStringLiteral("EST03");
    report::holdReadSnapshot(*relatorio, m_queries->database());
    m_report = std::move(relatorio);
    return std::nullopt;
}

QString StockRun::usuario()
{
    // Asked once and then kept until the next prepare.
    if (!m_usuario)
        m_usuario = shell::UsuarioBanco(m_place);
    return *m_usuario;
}

} // namespace vorna::est03::stock
