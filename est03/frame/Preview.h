#pragma once
// TF_Preview: the library's report preview. A maximised modal window around the page
// viewer, with exit and print buttons, paging buttons around a page box, a zoom list, a
// status line, a right-click menu with shortcuts, keyboard paging from the page box, and
// find text (Ctrl+F, F3 for the next match).

#include "ui_Preview.h"

#include <QDialog>
#include <QString>

class QMenu;

namespace vorna::report {
class Report;
}

namespace vorna::est03::frame {

class TF_Preview : public QDialog
{
    Q_OBJECT

public:
    explicit TF_Preview(QWidget *owner = nullptr);

    /// Binds the viewer to the report and shows the window modally; returns when the
    /// window closes. The report must outlive the call. Its pages are generated when the
    /// page box first gets the focus, which the window gives it on showing.
    void Execute(report::Report &report);

    /// The report has been generated since the window was last shown.
    bool executed() const { return Executed; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void B_SairClick();
    void B_ImprimeClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void ppViewer1PageChange();
    void ppViewer1StatusChange();
    void NumEdit1Enter();
    void NumEdit1Exit();
    void NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void AdrockComboBox1Change();
    // Find text: asks for the text, or goes on to the next match of the last one.
    void LocalizarClick();
    void LocalizarProximaClick();
    void findText(const QString &text);

    void connectHandlers();
    // Widens the page box, and its panel with it, to hold the last page of the document.
    void fitPageBox();

    Ui::F_Preview ui;
    QMenu *PopupMenu1 = nullptr;
    report::Report *m_report = nullptr;
    bool Executed = false;
    // The page box and its panel as designed: the least they are, with few pages.
    int m_pageBoxWidth = 0;
    int m_pagePanelWidth = 0;
    QString m_findText;
};

} // namespace vorna::est03::frame
