#include "forms/win32/RunningUnderWine.h"

#include <windows.h>

namespace forms::win32 {

bool runningUnderWine() {
    // Wine's ntdll exports its version; Windows' has no such routine.
    static const bool wine = [] {
        HMODULE const ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return wine;
}

} // namespace forms::win32
