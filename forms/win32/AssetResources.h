#pragma once

#include <windows.h>

namespace forms::win32 {

// The designs name their pictures, icon and cursor by neutral asset names ("transm0.bmp",
// "kelmoran.ico", "link.cur"); on Windows they are resources of the program file. These look an
// asset name up in the table of resource numbers and load the resource; an unknown name or a
// missing resource gives null.

// A bitmap, as a DIB section the caller owns (DeleteObject).
HBITMAP loadBitmapAsset(const char* name);
// A cursor, shared: loaded once by the system and never destroyed.
HCURSOR loadCursorAsset(const char* name);
// An icon at the given size in pixels, shared like the cursor.
HICON loadIconAsset(const char* name, int size);

} // namespace forms::win32
