/*
 * Stores typed values for named parameters and keeps the list in step with the statement text. The
 * typed setters and setNull() all go through set(), which marks the parameter as bound; clear()
 * removes that mark. List order matters, because Query binds by position.
 */
#include "platform/db/Params.h"

#include "platform/db/Error.h"

#include <cmath>

namespace vorna::db {

void Param::set(ParamType type, QVariant value)
{
    m_type = type;
    m_value = std::move(value);
    m_bound = true;
}

void Param::setAsFloat(double value)
{
    set(ParamType::Float, value);
}

void Param::setAsInteger(qint64 value)
{
    set(ParamType::Integer, value);
}

// floor() goes down for negative values too: 2.75 becomes 2, -1.25 becomes -2.
void Param::setAsDate(text::Days value)
{
    set(ParamType::Date, std::floor(value));
}

void Param::setAsDateTime(text::Days value)
{
    set(ParamType::DateTime, value);
}

void Param::setAsString(const QString &value)
{
    set(ParamType::String, value);
}

void Param::setAsBlob(const QByteArray &value)
{
    set(ParamType::Blob, value);
}

void Param::setNull()
{
    set(m_type, QVariant());
}

// The type survives, so a later setNull() still binds with it.
void Param::clear()
{
    m_value = QVariant();
    m_bound = false;
}

Param *Params::find(const QString &name) const
{
    for (const auto &p : m_items) {
        if (p->name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    }
    return nullptr;
}

Param &Params::byName(const QString &name) const
{
    Param *p = find(name);
    if (!p)
        throw DbError(QStringLiteral("Parameter '%1' not found").arg(name));
    return *p;
}

// Kept parameters are moved, not copied, so references to them stay valid; those not taken over
// are destroyed by the final assignment.
void Params::follow(const QStringList &names)
{
    std::vector<std::unique_ptr<Param>> next;
    next.reserve(size_t(names.size()));
    for (const QString &name : names) {
        // Entries already moved from are null, hence the test of p.
        auto it = std::find_if(m_items.begin(), m_items.end(), [&](const auto &p) {
            return p && p->name().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (it != m_items.end())
            next.push_back(std::move(*it));
        else
            next.push_back(std::make_unique<Param>(name));
    }
    m_items = std::move(next);
}

QStringList Params::names() const
{
    QStringList out;
    for (const auto &p : m_items)
        out << p->name();
    return out;
}

} // namespace vorna::db
