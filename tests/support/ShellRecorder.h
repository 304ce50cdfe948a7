#pragma once

#include "platform/shell/Shell.h"

#include <QByteArray>
#include <QList>

// Stands in for the shell library and records every request it is given, with what it answers.
struct ShellRequest {
    quintptr hwnd = 0;
    QByteArray operation;
    QByteArray file;
    bool parametersNull = false;
    bool directoryNull = false;
    std::int32_t showCommand = 0;
};

class ShellRecorder final : public platform::Shell {
public:
    // Installs the one recorder of the test process in place of the shell library; call before
    // the first request of the run.
    static ShellRecorder& installed();

    std::int32_t ShellExecuteA(std::uintptr_t hwnd, const char* lpOperation, const char* lpFile,
                               const char* lpParameters, const char* lpDirectory,
                               std::int32_t nShowCmd) override;

    QList<ShellRequest> requests;
    std::int32_t answer = 42; // what the shell returns: above 32 for success
};
