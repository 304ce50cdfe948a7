#pragma once

// What the Windows system says about this process.
namespace system_state {

// Whether the library of that name is loaded into this process, as the Windows loader answers.
bool isLibraryLoaded(const char* name);
// The system's ANSI code page, the one that its ANSI functions convert texts with.
unsigned ansiCodePage();

} // namespace system_state
