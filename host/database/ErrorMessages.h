#pragma once
// VORNA.PKG_ERRO.MENSAGEM_ERRO: the wording the plant's users read for an error text.

#include <QString>

namespace vorna::demo {

/// The user's message (Brazilian Portuguese, possibly several lines) for an error text the
/// system can raise: Oracle errors by their code, the same failures as SQLite words them,
/// the engine's and the platform's own errors. An application error raised by a database
/// package (ORA-20000 to ORA-20999) already carries the user's wording, which is returned
/// without the code. Any other text comes back unchanged.
QString errorMessage(const QString &raw);

} // namespace vorna::demo
