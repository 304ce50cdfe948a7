/*
 * Turns each event its handlers hear into a text, appended in order of arrival to one list for the
 * button and another for the label. The texts are spelled as in the tables of FormInputCases.h, so
 * a list compares directly with a case's expected events. Nothing here empties the lists, so
 * events add up until the caller clears them.
 */
#include "tests/cases/InputFixtureForm.h"

using namespace forms;

// At 15 units a pixel the button ends at (300 + 450) / 15 = 50 pixels down and the label starts at
// 1500 / 15 = 100, leaving bare form between them.
InputFixtureForm::InputFixtureForm()
    : Form({
          .Caption = u"Input",
          .BackColor = 0x00FFFFFF,
          .BorderStyle = FixedSingle,
          .MaxButton = false,
          .ClientLeft = 1500, // 100, 100 pixels
          .ClientTop = 1500,
          .ClientWidth = 4500, // 300 x 200 pixels
          .ClientHeight = 3000,
          .StartUpPosition = StartUpManual,
      }),
      cmdTarget(*this, {.Name = "cmdTarget",
                        .Left = 300, // 20, 20; 100 x 30 pixels
                        .Top = 300,
                        .Width = 1500,
                        .Height = 450,
                        .Caption = u"Target"}),
      lblTarget(*this, {.Name = "lblTarget",
                        .Left = 300, // 20, 100; 120 x 20 pixels
                        .Top = 1500,
                        .Width = 1800,
                        .Height = 300,
                        .Caption = u"Label",
                        .BackColor = 0x00FFFFFF}) {
    cmdTarget.MouseDown.bind(this, &InputFixtureForm::cmdTarget_MouseDown);
    cmdTarget.MouseUp.bind(this, &InputFixtureForm::cmdTarget_MouseUp);
    cmdTarget.Click.bind(this, &InputFixtureForm::cmdTarget_Click);
    // Only Click is bound here, so the label's presses and releases leave no text.
    lblTarget.Click.bind(this, &InputFixtureForm::lblTarget_Click);
}

void InputFixtureForm::cmdTarget_MouseDown(int Button, int, float, float) {
    // The number tells the buttons apart: a right press, Button 2, gives "MouseDown 2".
    buttonEvents.push_back("MouseDown " + std::to_string(Button));
}

void InputFixtureForm::cmdTarget_MouseUp(int Button, int, float, float) {
    buttonEvents.push_back("MouseUp " + std::to_string(Button));
}

void InputFixtureForm::cmdTarget_Click() {
    buttonEvents.push_back("Click");
}

void InputFixtureForm::lblTarget_Click() {
    labelEvents.push_back("Click");
}
