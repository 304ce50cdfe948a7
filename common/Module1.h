#pragma once

#include <cstdint>

// The program's one binding of the shell's ShellExecuteA in shell32.dll, shared by every form
// that opens a web link. The library is loaded and the routine looked up at the first call in
// a run; every later call goes straight to the routine found then. What the routine answers is
// returned as it is. A library or routine that cannot be found raises forms::RuntimeError(453)
// at that first call, as a DLL binding does.
namespace Module1 {

std::int32_t ShellExecute(std::uintptr_t hwnd, const char* lpOperation, const char* lpFile,
                          const char* lpParameters, const char* lpDirectory, std::int32_t nShowCmd);

} // namespace Module1
