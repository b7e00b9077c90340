#pragma once
// The library-wide search dialog window F_PesquisaGlobal5 (class TF_PesquisaGlobal5): the load sequence
// creates it hidden and LibExit destroys it. It holds the window's identity and
// lifetime only; it has no search behaviour.

#include <QDialog>

namespace vorna::est03::lookup {

class TF_PesquisaGlobal5 : public QDialog
{
public:
    explicit TF_PesquisaGlobal5(QWidget *owner = nullptr)
        : QDialog(owner)
    {
        setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    }
};

} // namespace vorna::est03::lookup
