/*
 * Shows messages through one replaceable service. The shorthands call dialogs(), which returns
 * whatever setDialogs() installed last, or the QMessageBox service built on first use. That
 * service blocks until the user answers and takes its button texts from buttonText() in the
 * language active at that moment.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/ToolkitLocalizer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vorna::ui {

namespace {

class MessageBoxDialogs : public DialogsService
{
public:
    MessageAnswer show(MessageKind kind, const QString &text, MessageButtons buttons, const QString &title) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setText(text);
        box.setWindowTitle(title.isEmpty() ? QApplication::applicationDisplayName() : title);
        switch (kind) {
        case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
        case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
        case MessageKind::Confirmation: box.setIcon(QMessageBox::Question); break;
        }
        const int language = LanguageDispatcher::instance().activeLanguage();
        if (buttons == MessageButtons::Ok) {
            // However the box is closed, the answer is Ok, so the clicked button is not looked at.
            box.addButton(buttonText(MessageAnswer::Ok, language), QMessageBox::AcceptRole);
            box.exec();
            return MessageAnswer::Ok;
        }
        QPushButton *yes = box.addButton(buttonText(MessageAnswer::Yes, language), QMessageBox::YesRole);
        QPushButton *no = box.addButton(buttonText(MessageAnswer::No, language), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        // Enter answers Yes, while Escape or closing the window counts as a click on No, so
        // dismissing the question never confirms it.
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
};

// Returns the owning pointer itself, by reference, so that setDialogs() can swap the service in
// place.
std::unique_ptr<DialogsService> &installed()
{
    static std::unique_ptr<DialogsService> service = std::make_unique<MessageBoxDialogs>();
    return service;
}

} // namespace

DialogsService &dialogs()
{
    return *installed();
}

std::unique_ptr<DialogsService> setDialogs(std::unique_ptr<DialogsService> service)
{
    std::unique_ptr<DialogsService> previous = std::move(installed());
    // A null service brings back the QMessageBox one, so dialogs() always has an object to
    // dereference. The previous service now belongs to the caller: dropping the returned pointer
    // destroys it, and references got earlier from dialogs() with it.
    installed() = service ? std::move(service) : std::make_unique<MessageBoxDialogs>();
    return previous;
}

void showWarning(const QString &text)
{
    dialogs().show(MessageKind::Warning, text, MessageButtons::Ok);
}

void showError(const QString &text)
{
    dialogs().show(MessageKind::Error, text, MessageButtons::Ok);
}

void showInformation(const QString &text)
{
    dialogs().show(MessageKind::Information, text, MessageButtons::Ok);
}

bool confirm(const QString &text)
{
    return dialogs().show(MessageKind::Confirmation, text, MessageButtons::YesNo) == MessageAnswer::Yes;
}

QString buttonText(MessageAnswer button, int language)
{
    const ToolkitLocalizer &localizer = ToolkitLocalizer::instance();
    switch (button) {
    case MessageAnswer::Ok:
        return localizer.text(QStringLiteral("OK"), QStringLiteral("OK"));
    case MessageAnswer::Yes:
        return localizer.text(QStringLiteral("Yes"), language == 3   ? QStringLiteral("&Yes")
                                                     : language == 2 ? QStringLiteral("&Sí")
                                                                     : QStringLiteral("&Sim"));
    case MessageAnswer::No:
        // Spanish and English share "&No"; 1 and numbers outside 1 to 3 get the Portuguese text.
        // The '&' marks the shortcut letter.
        return localizer.text(QStringLiteral("No"), language == 1 || language < 1 || language > 3
                                                        ? QStringLiteral("&Não")
                                                        : QStringLiteral("&No"));
    }
    return {};
}

} // namespace vorna::ui
