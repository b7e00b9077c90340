#pragma once
// Named parameters of a query. A parameter keeps its value and type while its name stays
// in the statement text; opening a query with a parameter that has no value fails with the
// parameter's name.

#include "platform/text/DateTime.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace vorna::db {

enum class ParamType { Unknown, Float, Integer, Date, DateTime, String, Blob };

class Param
{
public:
    explicit Param(QString name) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }
    ParamType type() const { return m_type; }
    /// Whether a value (null included) was given.
    bool isBound() const { return m_bound; }
    bool isNull() const { return m_value.isNull(); }
    const QVariant &value() const { return m_value; }

    void setAsFloat(double value);
    void setAsInteger(qint64 value);
    /// Keeps the day only.
    void setAsDate(text::Days value);
    void setAsDateTime(text::Days value);
    void setAsString(const QString &value);
    void setAsBlob(const QByteArray &value);
    /// Binds null, keeping the type.
    void setNull();
    /// Back to "no value".
    void clear();

private:
    void set(ParamType type, QVariant value);

    QString m_name;
    ParamType m_type = ParamType::Unknown;
    QVariant m_value;
    bool m_bound = false;
};

class Params
{
public:
    int count() const { return int(m_items.size()); }
    Param &at(int index) { return *m_items.at(size_t(index)); }
    const Param &at(int index) const { return *m_items.at(size_t(index)); }

    /// Compared without case; nullptr when absent.
    Param *find(const QString &name) const;
    /// Throws DbError "Parameter 'X' not found".
    Param &byName(const QString &name) const;

    /// Makes the list follow the names of a new text: kept names keep value and type,
    /// vanished names leave, new ones start without a value.
    void follow(const QStringList &names);

    QStringList names() const;

private:
    std::vector<std::unique_ptr<Param>> m_items;
};

} // namespace vorna::db
