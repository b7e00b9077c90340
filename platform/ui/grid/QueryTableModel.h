#pragma once
// A table model over a query's cached rows, for a QTableView: one row per record, one
// column per field (or a chosen list of fields), titled by the field names, each cell the
// field's display text. The query stays the owner of the data; the model reads the rows in
// place and the view follows the query's current record like a data-aware grid. A field
// can be shown as a check box storing "1" and "0", edited in the row cache only.

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace vorna::db {
class Query;
}

namespace vorna::ui::grid {

class QueryTableModel : public QAbstractTableModel
{
public:
    explicit QueryTableModel(QObject *parent = nullptr);

    /// The query shown (borrowed); nullptr shows nothing.
    void setQuery(db::Query *query);
    db::Query *query() const { return m_query; }

    /// Rebuilds rows and columns from the query as it now is (after it opened, reopened or
    /// closed). Keeps the chosen field list when its fields are still there.
    void reload();

    /// The query's fields shown, in this order (indexes into the query's fields); empty
    /// shows every field. Applies at once.
    void setFields(std::vector<int> fieldIndexes);
    /// The query's field index behind a model column; -1 when out of range.
    int fieldIndex(int column) const;
    /// The model column of a field; -1 when the field is not shown.
    int columnOfField(int fieldIndex) const;

    /// Shows the field as a check box, without a title: checked when its text reads "1";
    /// checking stores "1" and unchecking "0" in the row cache. -1 shows no check box.
    void setCheckField(int fieldIndex);
    int checkField() const { return m_checkField; }

    /// A column's title from its field's name (a translation); unset shows the name.
    std::function<QString(const QString &fieldName)> headerText;
    /// Tells the views that the titles changed (headerText reads another language now).
    void retitle();

    /// The colour of a row's text (an invalid colour leaves the view's own).
    std::function<QVariant(int row)> rowForeground;

    /// Moves the query's current record to a row (0-based).
    void moveQueryTo(int row) const;
    /// A field's text at a row, the query's current record left where it was.
    QString textAt(int row, int fieldIndex) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    /// Display text; the raw value under SortRole, for sorting in the grid.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    static constexpr int SortRole = Qt::UserRole + 1;

private:
    /// Runs read at the given row, the query's current record put back afterwards.
    template <typename F>
    auto atRow(int row, F &&read) const;

    db::Query *m_query = nullptr;
    std::vector<int> m_chosen;  // as set; empty = every field
    std::vector<int> m_columns; // the fields shown now
    int m_rows = 0;
    int m_checkField = -1;
};

} // namespace vorna::ui::grid
