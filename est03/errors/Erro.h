#pragma once
// The error dialog TF_Erro: the library keeps one hidden instance, F_Erro, whose Translate
// is the handler of every exception that escapes a library window once DBSync installed
// it. The wording the user reads comes from the database (VORNA.PKG_ERRO.MENSAGEM_ERRO);
// the raw text stays as the technical message, which the memo's menu copies. An error of
// the online accounting ("CTB_ONLINE") lists the recorded inconsistencies instead.

#include "ui_Erro.h"

#include <QDialog>
#include <QString>

#include <exception>

class QMenu;

namespace vorna::est03::errors {

class TF_Erro : public QDialog
{
public:
    explicit TF_Erro(QWidget *owner = nullptr);

    /// Shows the database's wording of the error modally, or lists the accounting
    /// inconsistencies of a "CTB_ONLINE" error. Never throws: when the database cannot
    /// word the error (or the accounting path fails), the engine's Portuguese wording of its
    /// result code is shown instead, else the raw text.
    void Translate(const std::exception &error);

    /// The raw text of the error last shown.
    QString mensagemTecnica() const { return sMensagemTecnica; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Asks the database for the wording of raw and shows it; when that fails, the engine's
    /// wording of codigo (the error's result code), else raw itself.
    void ExibeMensagem(const QString &raw, int codigo);
    void ProcessaInconsistencias();
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    /// The clipboard text: five lines, each ended by CR LF, the displayed message taking
    /// as many lines as it has.
    QString informacoesTecnicas() const;

    Ui::F_Erro ui;
    QMenu *PopupMenu1 = nullptr;
    QString sMensagemTecnica;
};

} // namespace vorna::est03::errors
