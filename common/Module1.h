#pragma once

#include <QtGlobal>

#include <cstdint>

// The program's one binding of the shell's ShellExecuteA in shell32.dll, shared by every form
// that opens a web link. The library is loaded and the routine looked up at the first call in
// a run; every later call goes straight to the routine found then.
namespace Module1 {

std::int32_t ShellExecute(quintptr hwnd, const char* lpOperation, const char* lpFile,
                          const char* lpParameters, const char* lpDirectory, std::int32_t nShowCmd);

} // namespace Module1
