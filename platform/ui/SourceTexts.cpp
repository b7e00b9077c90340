/*
 * Keeps each control's source text on the control itself, so that its visible text can be set
 * again when the installed catalogue changes. The setters store context and source in a dynamic
 * property and translate at once; retranslation walks the object tree and runs the same apply
 * functions on whatever it finds stored. No separate table of controls exists that would have to
 * follow their lifetimes.
 */
#include "platform/ui/SourceTexts.h"

#include "platform/ui/LanguageDispatcher.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace vorna::ui {

namespace {

// Dynamic properties holding "context\nsource" of each kind of text.
constexpr const char *kText = "vorna_sourceText";
constexpr const char *kToolTip = "vorna_sourceToolTip";
constexpr const char *kTitle = "vorna_sourceTitle";
constexpr const char *kItems = "vorna_sourceItems"; // the context of the items

QString translated(const QObject *object, const char *property)
{
    const QByteArray kept = object->property(property).toByteArray();
    // The first newline separates the two parts, so a context must not contain one but a source
    // may: "Main\nOpen\nfile" gives "Main" and "Open\nfile". An object without the property yields
    // an empty array, no newline and so an empty text.
    const qsizetype cut = kept.indexOf('\n');
    if (cut < 0)
        return {};
    return QCoreApplication::translate(kept.left(cut).constData(), kept.mid(cut + 1).constData());
}

void remember(QObject *object, const char *property, const char *context, const char *source)
{
    object->setProperty(property, QByteArray(context) + '\n' + QByteArray(source));
}

void applyText(QObject *object)
{
    const QString text = translated(object, kText);
    // Buttons, labels and group boxes are widgets too, so the plain QWidget case must stay last;
    // tested earlier, it would set their window title instead of the caption.
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(object))
        label->setText(text);
    else if (auto *action = qobject_cast<QAction *>(object))
        action->setText(text);
    else if (auto *box = qobject_cast<QGroupBox *>(object))
        box->setTitle(text);
    else if (auto *widget = qobject_cast<QWidget *>(object))
        widget->setWindowTitle(text);
}

void applyToolTip(QObject *object)
{
    const QString text = translated(object, kToolTip);
    if (auto *action = qobject_cast<QAction *>(object))
        action->setToolTip(text);
    else if (auto *widget = qobject_cast<QWidget *>(object))
        widget->setToolTip(text);
}

void applyTitle(QObject *object)
{
    if (auto *widget = qobject_cast<QWidget *>(object))
        widget->setWindowTitle(translated(object, kTitle));
}

void applyItems(QComboBox *combo)
{
    const QByteArray context = combo->property(kItems).toByteArray();
    // The lookup key is the item's data, since the shown text is already a translation after the
    // first pass.
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemText(i, QCoreApplication::translate(context.constData(),
                                                          combo->itemData(i).toString().toUtf8().constData()));
}

void apply(QObject *object)
{
    // The checks are independent because one object may carry several kinds, such as a combo box
    // with both items and a hint.
    if (auto *combo = qobject_cast<QComboBox *>(object); combo && combo->property(kItems).isValid())
        applyItems(combo);
    if (object->property(kText).isValid())
        applyText(object);
    if (object->property(kToolTip).isValid())
        applyToolTip(object);
    if (object->property(kTitle).isValid())
        applyTitle(object);
}

} // namespace

void setSourceText(QObject *object, const char *context, const char *source)
{
    remember(object, kText, context, source);
    applyText(object);
}

void setSourceToolTip(QObject *object, const char *context, const char *source)
{
    remember(object, kToolTip, context, source);
    applyToolTip(object);
}

void setSourceWindowTitle(QWidget *window, const char *context, const char *source)
{
    remember(window, kTitle, context, source);
    applyTitle(window);
}

void setSourceItems(QComboBox *combo, const char *context, const QStringList &sources)
{
    combo->setProperty(kItems, QByteArray(context));
    // Items are appended, so a second call keeps the earlier ones and looks them up in the new
    // context too.
    for (const QString &source : sources)
        combo->addItem(source, source);
    applyItems(combo);
}

void retranslateSourceTexts(QObject *root)
{
    // findChildren reaches every depth below root but leaves out root itself.
    apply(root);
    for (QObject *object : root->findChildren<QObject *>())
        apply(object);
}

void followLanguage(QWidget *root)
{
    LanguageDispatcher::instance().registerComponent(root, [root](int) { retranslateSourceTexts(root); });
}

} // namespace vorna::ui
