#pragma once
// The error dialog TF_Erro: the library keeps one hidden instance, F_Erro, whose Translate
// is the handler of every exception that escapes a library window once DBSync installed
// it. This window carries its identity, lifetime and entry point; the database's wording
// of errors is built on it.

#include <QDialog>

#include <exception>

namespace vorna::est03::errors {

class TF_Erro : public QDialog
{
public:
    explicit TF_Erro(QWidget *owner = nullptr);

    /// Shows the error to the user.
    void Translate(const std::exception &error);
};

} // namespace vorna::est03::errors
