#pragma once

#include <cstdint>
#include <string>

namespace forms {

// Every text of a form, as its design holds it: UTF-16, whatever toolkit draws it.
using String = std::u16string;

// A form's native window handle, as Windows-style routines take it for a parent window; 0 when
// there is no window.
using WindowHandle = std::uintptr_t;

} // namespace forms
