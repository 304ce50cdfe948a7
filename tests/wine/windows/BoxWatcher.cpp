/*
 * A worker thread polls the process's top-level windows for a visible dialog box, copies what it
 * shows into a SeenBox, and posts an OK press to it. The record list has no lock: only the worker
 * appends to it, and stop() reads it after the worker has ended.
 */
#include "BoxWatcher.h"

#include <windows.h>

namespace {

std::string windowText(HWND window) {
    char text[1024] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string className(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Class names are compared without regard to case. Returning TRUE, even for a skipped child, keeps
// the enumeration going; FALSE would lose the remaining controls.
BOOL CALLBACK collectChild(HWND child, LPARAM into) {
    auto& box = *reinterpret_cast<SeenBox*>(into);
    if (!IsWindowVisible(child))
        return TRUE;
    const std::string kind = className(child);
    if (lstrcmpiA(kind.c_str(), "Button") == 0)
        box.buttons.push_back(GetDlgCtrlID(child));
    else if (lstrcmpiA(kind.c_str(), "Static") == 0 && !windowText(child).empty())
        box.texts.push_back(windowText(child));
    return TRUE;
}

struct Search {
    DWORD process;
    HWND found;
};

// A visible dialog box (the system's dialog class) of this process.
BOOL CALLBACK findBox(HWND window, LPARAM into) {
    auto& search = *reinterpret_cast<Search*>(into);
    // Stays 0 if the window vanishes before the query, so it cannot match this process.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search.process && IsWindowVisible(window) && className(window) == "#32770") {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

BoxWatcher::BoxWatcher() {
    thread_ = CreateThread(nullptr, 0, &BoxWatcher::watch, this, 0, nullptr);
}

BoxWatcher::~BoxWatcher() {
    stop();
}

// A box being handled when the flag is set is still finished and recorded, as the flag is tested
// only between rounds. A second call, such as the destructor's, finds no thread and just copies
// the list.
std::vector<SeenBox> BoxWatcher::stop() {
    if (thread_) {
        InterlockedExchange(&stopping_, 1);
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        thread_ = nullptr;
    }
    return seen_;
}

unsigned long __stdcall BoxWatcher::watch(void* self) {
    auto& watcher = *static_cast<BoxWatcher*>(self);
    // Exchanging 0 for 0 reads the flag atomically without changing it.
    while (InterlockedCompareExchange(&watcher.stopping_, 0, 0) == 0) {
        Search search{GetCurrentProcessId(), nullptr};
        EnumWindows(findBox, reinterpret_cast<LPARAM>(&search));
        if (!search.found) {
            Sleep(20);
            continue;
        }
        SeenBox box;
        box.caption = windowText(search.found);
        box.owner = reinterpret_cast<std::uintptr_t>(GetWindow(search.found, GW_OWNER));
        EnumChildWindows(search.found, collectChild, reinterpret_cast<LPARAM>(&box));
        watcher.seen_.push_back(box);
        // Pressing OK ends the box's own message loop; wait until the window is gone, so that
        // it is not read twice.
        PostMessageA(search.found, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        for (int i = 0; i < 500 && IsWindow(search.found); ++i)
            Sleep(10);
    }
    return 0;
}
