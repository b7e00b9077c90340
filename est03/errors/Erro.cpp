#include "est03/errors/Erro.h"

#include "platform/ui/Dialogs.h"

namespace vorna::est03::errors {

TF_Erro::TF_Erro(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("F_Erro"));
}

void TF_Erro::Translate(const std::exception &error)
{
    ui::showError(QString::fromUtf8(error.what()));
}

} // namespace vorna::est03::errors
