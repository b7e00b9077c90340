/*
 * Puts a nested service in place through setDialogs(). Each show() call appends to the owner's
 * messages and returns the fixed answer at once, so no user is needed. The destructor hands the
 * earlier service back, so overlapping instances must end in reverse order of creation.
 */
#pragma once
// Installs a dialogs service that records every message and answers with a set answer,
// for as long as it lives.

#include "platform/ui/Dialogs.h"

#include <QList>

struct RecordedMessage
{
    vorna::ui::MessageKind kind;
    QString text;
    vorna::ui::MessageButtons buttons;
    QString title;
};

class RecordingDialogs
{
public:
    explicit RecordingDialogs(vorna::ui::MessageAnswer answer = vorna::ui::MessageAnswer::Ok)
    {
        auto service = std::make_unique<Service>(this, answer);
        m_previous = vorna::ui::setDialogs(std::move(service));
    }
    ~RecordingDialogs() { vorna::ui::setDialogs(std::move(m_previous)); }

    QList<RecordedMessage> messages;

private:
    class Service : public vorna::ui::DialogsService
    {
    public:
        Service(RecordingDialogs *owner, vorna::ui::MessageAnswer answer) : m_owner(owner), m_answer(answer) {}
        vorna::ui::MessageAnswer show(vorna::ui::MessageKind kind, const QString &text,
                                      vorna::ui::MessageButtons buttons, const QString &title) override
        {
            m_owner->messages.append({kind, text, buttons, title});
            return m_answer;
        }

    private:
        // Stays valid while the service is installed: the unique_ptr member rules out copying the
        // owner, and its declared destructor suppresses moving.
        RecordingDialogs *m_owner;
        vorna::ui::MessageAnswer m_answer;
    };

    std::unique_ptr<vorna::ui::DialogsService> m_previous;
};
