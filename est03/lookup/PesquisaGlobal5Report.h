#pragma once
// The library-wide search dialog window F_PesquisaGlobal5Report (class TF_PesquisaGlobal5Report): the load sequence
// creates it hidden and LibExit destroys it. It holds the window's identity and
// lifetime only; it has no search behaviour.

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
