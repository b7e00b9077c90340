#pragma once
// Search dialog TF_PesquisaGlobal: the library keeps one hidden instance, F_PesquisaGlobal, for
// every use while it is loaded. This window carries its identity and lifetime; its
// search behaviour is built on it.

#include <QDialog>

namespace vorna::est03::lookup {

class TF_PesquisaGlobal : public QDialog
{
public:
    explicit TF_PesquisaGlobal(QWidget *owner = nullptr)
        : QDialog(owner)
    {
        setObjectName(QStringLiteral("F_PesquisaGlobal"));
    }
};

} // namespace vorna::est03::lookup
