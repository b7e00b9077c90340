#pragma once
// One run of the stock report, without a widget: the checks of a request (a refusal comes
// back as a value naming the message and the field), the IN-list rows and flags it becomes,
// the grouping's main query opened and its report built, whose band hooks read the request.
// A run works on the database it is given: the window's own run uses the library's
// connection; a run in the background, a connection of its own.

#include "est03/shell/LibraryQuery.h"
#include "est03/stock/StockRequest.h"
#include "platform/text/DateTime.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vorna::db {
class Database;
class DatabaseList;
class Query;
class ReadSnapshot;
} // namespace vorna::db

namespace vorna::report {
class CheckBox;
class Label;
class Report;
} // namespace vorna::report

namespace vorna::est03::stock {

class StockQueries;
struct StockGrouping;

class StockRun
{
public:
    /// A run on the library's "Data_Base".
    StockRun();
    /// A run on the database of that name in the list: its queries are made there, its
    /// IN-list rows written there and its questions (server clock, user, logo) asked there.
    StockRun(db::DatabaseList &databases, const QString &databaseName);
    ~StockRun();
    StockRun(const StockRun &) = delete;
    StockRun &operator=(const StockRun &) = delete;

    /// Told for what the run skips and goes on without: a list line that cannot be read or
    /// written ("Campo Inválido: " and the line). Unset, such lines are skipped silently.
    std::function<void(const QString &message)> onWarning;

    /// The checks made before anything is written, in their order: the mix given, the
    /// stock age from the production period (written into the request), the grouping's
    /// product classes, the line's key, the periods, the stock-age range. A failing code
    /// lookup throws the platform's conversion error.
    std::optional<StockRefusal> check(StockRequest &request);

    /// The rest of the run on a checked request: the IN-list keys 1 to 4 rewritten, the
    /// list flags and header texts set, the base date checked, the grouping's main query
    /// opened and its report built. The request is kept for the band hooks. A refusal leaves
    /// the state reached so far, as the next run clears it.
    std::optional<StockRefusal> prepare(StockRequest &request);

    /// Whether prepare takes a read snapshot just before the main query opens and holds it
    /// until releaseReadSnapshot: the main query and every box list then read one moment of
    /// the data. For a run on a connection of its own; on a shared connection each generation
    /// holds one of its own instead.
    void setSnapshotFromMainQuery(bool hold) { m_snapshotFromMain = hold; }
    void releaseReadSnapshot();

    /// The request of the last prepare, with what the run derived.
    const StockRequest &request() const { return m_request; }
    /// The grouping of the last prepare.
    const StockGrouping &grouping() const;
    /// The report of the last prepare; throws DbError before one.
    report::Report &report();
    /// The title the report's header prints, as a file of it is named; throws DbError
    /// before a prepare.
    QString title();
    /// The moment the stock is of: the base date when one is in use, else the database's
    /// clock now.
    text::Days stockMoment();
    /// The grouping's main query of the last prepare; throws DbError before one.
    db::Query &mainQuery();
    /// The run's stock queries (the family and Q_Parametros).
    StockQueries &queries() const { return *m_queries; }

private:
    // The list memos, a value per non-blank line under the key.
    void insereLista(const QString &texto, int chave, bool numerico, double &filtro, QString &cabecalho);
    void insereMix(StockRequest &request);
    std::optional<StockRefusal> validaDataBase(StockRequest &request);
    std::optional<StockRefusal> abreVariante();

    // The band hooks.
    void ligaHandlers(report::Report &relatorio);
    void cabecalhoBeforePrint(report::Report &r);
    void colunasProdutoBeforePrint(report::Report &r);
    void camaraEnderecoBeforePrint(report::Report &r);
    QString resumoFiltros(report::Report &r) const;
    void detalheBeforePrint(report::Report &r);
    void mostraProducaoBloqueada(report::CheckBox &caixa, report::Label &texto) const;
    QString usuario();

    shell::DatabasePlace m_place;
    std::unique_ptr<StockQueries> m_queries;
    StockRequest m_request;
    std::unique_ptr<report::Report> m_report; // the last prepare's report
    db::Query *m_principal = nullptr;         // the last prepare's main query
    const StockGrouping *m_grouping = nullptr;
    std::unique_ptr<db::ReadSnapshot> m_snapshot;
    bool m_snapshotFromMain = false;
    // The company's logo and the user, read at the run's first header and kept for its other
    // pages, so that a long report decodes the logo once and the PDF embeds it once.
    std::optional<QImage> m_logotipo;
    std::optional<QString> m_usuario;
};

} // namespace vorna::est03::stock
