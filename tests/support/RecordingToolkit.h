#pragma once

#include "forms/Backend.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A back end that builds no windows: it records what the core asks of it, in order, as lines
// such as "createForm Kelmoran", "addCommandButton cmdPush", "setVisible imgMasya1 0", and hands
// the forms back for the test to report input to. Like a real back end it destroys a disposed
// form only once the current event is over (endEvent), and it reports a keyboard click at once.
class RecordingToolkit final : public forms::Toolkit {
public:
    std::unique_ptr<forms::NativeForm> createForm(forms::Form& form) override;
    int showMessageBox(const forms::MessageBoxRequest& request) override;
    int runMessageLoop() override;
    void quit(int status) override;

    // What the message loop does: the test's own steps, run once when the loop starts.
    std::function<void()> loopSteps;

    // Ends the current event: the forms disposed during it are destroyed now.
    void endEvent();

    std::vector<std::string> calls;
    std::vector<forms::MessageBoxRequest> boxes;
    int quitStatus = -1;

    void record(std::string line) { calls.push_back(std::move(line)); }
    void disposeLater(std::unique_ptr<forms::NativeForm> form);

private:
    std::vector<std::unique_ptr<forms::NativeForm>> disposed_;
};
