#include "est03/stock/StockHandlers.h"

#include "est03/shell/ClauseMarkers.h"
#include "platform/db/Query.h"
#include "platform/text/Formats.h"

#include <functional>
#include <vector>

namespace vorna::est03::stock {

namespace {

qint64 integerOf(const QString &text)
{
    return text::strToInt(text);
}

double numberOf(const QString &text)
{
    return text::strToFloat(text);
}

const QStringList kOrderings = {QStringLiteral("P_ORDER_CODIGO"), QStringLiteral("P_ORDER_DESCRICAO")};
const QStringList kExpiryOrderings = {QStringLiteral("P_ORDER_VALIDADECOD"),
                                      QStringLiteral("P_ORDER_VALIDADEDESC")};
const QStringList kAddressParts = {QStringLiteral("RUA"), QStringLiteral("COLUNA"),
                                   QStringLiteral("NIVEL"), QStringLiteral("APTO")};

// DATA_BASE set when the base date holds a value, else null.
void bindBaseDate(db::Query &query, const StockFilters &filters)
{
    db::Param &p = query.paramByName(QStringLiteral("DATA_BASE"));
    if (filters.dataBase > 0)
        p.setAsDateTime(filters.dataBase);
    else
        p.setNull();
}

// One opening of one member: the slots of the handler table, each a small function.
class Opening
{
public:
    Opening(const StockMember &member, db::Query &query, const StockFilters &filters,
            const db::Query *masterQuery, SwitchedText *lastSwitch)
        : m(member), q(query), f(filters), master(masterQuery), last(lastSwitch)
    {
    }

    // The clause list off, then the slots in use on, as the handler table says. The
    // switching is done on the text and the result written back once, and only when it
    // differs: an analytic member reopened for the next master row usually ends with the
    // text it had, and so keeps its prepared statement. The values are bound after, in the
    // order the slots gave them.
    void run()
    {
        if (m.isAnalytic())
            bindAnalyticAlways();
        if (m.bindsBlockedProduction)
            setFloat("FILTRA_PROD_BLOQ", f.producaoBloqueada);
        company();
        line();
        contract();
        chamber();
        period();
        packing();
        warehouse();
        addressGrouping();
        lists();
        baseDate();
        conservation();
        availability();
        inStock();
        traceability();
        address();
        ordering();
        if (m.kind == MemberKind::ChamberAddress)
            bindChamberAddressAlways();

        if (!last || last->restored != restored || last->lines != q.sql()) {
            const QString current = q.sqlText();
            const QString text =
                shell::alternaClausulas(shell::alternaClausulas(current, clauseNames(m), false), restored, true);
            if (text != current)
                q.setSqlText(text);
            if (last)
                *last = {restored, q.sql()};
        }
        for (const auto &bind : bindings)
            bind(q);
    }

private:
    // Analytic members and Q_CamaraEndereco bind what their slots restore; a synthetic
    // member finds most values bound by the run.
    bool bindsSlots() const { return m.kind != MemberKind::Synthetic; }

    void on(const QString &name) { restored << name; }
    void setFloat(const char *name, double value)
    {
        bindings.push_back([name, value](db::Query &query) { query.paramByName(QLatin1String(name)).setAsFloat(value); });
    }
    void setDate(const char *name, text::Days value)
    {
        bindings.push_back([name, value](db::Query &query) { query.paramByName(QLatin1String(name)).setAsDate(value); });
    }
    void setDateTime(const char *name, text::Days value)
    {
        bindings.push_back([name, value](db::Query &query) { query.paramByName(QLatin1String(name)).setAsDateTime(value); });
    }
    void setText(const QString &name, const QString &value)
    {
        bindings.push_back([name, value](db::Query &query) { query.paramByName(name).setAsString(value); });
    }

    QString masterText(const char *field) const { return master->fieldByName(QLatin1String(field)).asString(); }
    double masterNumber(const char *field) const { return master->fieldByName(QLatin1String(field)).asFloat(); }

    void bindAnalyticAlways()
    {
        setFloat("P_SEQUENCIAL_PRODUTO", masterNumber("SEQUENCIAL_PRODUTO"));
        bindAgeAndFlags();
        if (m.tie == MasterTie::ProductionDateSif) {
            setFloat("P_QUEBRA_SIF", f.quebra == 8 ? 1 : 0);
            setText(QStringLiteral("P_CODIGO_SIF"), masterText("CODIGO_SIF"));
        }
    }

