#pragma once

namespace forms::win32 {

// Whether the program runs under Wine rather than on Windows, for the few places where Wine's
// window manager bridge behaves unlike Windows.
bool runningUnderWine();

} // namespace forms::win32
