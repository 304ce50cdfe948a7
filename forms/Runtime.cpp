#include "Runtime.h"

#include "Backend.h"
#include "Event.h"
#include "Form.h"
#include "MessageBox.h"
#include "RuntimeError.h"
#include "platform/text/Utf8.h"

#include <exception>
#include <stdexcept>

namespace forms {
namespace {

struct RuntimeState {
    Toolkit* toolkit = nullptr;
    ProgramIdentity program;
    int loadedForms = 0;
    // Only the program's own run ends with its last form; tests keep their loop.
    bool endWithLastForm = false;
};

RuntimeState& state() {
    static RuntimeState instance;
    return instance;
}

} // namespace

void Runtime::identify(const ProgramIdentity& program) {
    state().program = program;
}

void Runtime::useToolkit(Toolkit& toolkit) {
    state().toolkit = &toolkit;
}

Toolkit& Runtime::toolkit() {
    if (!state().toolkit)
        throw std::logic_error("the forms runtime has no toolkit");
    return *state().toolkit;
}

const ProgramIdentity& Runtime::program() {
    return state().program;
}

int Runtime::loadedFormCount() {
    return state().loadedForms;
}

void Runtime::formLoaded() {
    ++state().loadedForms;
}

void Runtime::formUnloaded() {
    if (--state().loadedForms == 0)
        endProgram(0);
}

void Runtime::endProgram(int status) {
    if (state().endWithLastForm && state().toolkit)
        state().toolkit->quit(status);
}

void Runtime::endWithLastForm(bool end) {
    state().endWithLastForm = end;
}

int Runtime::run(int argc, char** argv, const ProgramIdentity& program, ToolkitStart startToolkit,
                 const StartUpForm& startUpForm) {
    const std::unique_ptr<Toolkit> toolkit = startToolkit(argc, argv, program);
    if (!toolkit)
        return 1;
    identify(program);
    useToolkit(*toolkit);
    endWithLastForm(true);
    int status = 1;
    try {
        const std::unique_ptr<Form> form = startUpForm();
        form->Show();
        status = toolkit->runMessageLoop();
    } catch (...) {
        // The start-up form's construction and its Load run outside any handler's trap.
        reportUntrappedError();
        status = 1;
    }
    endWithLastForm(false);
    // The toolkit goes with this call; nothing may reach it afterwards.
    state().toolkit = nullptr;
    return status;
}

void reportUntrappedError() {
    // An error that no trap caught ends the program, after saying which error it was.
    int number = 0;
    String description = u"Unknown error";
    try {
        throw;
    } catch (const RuntimeError& error) {
        number = error.Number();
        description = platform::utf16FromUtf8(error.what());
    } catch (const std::exception& error) {
        description = platform::utf16FromUtf8(error.what());
    } catch (...) {
    }
    const std::u16string message = u"Run-time error '" +
                                   platform::utf16FromUtf8(std::to_string(number)) + u"':\n\n" +
                                   description;
    try {
        MsgBox(message);
    } catch (...) {
        // Nothing more can be said; the program still ends.
    }
    Runtime::endProgram(1);
}

} // namespace forms
