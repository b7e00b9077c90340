#pragma once
// The waiting cursor of database work, shown while the object lives and restored when it
// goes, also when the work throws.

#include <QApplication>

namespace vorna::ui {

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace vorna::ui
