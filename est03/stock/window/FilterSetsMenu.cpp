/*
 * Fills a tool button's menu with the stored filter sets and carries out the entry the user picks.
 * The constructor and each opening run rebuild(), which ties every entry to its set's name; save,
 * load, rename and remove then work through FilterSets and report to the user in dialogs. Filters
 * travel as option words: saving turns the window's FilterOptions into words, loading parses the
 * words and hands the options back to the window. The last name used is shared state that the four
 * operations keep in step, as the next save proposes it.
 */
#include "est03/stock/window/FilterSetsMenu.h"

#include "est03/stock/FilterOptions.h"
#include "est03/stock/FilterSets.h"
#include "est03/stock/window/REstoqueGeral.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LibraryApplication.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>
#include <QToolButton>

namespace vorna::est03::stock {

using vorna::ui::guard;

FilterSetsMenu::FilterSetsMenu(TF_REstoqueGeral &window, QToolButton &button)
    : QObject(&window)
    , m_window(window)
    , m_menu(new QMenu(&button))
{
    m_menu->setObjectName(QStringLiteral("MenuFiltros"));
    button.setMenu(m_menu);
    button.setPopupMode(QToolButton::InstantPopup);
    connect(m_menu, &QMenu::aboutToShow, this, guard([this] { rebuild(); }));
    rebuild();
}

FilterSetsMenu::NamePrompt &FilterSetsMenu::namePrompt()
{
    // One function object serves the whole process, and it is returned by reference, so assigning
    // to the result changes the prompt of every menu.
    static NamePrompt prompt = [](QWidget *parent, const QString &title, const QString &label,
                                  const QString &text) -> std::optional<QString> {
        bool ok = false;
        const QString name = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
        // The flag tells a cancelled dialog from an empty name that was accepted.
        if (!ok)
            return std::nullopt;
        return name;
    };
    return prompt;
}

void FilterSetsMenu::rebuild()
{
    // clear() drops the actions only: the submenus of the last opening go with them here.
    qDeleteAll(m_menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly));
    m_menu->clear();
    QAction *save = m_menu->addAction(QCoreApplication::translate("FilterSets", "Salvar filtros como..."));
    save->setObjectName(QStringLiteral("SalvarFiltros"));
    connect(save, &QAction::triggered, this, guard([this](bool) { this->save(); }));
    m_menu->addSection(QCoreApplication::translate("FilterSets", "Carregar"));
    const QStringList names = FilterSets::names();
    if (names.isEmpty())
        m_menu->addAction(QCoreApplication::translate("FilterSets", "(nenhum conjunto salvo)"))->setEnabled(false);
    // The menu as parent is what lets the next rebuild find and delete this submenu.
    QMenu *renameMenu = new QMenu(QCoreApplication::translate("FilterSets", "Renomear"), m_menu);
    QMenu *removeMenu = new QMenu(QCoreApplication::translate("FilterSets", "Excluir"), m_menu);
    renameMenu->setObjectName(QStringLiteral("RenomearFiltros"));
    removeMenu->setObjectName(QStringLiteral("ExcluirFiltros"));
    for (const QString &name : names) {
        // The name is captured by value because the list it comes from is gone when the action
        // fires.
        connect(m_menu->addAction(name), &QAction::triggered, this, guard([this, name](bool) { load(name); }));
        connect(renameMenu->addAction(name), &QAction::triggered, this, guard([this, name](bool) { rename(name); }));
        connect(removeMenu->addAction(name), &QAction::triggered, this, guard([this, name](bool) { remove(name); }));
    }
    m_menu->addSeparator();
    m_menu->addMenu(renameMenu)->setEnabled(!names.isEmpty());
    m_menu->addMenu(removeMenu)->setEnabled(!names.isEmpty());
}

void FilterSetsMenu::save()
{
    const std::optional<QString> typed = namePrompt()(&m_window, QCoreApplication::translate("FilterSets", "Salvar filtros"),
                                                      QCoreApplication::translate("FilterSets", "Nome do conjunto de filtros:"), m_lastName);
    // Trims the ends and reduces inner runs of spaces to one, so "  Lote   A " becomes "Lote A";
    // cancelled and blank input both end as an empty name.
    const QString name = typed ? typed->simplified() : QString();
    if (name.isEmpty())
        return;
    // The question comes only when a set can be loaded under this name; a new name is saved at
    // once.
    if (FilterSets::load(name)
        && !vorna::ui::confirm(QCoreApplication::translate("FilterSets", "Já existe um conjunto de filtros \"%1\". Deseja substituí-lo?").arg(name)))
        return;
    FilterSets::save(name, filterOptionWords(m_window.opcoesFiltro()));
    m_lastName = name;
}

void FilterSetsMenu::load(const QString &name)
{
    const std::optional<QStringList> words = FilterSets::load(name);
    if (!words)
        return vorna::ui::showWarning(QCoreApplication::translate("FilterSets", "O conjunto de filtros \"%1\" não existe mais.").arg(name));
    FilterOptions options;
    try {
        // Parsed into a local object first, so words that can't be read leave the window's fields
        // and the remembered name as they were.
        readFilterOptions(*words, options);
    } catch (const BadOption &bad) {
        return vorna::ui::showError(
            QCoreApplication::translate("FilterSets", "O conjunto de filtros \"%1\" não pode ser lido: %2").arg(name, bad.message));
    }
    m_lastName = name;
    m_window.aplicaOpcoesFiltro(options);
}

void FilterSetsMenu::rename(const QString &name)
{
    const std::optional<QString> typed = namePrompt()(&m_window, QCoreApplication::translate("FilterSets", "Renomear filtros"),
                                                      QCoreApplication::translate("FilterSets", "Novo nome do conjunto de filtros:"), name);
    const QString to = typed ? typed->simplified() : QString();
    if (to.isEmpty() || to == name)
        return;
    if (!FilterSets::rename(name, to))
        return vorna::ui::showWarning(QCoreApplication::translate("FilterSets", "Já existe um conjunto de filtros \"%1\".").arg(to));
    // With "A" remembered, renaming "A" to "B" makes the next save propose "B", while renaming "C"
    // changes nothing here.
    if (m_lastName == name)
        m_lastName = to;
}

void FilterSetsMenu::remove(const QString &name)
{
    if (!vorna::ui::confirm(QCoreApplication::translate("FilterSets", "Excluir o conjunto de filtros \"%1\"?").arg(name)))
        return;
    FilterSets::remove(name);
    // Otherwise the next save would propose the name just deleted.
    if (m_lastName == name)
        m_lastName.clear();
}

} // namespace vorna::est03::stock
