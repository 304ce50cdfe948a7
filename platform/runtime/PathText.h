#pragma once

#include <string>

namespace platform {

// Whether a text can name a file at all: it is not empty and holds no NUL. A NUL would end the
// path where the system reads it, so that a shorter path than the one given would be used; no
// file's path holds one.
inline bool namesAPath(const std::string& path) {
    return !path.empty() && path.find('\0') == std::string::npos;
}

} // namespace platform
