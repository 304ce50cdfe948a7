#include "Waiting.h"

#include <windows.h>

namespace waiting {

void pause(int milliseconds) {
    Sleep(DWORD(milliseconds));
}

unsigned long now() {
    return GetTickCount();
}

bool until(const std::function<bool()>& condition, int timeoutMilliseconds) {
    const unsigned long start = now();
    while (!condition()) {
        if (now() - start > unsigned(timeoutMilliseconds))
            return condition();
        pause(25);
    }
    return true;
}

} // namespace waiting
