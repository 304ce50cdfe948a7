#include "forms/win32/CommonControls.h"

#include <windows.h>

#include <commctrl.h>

namespace forms::win32 {
namespace {

bool initialise() {
    HMODULE const library = LoadLibraryW(L"comctl32.dll");
    if (!library)
        return false;
    using Initialise = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    FARPROC const found = GetProcAddress(library, "InitCommonControlsEx");
    if (!found)
        return false;
    // The routine is called in the shape that the library gives it.
    const auto initialiseControls = reinterpret_cast<Initialise>(reinterpret_cast<void*>(found));
    // The tooltip control is one of these classes.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    return initialiseControls(&controls) != FALSE;
}

} // namespace

bool loadCommonControls() {
    // The library stays loaded for the rest of the process, as an import would.
    static const bool loaded = initialise();
    return loaded;
}

} // namespace forms::win32
