#pragma once
// Search dialog TF_PesquisaGlobal5Report: the library keeps one hidden instance, F_PesquisaGlobal5Report, for
// every use while it is loaded. This window carries its identity and lifetime; its
// search behaviour is built on it.

#include <QDialog>

namespace vorna::est03::lookup {

class TF_PesquisaGlobal5Report : public QDialog
{
public:
    explicit TF_PesquisaGlobal5Report(QWidget *owner = nullptr)
        : QDialog(owner)
    {
        setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    }
};

} // namespace vorna::est03::lookup
