#pragma once
// Texts of windows built in code, kept by their source text: each control remembers the
// catalogue context and the source text (Portuguese) of its caption, hint or title, and
// retranslateSourceTexts sets them again from the catalogue installed now. A window that
// follows the language dispatcher does so on every change of language.

#include <QObject>
#include <QStringList>

class QComboBox;
class QWidget;

namespace vorna::ui {

/// The caption of a button, label, action, group box (its title) or window (its title, when
/// object is a top-level widget), translated now and again on every retranslation.
void setSourceText(QObject *object, const char *context, const char *source);
/// The hint (tool tip) of a widget or action, likewise.
void setSourceToolTip(QObject *object, const char *context, const char *source);
/// The window title of a widget, likewise.
void setSourceWindowTitle(QWidget *window, const char *context, const char *source);

/// The items of a combo box given by their source texts: each item shows its translation and
/// keeps its source text as its data (Qt::UserRole), for code that reads the choice.
void setSourceItems(QComboBox *combo, const char *context, const QStringList &sources);

/// Sets every remembered text of root and the objects under it from the active catalogue.
void retranslateSourceTexts(QObject *root);
/// Retranslates root's remembered texts on every change of the dispatcher's language while
/// root lives.
void followLanguage(QWidget *root);

} // namespace vorna::ui
