/*
 * Saves the old value and whether there was one before overwriting it; the destructor writes it
 * back or unsets it.
 */
#pragma once
// An environment variable set for the lifetime of the object, then restored.

#include <QByteArray>
#include <QtGlobal>

class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name)
        , m_previous(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }

    ~ScopedEnvironment()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    // Only the pointer is kept and the destructor reads it again, so the text must outlive the
    // object.
    const char *m_name;
    QByteArray m_previous;
    bool m_wasSet;
};
