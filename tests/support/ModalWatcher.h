#pragma once
// Answers the modal windows a call brings up: while the watcher lives, every modal window
// that shows is recorded by object name and handed to `answer`, which looks at it and
// closes it (by default it is simply closed). Windows that never show are not recorded. A
// window the answer left open is closed after about two seconds and counted in `leftOpen`,
// so a faulty answer fails its test instead of hanging it.

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class ModalWatcher
{
public:
    using Answer = std::function<void(QWidget *window)>;

    explicit ModalWatcher(Answer answer = [](QWidget *window) { window->close(); })
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    QStringList shown;
    int leftOpen = 0;

private:
    void poll()
    {
        if (m_answering && !m_answering->isVisible())
            m_answering = nullptr;
        QWidget *window = QApplication::activeModalWidget();
        if (!window)
            return;
        if (window == m_answering) {
            if (++m_polls > kPatience) {
                ++leftOpen;
                window->close();
            }
            return;
        }
        m_answering = window;
        m_polls = 0;
        shown.append(window->objectName());
        m_answer(window);
    }

    static constexpr int kPatience = 400;

    Answer m_answer;
    int m_polls = 0;
    QTimer m_timer;
    QPointer<QWidget> m_answering;
};
