#pragma once
// The engine's own failures in the users' words: what a lock, a read-only file, a full disk
// or a damaged file means to the person at the plant, in Portuguese, by SQLite result code
// (the code a DbError of this driver carries). The error dialog shows it when the database
// cannot word the error itself (it is the database that fails), and the command line prints
// it in place of the engine's English text.

#include <QString>

namespace vorna::db::sqlite {

/// The wording of an SQLite result code (primary or extended); empty for a code that has
/// none (a statement's own error, a constraint, 0).
QString errorWording(int resultCode);

/// The wording of the code, else the engine's message as it came.
QString errorWordingOr(int resultCode, const QString &engineMessage);

} // namespace vorna::db::sqlite
