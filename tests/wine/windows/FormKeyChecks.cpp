// The core's table of key cases, typed as real keys into the program's three forms: whether the
// key clicks the form's one button (the main window's has no Click handler of its own, so the
// test listens to it; the other two close), and that the focus stays on the button otherwise.
// First: the registry names of the platform layer are macros of <windows.h>.
#include "info_windows/frmAbout.h"
#include "info_windows/frmHelp.h"

#include "FormChecks.h"
#include "RealInput.h"

#include "demonstration/frmMain.h"
#include "forms/win32/ButtonControl.h"
#include "tests/cases/FormInputCases.h"

#include <windows.h>

#include <memory>

using namespace form_input_cases;

namespace {

struct ClickCounter {
    int clicks = 0;
    void count() { ++clicks; }
};

struct Stroke {
    WORD key;
    bool shifted;
    bool extended;
};

Stroke strokeOf(Key key) {
    switch (key) {
    case Key::Enter:
        return {VK_RETURN, false, false};
    case Key::KeypadEnter:
        return {VK_RETURN, false, true};
    case Key::Space:
        return {VK_SPACE, false, false};
    case Key::Escape:
        return {VK_ESCAPE, false, false};
    case Key::Tab:
        return {VK_TAB, false, false};
    case Key::ShiftTab:
        break;
    }
    return {VK_TAB, true, false};
}

HWND buttonWindow(const forms::CommandButton& button) {
    auto* native = dynamic_cast<forms::win32::ButtonControl*>(button.native());
    return native ? native->hwnd() : nullptr;
}

// The form of the case, shown, and its one button.
struct ShownForm {
    std::unique_ptr<forms::Form> form;
    const forms::CommandButton* button = nullptr;
    frmMain* main = nullptr;
};

ShownForm shownForm(FormKind kind, ClickCounter& counter) {
    ShownForm shown;
    switch (kind) {
    case FormKind::Main: {
        auto main = std::make_unique<frmMain>();
        main->cmdPush.Click.bind(&counter, &ClickCounter::count);
        shown.button = &main->cmdPush;
        shown.main = main.get();
        shown.form = std::move(main);
        break;
    }
    case FormKind::Help: {
        auto help = std::make_unique<frmHelp>();
        shown.button = &help->cmdExit;
        shown.form = std::move(help);
        break;
    }
    case FormKind::About: {
        auto about = std::make_unique<frmAbout>();
        shown.button = &about->cmdOK;
        shown.form = std::move(about);
        break;
    }
    }
    shown.form->Show();
    return shown;
}

bool readyForKeys(const ShownForm& shown) {
    HWND const window = reinterpret_cast<HWND>(shown.form->hWnd());
    for (int waited = 0; waited < 3000; waited += 50) {
        if (GetForegroundWindow() == window && GetFocus() == buttonWindow(*shown.button))
            return true;
        real_input::pumpFor(50);
    }
    return false;
}

} // namespace

void checkFormKeys(Checks& checks) {
    for (const KeyCase& keyCase : keyCases()) {
        ClickCounter counter;
        ShownForm shown = shownForm(keyCase.form, counter);
        const std::string name = std::string("keys: ") + keyCase.name;
        HWND const button = buttonWindow(*shown.button);
        if (!checks.expect(readyForKeys(shown),
                           name + ": the window is active, its button focused"))
            continue;
        const Stroke stroke = strokeOf(keyCase.key);
        real_input::tapKey(stroke.key, stroke.shifted, stroke.extended);
        real_input::pumpFor(200);

        const bool clicked = shown.main ? counter.clicks == 1 : !shown.form->isLoaded();
        checks.expectEqual(
            name + (keyCase.clicksButton ? ": clicks the button" : ": does not click the button"),
            clicked, keyCase.clicksButton);
        if (shown.form->isLoaded())
            checks.expect(GetFocus() == button, name + ": the focus stays on the button");
        if (shown.main)
            checks.expect(!shown.main->imgTransm1.isVisible() && !shown.main->imgMasya1.isVisible(),
                          name + ": the main window stays in state 0");
        shown.form->Unload();
        real_input::pumpFor(50);
    }
}
