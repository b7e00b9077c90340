#include "est03/stock/StockHandlers.h"

#include "est03/shell/ClauseMarkers.h"
#include "platform/db/Query.h"
#include "platform/text/Formats.h"

#include <QCoreApplication>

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
        masterKeys();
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
    const StockGrouping &grouping() const { return stockGrouping(f.quebra); }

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
        if (m.sifTie) {
            setFloat("P_QUEBRA_SIF", grouping().groupsBySif ? 1 : 0);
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

    // The keys of the master row an analytic member applies, so that it lists exactly the
    // boxes the row counts: each clause on and bound with the row's value, or its "none"
    // clause when the row has no value. The filter slot of the same clause then stays out.
    void masterKeys()
    {
        for (const MasterKey &k : m.keys) {
            if (k.onlyWithExpiry && !grouping().groupsByExpiry)
                continue;
            if (masterText(k.field).isEmpty()) {
                if (k.noneClause)
                    on(QLatin1String(k.noneClause));
                continue;
            }
            on(QLatin1String(k.clause));
            const db::Field &value = master->fieldByName(QLatin1String(k.boundField()));
            switch (k.type) {
            case KeyType::Number: setFloat(k.clause, value.asFloat()); break;
            case KeyType::Date: setDate(k.clause, value.asDateTime()); break;
            // A "G" label's production date carries its time of day, and the master groups
            // by it, so the day alone would lose those boxes.
            case KeyType::DateTime: setDateTime(k.clause, value.asDateTime()); break;
            case KeyType::Text: setText(QLatin1String(k.clause), value.asString()); break;
            }
        }
    }

    void line()
    {
        if (m.keyFor("P_LINHA"))
            return;
        if (integerOf(f.linha) > 0) {
            on(QStringLiteral("P_LINHA"));
            if (bindsSlots())
                setFloat("P_LINHA", f.v_sequencialLinha);
        }
    }

    // Contract and chamber: a code of 1 or more restores the comparison, -1 the "none"
    // clause, anything else neither.
    void contract() { codeSlot(f.contrato, "P_CONTRATO", QStringLiteral("SEM_CONTRATO")); }

    void chamber() { codeSlot(f.camara, "P_CAMARA", QStringLiteral("P_SEM_CAMARA")); }

    void codeSlot(const QString &code, const char *clause, const QString &noneClause)
    {
        if (m.keyFor(clause))
            return;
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
        if (m.keyFor("P_DATA"))
            return;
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

    void warehouse()
    {
        if (m.keyFor("P_ALMOXARIFADO"))
            return;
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
        if (m.keyFor("P_ID_TIPO_CONSERVACAO"))
            return;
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
        const QStringList &pair = m.expiryOrderings && grouping().groupsByExpiry ? kExpiryOrderings : kOrderings;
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
    for (const MasterKey &k : member.keys)
        for (const char *clause : {k.clause, k.noneClause})
            if (clause && !names.contains(QLatin1String(clause)))
                names << QLatin1String(clause);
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
    // The filter block's company when the report counts every company, in the user's language.
    if (db::Param *p = query.params().find(QLatin1String("P_EMPRESA_TODAS")))
        p->setAsString(QCoreApplication::translate("StockRun", "(0) - Todas "));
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
    const StockGrouping &grouping = stockGrouping(f.quebra);
    number("AGRUPA_SIF", grouping.groupsBySif ? 1 : 0);
    number("AGRUPA_VALIDADE", grouping.groupsByExpiry ? 1 : 0);
    if (query.params().find(QStringLiteral("DATA_BASE")))
        bindBaseDate(query, f);
}

} // namespace vorna::est03::stock
