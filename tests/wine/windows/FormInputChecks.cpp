// The core's tables of mouse cases, played as real input on a real form: each step puts the
// pointer on the control, elsewhere on the form or outside the window, and presses or releases
// a button there; the events that the handlers heard must be the table's.
#include "FormChecks.h"
#include "tests/cases/InputFixtureForm.h"
#include "RealInput.h"

#include "forms/win32/ButtonControl.h"
#include "tests/cases/FormInputCases.h"

#include <windows.h>

#include <functional>

using namespace form_input_cases;

namespace {

struct Places {
    POINT onControl, offControl, outsideWindow;
};

template <typename Texts> std::string joined(const Texts& texts) {
    std::string text;
    for (const auto& part : texts)
        text += (text.empty() ? "" : ", ") + std::string(part);
    return text;
}

POINT onScreen(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return client;
}

POINT centreOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void play(const MouseCase& mouseCase, const Places& places) {
    for (const MouseStep& step : mouseCase.steps) {
        const POINT place = step.place == Place::OnControl    ? places.onControl
                            : step.place == Place::OffControl ? places.offControl
                                                              : places.outsideWindow;
        real_input::moveTo(place);
        real_input::pumpFor(30);
        // A double click's second press is a press that the system marks as such: it comes
        // soon after the first at the same place.
        real_input::mouseButton(step.button, step.action != Action::Release);
        real_input::pumpFor(60);
    }
    // Whatever comes next is no double click of this case's.
    real_input::pumpFor(int(GetDoubleClickTime()) + 100);
}

void checkCases(Checks& checks, const char* kind, const std::vector<MouseCase>& cases,
                const Places& places, std::vector<std::string>& events) {
    for (const MouseCase& mouseCase : cases) {
        events.clear();
        play(mouseCase, places);
        checks.expectEqual(std::string(kind) + ": " + mouseCase.name, joined(events),
                           joined(mouseCase.raised));
    }
}

} // namespace

void checkFormInput(Checks& checks) {
    InputFixtureForm form;
    form.Show();
    HWND const window = reinterpret_cast<HWND>(form.hWnd());
    real_input::pumpFor(300);
    RECT frame{};
    GetWindowRect(window, &frame);
    const POINT outside{frame.right + 150, frame.bottom + 150};
    const POINT offControls = onScreen(window, {250, 170});

    auto* button = dynamic_cast<forms::win32::ButtonControl*>(form.cmdTarget.native());
    if (!checks.expect(button != nullptr, "input: the command button is a native button"))
        return;
    checkCases(checks, "command button", commandButtonCases(),
               {centreOf(button->hwnd()), offControls, outside}, form.buttonEvents);
    checkCases(checks, "label", labelCases(), {onScreen(window, {80, 110}), offControls, outside},
               form.labelEvents);
    form.Unload();
    real_input::pumpFor(50);
}
