#pragma once
// What a function compiles from one of its text arguments (a format model, an NLS parameter
// text), kept by SQLite beside the running statement as that argument's auxiliary data. A
// format argument is nearly always a constant of the statement, so it is compiled on the
// first row and reused for every other.
//
// An entry keeps the text it was compiled from and serves only that text: an argument that
// differs from row to row (for which SQLite keeps nothing anyway) or a parameter bound anew
// between runs is compiled for what it holds now. Nothing of the session (its NLS settings)
// goes into an entry; those are read at each call.

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <utility>

namespace vorna::db::sqlite {

template <typename T>
class CompiledArgument
{
public:
    /// The value compiled from the text argument at index: the statement's entry when it
    /// was compiled from the same text, else compile(text), offered to SQLite when this
    /// call ends (SQLite may drop it at once, so it is handed over last).
    template <typename Compile>
    static CompiledArgument cached(sqlite3_context *ctx, int index, sqlite3_value *arg,
                                   Compile compile)
    {
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(arg));
        const QByteArrayView source(text, sqlite3_value_bytes(arg));
        CompiledArgument c;
        if (auto *kept = static_cast<Entry *>(sqlite3_get_auxdata(ctx, index));
            kept && kept->source.size() == source.size()
            && (source.isEmpty()
                || std::memcmp(kept->source.constData(), source.data(), size_t(source.size())) == 0)) {
            c.m_value = &kept->value;
            return c;
        }
        c.m_fresh = std::make_unique<Entry>(Entry{source.toByteArray(), compile(QString::fromUtf8(source))});
        c.m_value = &c.m_fresh->value;
        c.m_ctx = ctx;
        c.m_index = index;
        return c;
    }

    /// A value compiled for this call alone (an argument that is not a text).
    static CompiledArgument once(T value)
    {
        CompiledArgument c;
        c.m_fresh = std::make_unique<Entry>(Entry{{}, std::move(value)});
        c.m_value = &c.m_fresh->value;
        return c;
    }

    CompiledArgument(CompiledArgument &&other) noexcept
        : m_value(std::exchange(other.m_value, nullptr))
        , m_fresh(std::move(other.m_fresh))
        , m_ctx(std::exchange(other.m_ctx, nullptr))
        , m_index(other.m_index)
    {
    }
    CompiledArgument &operator=(CompiledArgument &&) = delete;

    ~CompiledArgument()
    {
        if (m_ctx && m_fresh)
            sqlite3_set_auxdata(m_ctx, m_index, m_fresh.release(),
                                [](void *p) { delete static_cast<Entry *>(p); });
    }

    const T &operator*() const { return *m_value; }
    const T *operator->() const { return m_value; }

private:
    struct Entry
    {
        QByteArray source; // the argument's UTF-8 text
        T value;
    };

    CompiledArgument() = default;

    const T *m_value = nullptr;
    std::unique_ptr<Entry> m_fresh;  // compiled in this call
    sqlite3_context *m_ctx = nullptr; // set when m_fresh goes to SQLite at the end
    int m_index = 0;
};

} // namespace vorna::db::sqlite
