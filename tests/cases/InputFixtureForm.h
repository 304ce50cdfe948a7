#pragma once

#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Label.h"

#include <string>
#include <vector>

// A form of the tests' own that records what its handlers hear, for the input tables beside it on
// every back end: one command button (neither
// default nor cancel) with MouseDown, MouseUp and Click handled, and one label with Click
// handled, at fixed places on a white client area with room around them.
class InputFixtureForm final : public forms::Form {
public:
    InputFixtureForm();

    forms::CommandButton cmdTarget;
    forms::Label lblTarget;

    std::vector<std::string> buttonEvents;
    std::vector<std::string> labelEvents;

private:
    void cmdTarget_MouseDown(int Button, int Shift, float X, float Y);
    void cmdTarget_MouseUp(int Button, int Shift, float X, float Y);
    void cmdTarget_Click();
    void lblTarget_Click();
};
