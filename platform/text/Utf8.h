#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-16 to UTF-8, as this platform's programs take their arguments; a lone surrogate becomes
// U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

} // namespace platform

namespace platform {

// UTF-8 to UTF-16; a byte that starts no valid sequence becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);

} // namespace platform
