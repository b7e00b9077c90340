#pragma once
// The one way the library shows a message: kind (icon), text, buttons. The default service
// shows a modal QMessageBox with the active language's button texts; tests install a
// recorder that answers instead.

#include <QString>

#include <functional>
#include <memory>

namespace vorna::ui {

enum class MessageKind { Warning, Error, Information, Confirmation };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

class DialogsService
{
public:
    virtual ~DialogsService() = default;
    /// An empty title shows the program's name.
    virtual MessageAnswer show(MessageKind kind, const QString &text, MessageButtons buttons,
                               const QString &title = {}) = 0;
};

/// The installed service (the QMessageBox one unless replaced).
DialogsService &dialogs();

/// Replaces the service; returns the previous one so a test can put it back.
std::unique_ptr<DialogsService> setDialogs(std::unique_ptr<DialogsService> service);

/// Shorthands: one OK button.
void showWarning(const QString &text);
void showError(const QString &text);
void showInformation(const QString &text);
/// Yes/No question; true for Yes.
bool confirm(const QString &text);

/// Button texts of a language (1 Portuguese, 2 Spanish, 3 English; others: Portuguese).
QString buttonText(MessageAnswer button, int language);

} // namespace vorna::ui
