#pragma once
// The stock window's filter sets: its fields read as option words and given back as the user
// would type them (each code field left, so its check runs and tells what it refuses), the
// filters of the last closing brought back at the next opening, and the "Filtros" menu
// beside the toolbar that saves, loads, renames and deletes named sets.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QToolButton;
class QWidget;

namespace vorna::est03::stock {

class TF_REstoqueGeral;

class FilterSetsMenu : public QObject
{
    Q_OBJECT

public:
    /// Builds the menu on the button; the window owns both.
    FilterSetsMenu(TF_REstoqueGeral &window, QToolButton &button);

    /// Asks for a name (title, label, the text proposed); nothing when cancelled.
    /// Replaceable (tests).
    using NamePrompt =
        std::function<std::optional<QString>(QWidget *parent, const QString &title, const QString &label, const QString &text)>;
    static NamePrompt &namePrompt();

    void save();
    void load(const QString &name);
    void rename(const QString &name);
    void remove(const QString &name);

private:
    // Rebuilt each time it opens: the sets are the settings file's now.
    void rebuild();

    TF_REstoqueGeral &m_window;
    QMenu *m_menu;
    QString m_lastName; // proposed when saving again
};

} // namespace vorna::est03::stock
