#pragma once
// The library-wide search dialog window F_PesquisaGlobal (class TF_PesquisaGlobal): the load sequence
// creates it hidden and LibExit destroys it. It holds the window's identity and
// lifetime only; it has no search behaviour.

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
