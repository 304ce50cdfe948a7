#pragma once

#include <string>
#include <string_view>

namespace platform {

// Texts handed to Windows routines that take ANSI texts travel as copies in the system's ANSI
// code page; these two functions are the only place that knows it. On Windows it is the active
// code page of the system; here, where there is none, Windows-1251 (Cyrillic), the code page of
// the program's Russian texts. A character that the code page cannot hold becomes '?', as the
// system's conversion does. Both keep every character of the text, NULs included.
std::string toAnsi(std::u16string_view text);
std::u16string fromAnsi(std::string_view bytes);

} // namespace platform
