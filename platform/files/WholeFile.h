#pragma once
// Every output is written under a hidden name beside its target and renamed over the target
// only when complete: a failed or killed run never leaves a partial file at the target, and
// an earlier file there stays as it was until the new one replaces it at once.

#include <QString>

namespace vorna::files {

/// A name no file uses in the target's folder, hidden: ".<target name>.<random>.<suffix>".
QString nameBeside(const QString &target, const QString &suffix);

/// Renames the finished file over the target. Returns the system's reason when it cannot
/// (the finished file is then removed), an empty text when it could.
QString replaceTarget(const QString &finished, const QString &target);

} // namespace vorna::files
