/*
 * Answers from the system at each call; asking never loads a library.
 */
#include "SystemState.h"

#include <windows.h>

namespace system_state {

bool isLibraryLoaded(const char* name) {
    return GetModuleHandleA(name) != nullptr;
}

unsigned ansiCodePage() {
    return GetACP();
}

} // namespace system_state
