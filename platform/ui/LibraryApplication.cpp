#include "platform/ui/LibraryApplication.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/SilentAbort.h"

#include <QApplication>
#include <QTimer>

namespace vorna::ui {

LibraryApplication::LibraryApplication() = default;

LibraryApplication::~LibraryApplication() = default;

LibraryApplication &LibraryApplication::instance()
{
    static LibraryApplication application;
    return application;
}

void LibraryApplication::ensureQtApplication()
{
    if (QApplication::instance())
        return;
    // QApplication keeps references to argc and argv for its whole life: they are members.
    m_argv[0] = m_applicationName.data();
    m_ownApplication = std::make_unique<QApplication>(m_argc, m_argv);
}

QWidget *LibraryApplication::mainWindow()
{
    if (!m_mainWindow) {
        ensureQtApplication();
        m_mainWindow = new QWidget(nullptr, Qt::Window);
        m_mainWindow->setObjectName(QStringLiteral("Application"));
        m_mainWindow->setAttribute(Qt::WA_DontShowOnScreen, true);
    }
    return m_mainWindow;
}

void LibraryApplication::installQtTranslations()
{
    ensureQtApplication();
    if (!m_qtTranslations)
        m_qtTranslations = std::make_unique<QtTranslations>();
}

void LibraryApplication::setExceptionHandler(ExceptionHandler handler)
{
    m_handler = std::move(handler);
}

void LibraryApplication::handleException(std::exception_ptr error) noexcept
{
    try {
        try {
            std::rethrow_exception(error);
        } catch (const SilentAbort &) {
            return;
        } catch (const std::exception &e) {
            if (m_handler)
                m_handler(e);
            else
                showError(QString::fromUtf8(e.what()));
        } catch (...) {
            const std::runtime_error unknown("Erro desconhecido");
            if (m_handler)
                m_handler(unknown);
            else
                showError(QString::fromUtf8(unknown.what()));
        }
    } catch (const std::exception &e) {
        // The handler itself failed: the plain display is the last resort.
        try {
            showError(QString::fromUtf8(e.what()));
        } catch (...) {
        }
    } catch (...) {
    }
}

void reportLater(const QObject *context, std::exception_ptr error) noexcept
{
    try {
        QTimer::singleShot(0, context, [error] { LibraryApplication::instance().handleException(error); });
    } catch (...) {
        // Not even the report could be queued: nothing is left to tell.
    }
}

void LibraryApplication::finalize()
{
    delete m_mainWindow.data();
    m_handler = nullptr;
    // The translator's code leaves with the library: the host's application must not keep it.
    m_qtTranslations.reset();
    m_ownApplication.reset();
}

} // namespace vorna::ui