    void bindChamberAddressAlways()
    {
        setFloat("P_CODIGO_PRODUTO", numberOf(f.produto));
        bindAgeAndFlags();
        setFloat("TIPO_RELATORIO", f.tipoRelatorio);
    }

    void bindAgeAndFlags()
    {
        setFloat("P_DIA_ESTOQUE_INI", numberOf(f.diasEstoqueIni));
        setFloat("P_DIA_ESTOQUE_FIM", numberOf(f.diasEstoqueFim));
        setFloat("P_TENDAL", f.tendal);
        if (!m.tendalOnly) {
            setFloat("P_DESOSSA", f.desossa);
            setFloat("P_MIUDO", f.miudos);
            setFloat("P_SUBPRODUTO", f.subProduto);
        }
        setFloat("FILTRA_SIF", f.vUtilizaFiltroSIF);
        setFloat("FILTRA_DATA_BASE", f.vUtilizaFiltroDataBase);
        setFloat("FILTRA_PROD_BLOQ", f.producaoBloqueada);
    }

    void company()
    {
        if (integerOf(f.empresa) > 0) {
            on(QStringLiteral("P_CODIGO_EMPRESA"));
            if (bindsSlots())
                setFloat("P_CODIGO_EMPRESA", numberOf(f.empresa));
        }
    }

    void line()
    {
        if (m.tie == MasterTie::Line || m.tie == MasterTie::LineTraceability) {
            if (!masterText("SEQUENCIAL_LINHA").isEmpty()) {
                on(QStringLiteral("P_LINHA"));
                setFloat("P_LINHA", masterNumber("SEQUENCIAL_LINHA"));
            }
            return;
        }
        if (integerOf(f.linha) > 0) {
            on(QStringLiteral("P_LINHA"));
            if (bindsSlots())
                setFloat("P_LINHA", f.v_sequencialLinha);
        }
    }

    // Contract and chamber: a code of 1 or more restores the comparison, -1 the "none"
    // clause, anything else neither; an analytic member of that grouping takes the master's.
    void contract()
    {
        if (m.tie == MasterTie::Contract)
            masterSlot("ID_ORDEM_VENDA", "ID_ORDEM_VENDA", "P_CONTRATO", QStringLiteral("SEM_CONTRATO"));
        else
            codeSlot(f.contrato, "P_CONTRATO", QStringLiteral("SEM_CONTRATO"));
    }

    void chamber()
    {
        if (m.tie == MasterTie::Chamber)
            masterSlot("ID_CAMARA", "CODIGO_CAMARA", "P_CAMARA", QStringLiteral("P_SEM_CAMARA"));
        else
            codeSlot(f.camara, "P_CAMARA", QStringLiteral("P_SEM_CAMARA"));
    }

    // The master row's code when its id is there; its row of boxes without one, the "none" clause.
    void masterSlot(const char *idField, const char *codeField, const char *clause, const QString &noneClause)
    {
        if (masterText(idField).isEmpty()) {
            on(noneClause);
            return;
        }
        on(QLatin1String(clause));
        setFloat(clause, masterNumber(codeField));
    }

    void codeSlot(const QString &code, const char *clause, const QString &noneClause)
    {
        if (integerOf(code) >= 1) {
            on(QLatin1String(clause));
            if (bindsSlots())
                setFloat(clause, numberOf(code));
        } else if (integerOf(code) == -1) {
            on(noneClause);
        }
    }

    void period()
    {
        if (m.tie == MasterTie::ProductionDate || m.tie == MasterTie::ProductionDateSif) {
            on(QStringLiteral("P_DATA"));
            // The master row's production date as it stands: a "G" label's carries its time of
            // day, and the master groups by it, so the day alone would lose those boxes.
            setDateTime("P_DATA", master->fieldByName(QStringLiteral("DATA_PRODUCAO")).asDateTime());
            return;
        }
        if (f.periodo) {
            on(QStringLiteral("P_DATA"));
            if (bindsSlots()) {
                setDate("P_DATA_INICIAL", f.dataInicial);
                setDate("P_DATA_FINAL", f.dataFinal);
            }
        }
    }

