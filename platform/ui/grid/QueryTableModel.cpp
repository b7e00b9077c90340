/*
 * Presents a query's records as table rows without copying them: the model keeps only a row count
 * and a list of field indexes, and fetches each cell from the query when a view asks for it. The
 * query has one current record at a time, so cell reads and check-box writes go through atRow(),
 * which moves the query, works on the field and moves it back. Nothing here listens to the query,
 * so reload() must run after it opens, closes or gains records, or the stored counts go stale.
 */
#include "platform/ui/grid/QueryTableModel.h"

#include "platform/db/Query.h"

#include <QColor>

#include <algorithm>

namespace vorna::ui::grid {

QueryTableModel::QueryTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void QueryTableModel::setQuery(db::Query *query)
{
    m_query = query;
    reload();
}

void QueryTableModel::reload()
{
    beginResetModel();
    m_columns.clear();
    m_rows = 0;
    if (m_query && m_query->isActive()) {
        m_rows = m_query->recordCount();
        const int fields = m_query->fieldCount();
        if (m_chosen.empty()) {
            for (int i = 0; i < fields; ++i)
                m_columns.push_back(i);
        } else {
            // Indexes the query lacks are left out of the shown columns but stay in m_chosen, so a
            // later query that has them shows them again. With 6 fields, a choice of 4, 0, 9 shows
            // 4 and 0.
            std::copy_if(m_chosen.begin(), m_chosen.end(), std::back_inserter(m_columns),
                         [fields](int f) { return f >= 0 && f < fields; });
        }
    }
    endResetModel();
}

void QueryTableModel::setFields(std::vector<int> fieldIndexes)
{
    m_chosen = std::move(fieldIndexes);
    reload();
}

int QueryTableModel::fieldIndex(int column) const
{
    return column >= 0 && column < int(m_columns.size()) ? m_columns[size_t(column)] : -1;
}

int QueryTableModel::columnOfField(int fieldIndex) const
{
    const auto it = std::find(m_columns.begin(), m_columns.end(), fieldIndex);
    return it == m_columns.end() ? -1 : int(it - m_columns.begin());
}

void QueryTableModel::setCheckField(int fieldIndex)
{
    beginResetModel();
    m_checkField = fieldIndex;
    endResetModel();
}

// Model rows count from 0 and record numbers from 1, so row 0 is record 1. A row outside the model
// leaves the query where it is.
void QueryTableModel::moveQueryTo(int row) const
{
    if (m_query && row >= 0 && row < m_rows && m_query->recNo() != row + 1)
        m_query->setRecNo(row + 1);
}

template <typename F>
auto QueryTableModel::atRow(int row, F &&read) const
{
    const int current = m_query->recNo();
    moveQueryTo(row);
    // The destructor runs after read() has built its result, and also when read() throws, so the
    // record is put back either way.
    struct Back
    {
        db::Query *query;
        int recNo;
        ~Back()
        {
            if (recNo > 0 && query->recNo() != recNo)
                query->setRecNo(recNo);
        }
    } back{m_query, current};
    return read();
}

QString QueryTableModel::textAt(int row, int fieldIndex) const
{
    return atRow(row, [&] { return m_query->field(fieldIndex).asString(); });
}

int QueryTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int QueryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant QueryTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || !m_query || !m_query->isActive())
        return {};
    const int f = fieldIndex(index.column());
    if (f < 0)
        return {};
    if (role == Qt::ForegroundRole)
        return rowForeground ? rowForeground(index.row()) : QVariant();
    // Answered before the check-box branch, so a check-box column can still be sorted by its raw
    // value.
    if (role == SortRole)
        return atRow(index.row(), [&] { return m_query->field(f).value(); });
    // Other roles get nothing here, which keeps the stored "1" or "0" from being drawn beside the
    // box.
    if (f == m_checkField) {
        if (role != Qt::CheckStateRole)
            return {};
        return atRow(index.row(), [&] {
            return m_query->field(f).asString() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
        });
    }
    if (role == Qt::DisplayRole)
        return atRow(index.row(), [&] { return m_query->field(f).displayText(); });
    return {};
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int f = fieldIndex(section);
    // A check-box column has no title.
    if (f < 0 || f == m_checkField)
        return {};
    const QString name = m_query->field(f).fieldName();
    return headerText ? headerText(name) : name;
}

void QueryTableModel::retitle()
{
    // Without columns the last section would be -1, which is no valid range to announce.
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

Qt::ItemFlags QueryTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // fieldIndex() gives -1 for an unknown column, which equals an unset m_checkField; the second
    // test keeps that match from counting.
    if (index.isValid() && fieldIndex(index.column()) == m_checkField && m_checkField >= 0)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

bool QueryTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || fieldIndex(index.column()) != m_checkField
        || m_checkField < 0)
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    atRow(index.row(), [&] {
        m_query->field(m_checkField).setValue(checked ? QStringLiteral("1") : QStringLiteral("0"));
        return 0;
    });
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

} // namespace vorna::ui::grid
