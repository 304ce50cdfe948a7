/*
 * Keeps shell requests in a list in place of launching anything and returns the preset answer.
 */
#include "ShellRecorder.h"

ShellRecorder& ShellRecorder::installed() {
    static ShellRecorder recorder;
    platform::replaceShellLibrary(&recorder);
    return recorder;
}

std::int32_t ShellRecorder::ShellExecuteA(std::uintptr_t hwnd, const char* lpOperation,
                                          const char* lpFile, const char* lpParameters,
                                          const char* lpDirectory, std::int32_t nShowCmd) {
    // The strings are copied, so the record outlives the caller's pointers.
    requests.append({hwnd, QByteArray(lpOperation), QByteArray(lpFile), lpParameters == nullptr,
                     lpDirectory == nullptr, nShowCmd});
    return answer;
}
