#pragma once

#include <stdexcept>

// The one failure an operation of the runtime can raise. It unwinds the running
// click handler; the click dispatch reports it and the program goes on.
class RuntimeError : public std::runtime_error {
public:
    static RuntimeError Overflow() { return RuntimeError("Переполнение"); }

private:
    explicit RuntimeError(const char* utf8Message) : std::runtime_error(utf8Message) {}
};
