#pragma once

#include "forms/Backend.h"
#include "forms/Runtime.h"

#include <memory>
#include <string>

class QApplication;

namespace forms::qt {

// The forms' toolkit on Qt Widgets.
class QtToolkit final : public Toolkit {
public:
    // On an application that the caller made and runs (the tests'); the settings every window
    // shares are applied to it.
    QtToolkit();
    // On an application of its own, made for the program on the platform given (empty: the one
    // the user named).
    QtToolkit(char* programName, const ProgramIdentity& program, const std::string& platform);
    ~QtToolkit() override;

    std::unique_ptr<NativeForm> createForm(Form& form) override;
    int showMessageBox(const MessageBoxRequest& request) override;
    int runMessageLoop() override;
    void quit(int status) override;

private:
    static void applyApplicationSettings();

    std::unique_ptr<QApplication> application_;
};

} // namespace forms::qt
