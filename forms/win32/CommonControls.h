#pragma once

namespace forms::win32 {

// Loads the common controls (COMCTL32) and registers the tooltip control's class, the first
// time only; true once the class is there. The library is loaded at the first request rather
// than imported by the program file: under Wine, loading it costs the start-up several
// milliseconds before the first window can show.
bool loadCommonControls();

} // namespace forms::win32
