#pragma once
// Search dialog TF_PesquisaGlobal2: the library keeps one hidden instance, F_PesquisaGlobal2, for
// every use while it is loaded. This window carries its identity and lifetime; its
// search behaviour is built on it.

#include <QDialog>

namespace vorna::est03::lookup {

class TF_PesquisaGlobal2 : public QDialog
{
public:
    explicit TF_PesquisaGlobal2(QWidget *owner = nullptr)
        : QDialog(owner)
    {
        setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    }
};

} // namespace vorna::est03::lookup
