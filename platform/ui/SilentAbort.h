#pragma once
// The silent abort: ends an action after the user has been told (or needs no telling).
// Every handler guard discards it; it never reaches the exception handler.

#include <exception>

namespace vorna::ui {

class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void abortSilently()
{
    throw SilentAbort();
}

} // namespace vorna::ui
