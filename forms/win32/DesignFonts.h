#pragma once

#include "forms/Units.h"

#include <windows.h>

namespace forms::win32 {

// The GDI font of a designed font, made at its first use and kept for the rest of the run, so
// that every control with the same design shares one font and loading a form makes none anew.
HFONT fontFromDesign(const FontDesign& design);

} // namespace forms::win32
