#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A run-time error of the forms runtime: a failing form or control operation, or a failing call
// of the platform's services on the runtime's behalf, throws it with the error number the
// handler's error trap sees. Only a routine that sets an error trap catches it;
// anything else lets it travel up to the runtime's event dispatch.
class RuntimeError : public std::runtime_error {
public:
    // The error numbers the program's own operations raise.
    static constexpr int InvalidProcedureCall = 5;
    static constexpr int FileNotFound = 53;
    static constexpr int ObjectNotLoaded = 364;

    explicit RuntimeError(int number, const std::string& description = {})
        : std::runtime_error(description.empty() ? "Run-time error " + std::to_string(number)
                                                 : description),
          number_(number) {}

    int Number() const noexcept { return number_; }

private:
    int number_;
};

} // namespace platform