    void packing()
    {
        if (f.dataEmbalagem) {
            on(QStringLiteral("P_DATA_EMBALAGEM"));
            setDate("P_DATA_EMBALAGEM_INI", f.embalagemInicio);
            setDate("P_DATA_EMBALAGEM_FIM", f.embalagemFim);
        }
    }

    // The warehouse grouping's members restrict to the master's warehouse; the typed
    // warehouse, when there is one, is bound after it.
    void warehouse()
    {
        if (m.tie == MasterTie::Warehouse && !masterText("CODIGO_ALMOXARIFADO").isEmpty()) {
            on(QStringLiteral("P_ALMOXARIFADO"));
            setFloat("P_ALMOXARIFADO", masterNumber("CODIGO_ALMOXARIFADO"));
        }
        if (integerOf(f.almoxarifado) > 0) {
            on(QStringLiteral("P_ALMOXARIFADO"));
            setFloat("P_ALMOXARIFADO", numberOf(f.almoxarifado));
        }
    }

    void addressGrouping()
    {
        if (m.groupsAddressed() && f.agruparEnderecadas)
            on(QStringLiteral("P_QUEBRA_ENDERECAMENTO"));
    }

    // The IN-list filters: the run filled their keys; the clauses read them.
    void lists()
    {
        if (m.hasLotClause() && f.vUtilizaFiltroLote > 0)
            on(QStringLiteral("P_LOTE_ABATE"));
        if (f.vUtilizaFiltroEspecieMovimento > 0)
            on(QStringLiteral("P_ESPECIE_MOVIMENTO"));
        if (f.vUtilizaFiltroMixProduto > 0)
            on(QStringLiteral("P_MIX_PRODUTO"));
    }

    void baseDate()
    {
        if (f.vUtilizaFiltroDataBase > 0) {
            on(QStringLiteral("P_DATA_BASE"));
            if (m.kind == MemberKind::ChamberAddress)
                bindings.push_back([this](db::Query &query) { bindBaseDate(query, f); });
            else if (bindsSlots())
                setDateTime("DATA_BASE", f.dataBase);
        }
    }

    void conservation()
    {
        if (integerOf(f.conservacao) > 0) {
            on(QStringLiteral("P_ID_TIPO_CONSERVACAO"));
            setFloat("P_ID_TIPO_CONSERVACAO", numberOf(f.conservacao));
        }
    }

    void availability()
    {
        if (f.somenteDisponivel)
            on(QStringLiteral("P_DISPONIVEL_VENDA"));
    }

    // Without a base date the boxes in stock are exactly those neither cancelled nor
    // shipped, which the DECODE conditions of the shared block already demand; saying it
    // plainly lets the database read its index of boxes in stock.
    void inStock()
    {
        if (f.vUtilizaFiltroDataBase != 1)
            on(QStringLiteral("EM_ESTOQUE"));
    }

    void traceability()
    {
        if (m.tie != MasterTie::LineTraceability)
            return;
        const QString code = masterText("RASTREABILIDADE_ORIGINAL");
        if (!code.isEmpty()) {
            on(QStringLiteral("P_RASTREABILIDADE"));
            setText(QStringLiteral("P_RASTREABILIDADE"), code);
        } else {
            on(QStringLiteral("SEM_RASTREABILIDADE"));
        }
    }

    void address()
    {
        if (m.kind != MemberKind::ChamberAddress)
            return;
        if (integerOf(f.endereco) > 0) {
            on(QStringLiteral("P_ENDERECO_ALMOXARIFADO"));
            setFloat("ID_ENDERECO_ALMOXARIFADO", numberOf(f.V_Id_EnderecoAlmoxarifado));
        }
        if (!f.estruturaEnderecoVisivel)
            return;
        const QString parts[] = {f.camaraRua, f.camaraColuna, f.camaraNivel, f.camaraApto};
        for (int i = 0; i < 4; ++i) {
            if (parts[i].trimmed().isEmpty())
                continue;
            const QString name = QStringLiteral("P_PESQUISA_CAMARA_") + kAddressParts[i];
            on(name);
            setText(name, parts[i]);
        }
    }

    void ordering()
    {
        if (m.isAnalytic())
            return;
        const QStringList &pair = m.expiryOrderings && f.quebra == 7 ? kExpiryOrderings : kOrderings;
        on(pair[f.ordenacao == 0 ? 0 : 1]);
    }

