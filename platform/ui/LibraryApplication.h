#pragma once
// The library's application object. The library runs inside a host process: it uses the
// host's QApplication when there is one and creates its own otherwise. It keeps a hidden
// top-level window that owns the library's windows, the exception handler that every
// event handler's guard reports to, and Qt's own texts in the library's language.

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

class QApplication;

namespace vorna::ui {

class QtTranslations;

class LibraryApplication
{
public:
    static LibraryApplication &instance();

    /// The program name a QApplication created here gets (the product's, set before the
    /// first window).
    void setApplicationName(const QByteArray &name) { m_applicationName = name; }

    /// Creates the QApplication when the process has none (offscreen-safe argc/argv).
    void ensureQtApplication();

    /// The hidden top-level window; created on first call, a no-op afterwards.
    QWidget *mainWindow();
    bool hasMainWindow() const { return !m_mainWindow.isNull(); }

    /// A new top-level window owned by the application window (destroyed with it).
    template <typename W, typename... Args>
    W *createOwnedWindow(Args &&...args)
    {
        W *w = new W(std::forward<Args>(args)..., mainWindow());
        w->setWindowFlag(Qt::Window, true);
        return w;
    }

    /// Installs Qt's own translations on the application, following the language
    /// dispatcher until finalize(); a no-op when they are installed already.
    void installQtTranslations();
    bool hasQtTranslations() const { return bool(m_qtTranslations); }

    using ExceptionHandler = std::function<void(const std::exception &error)>;
    /// Replaces the handler; an empty one restores the plain display.
    void setExceptionHandler(ExceptionHandler handler);
    bool hasExceptionHandler() const { return bool(m_handler); }

    /// Reports an exception caught by a guard: a silent abort is discarded; anything else
    /// goes to the handler, or is shown plainly as an error message when none is set.
    /// Never throws.
    void handleException(std::exception_ptr error) noexcept;

    /// Destroys the application window and every window it owns, removes Qt's translations,
    /// and destroys a QApplication this object created.
    void finalize();

private:
    LibraryApplication();
    ~LibraryApplication();

    QByteArray m_applicationName;
    int m_argc = 1;
    char *m_argv[2] = {nullptr, nullptr};
    QPointer<QWidget> m_mainWindow;
    std::unique_ptr<QApplication> m_ownApplication;
    ExceptionHandler m_handler;
    std::unique_ptr<QtTranslations> m_qtTranslations;
};

/// Runs an event handler: no exception leaves it.
template <typename F>
void guarded(F &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        LibraryApplication::instance().handleException(std::current_exception());
    }
}

/// Hands an exception to the application's handler from the event loop, once the event
/// being handled is over; dropped when context is destroyed first. Never throws.
void reportLater(const QObject *context, std::exception_ptr error) noexcept;

/// Runs the part of an event handler that may not open a window while it runs (painting):
/// no exception leaves it; one that was thrown is reported by reportLater(). False when the
/// handler threw.
template <typename F>
bool guardedReportLater(const QObject *context, F &&handler) noexcept
{
    try {
        handler();
        return true;
    } catch (...) {
        reportLater(context, std::current_exception());
        return false;
    }
}

/// Wraps a handler for connect(): the slot runs through the guard.
template <typename F>
auto guard(F handler)
{
    return [handler = std::move(handler)](auto &&...args) mutable {
        guarded([&] { handler(std::forward<decltype(args)>(args)...); });
    };
}

} // namespace vorna::ui
