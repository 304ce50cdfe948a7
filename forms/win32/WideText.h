#pragma once

#include <string>

namespace forms::win32 {

// The designs' UTF-16 texts as the W functions take them: wchar_t is 16 bits on Windows.
inline const wchar_t* wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text ? text : u"");
}
inline const wchar_t* wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

} // namespace forms::win32