    const StockMember &m;
    db::Query &q;
    const StockFilters &f;
    const db::Query *master;
    SwitchedText *last;
    QStringList restored;                                  // the slots' clauses, in order
    std::vector<std::function<void(db::Query &)>> bindings; // what they bind, in order
};

} // namespace

QStringList clauseNames(const StockMember &member)
{
    QStringList names = {QStringLiteral("P_LINHA"), QStringLiteral("P_CONTRATO"), QStringLiteral("SEM_CONTRATO"),
                         QStringLiteral("P_CAMARA"), QStringLiteral("P_SEM_CAMARA"), QStringLiteral("P_DATA"),
                         QStringLiteral("P_CODIGO_EMPRESA"), QStringLiteral("P_ALMOXARIFADO")};
    if (member.hasLotClause())
        names << QStringLiteral("P_LOTE_ABATE");
    names << QStringLiteral("P_ESPECIE_MOVIMENTO") << QStringLiteral("P_MIX_PRODUTO")
          << QStringLiteral("P_DATA_BASE") << QStringLiteral("P_ID_TIPO_CONSERVACAO")
          << QStringLiteral("P_DISPONIVEL_VENDA");
    if (!member.isAnalytic())
        names << kOrderings;
    names << QStringLiteral("P_DATA_EMBALAGEM") << QStringLiteral("EM_ESTOQUE");
    if (member.expiryOrderings)
        names << kExpiryOrderings;
    if (member.groupsAddressed())
        names << QStringLiteral("P_QUEBRA_ENDERECAMENTO");
    if (member.tie == MasterTie::LineTraceability)
        names << QStringLiteral("P_RASTREABILIDADE") << QStringLiteral("SEM_RASTREABILIDADE");
    if (member.kind == MemberKind::ChamberAddress) {
        names << QStringLiteral("P_ENDERECO_ALMOXARIFADO");
        for (const QString &part : kAddressParts)
            names << QStringLiteral("P_PESQUISA_CAMARA_") + part;
    }
    return names;
}

void runBeforeOpen(const StockMember &member, db::Query &query, const StockFilters &filters,
                   const db::Query *master, SwitchedText *last)
{
    Opening(member, query, filters, master, last).run();
}

void bindRunParameters(db::Query &query, const StockFilters &f)
{
    const auto number = [&query](const char *name, double value) {
        if (db::Param *p = query.params().find(QLatin1String(name)))
            p->setAsFloat(value);
    };
    const auto date = [&query](const char *name, text::Days value) {
        if (db::Param *p = query.params().find(QLatin1String(name))) {
            if (value > 0)
                p->setAsDate(value);
            else
                p->setNull();
        }
    };
    number("P_CODIGO_EMPRESA", numberOf(f.empresa));
    number("P_CODIGO_PRODUTO", numberOf(f.produto));
    number("P_LINHA", f.v_sequencialLinha);
    number("P_CONTRATO", numberOf(f.contrato));
    number("P_CAMARA", numberOf(f.camara));
    date("P_DATA_INICIAL", f.dataInicial);
    date("P_DATA_FINAL", f.dataFinal);
    number("P_ID_TIPO_CONSERVACAO", numberOf(f.conservacao));
    number("P_DIA_ESTOQUE_INI", numberOf(f.diasEstoqueIni));
    number("P_DIA_ESTOQUE_FIM", numberOf(f.diasEstoqueFim));
    number("P_TENDAL", f.tendal);
    number("P_DESOSSA", f.desossa);
    number("P_MIUDO", f.miudos);
    number("P_SUBPRODUTO", f.subProduto);
    number("FILTRA_SIF", f.vUtilizaFiltroSIF);
    number("FILTRA_DATA_BASE", f.vUtilizaFiltroDataBase);
    number("FILTRA_PROD_BLOQ", f.producaoBloqueada);
    number("AGRUPA_SIF", f.quebra == 8 ? 1 : 0);
    number("AGRUPA_VALIDADE", f.quebra == 7 ? 1 : 0);
    if (query.params().find(QStringLiteral("DATA_BASE")))
        bindBaseDate(query, f);
}

} // namespace vorna::est03::stock
