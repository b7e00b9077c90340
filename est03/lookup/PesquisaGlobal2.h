#pragma once
// The library-wide search dialog window F_PesquisaGlobal2 (class TF_PesquisaGlobal2): the load sequence
// creates it hidden and LibExit destroys it. It holds the window's identity and
// lifetime only; it has no search behaviour.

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
