#pragma once

#include <functional>
#include <memory>

namespace forms {

class Form;

// Start-up and the end of the program. The program ends when its last loaded form is unloaded,
// with exit status 0; no handler ends it.
class Runtime {
public:
    // Creates the application, the start-up form, shows it and runs the message loop until the
    // last loaded form is gone. The command line is not examined. When the X display that the
    // application needs cannot be reached, it says so on standard error and returns 1 at once.
    static int run(int argc, char** argv,
                   const std::function<std::unique_ptr<Form>()>& startUpForm);

    // Settings every window of the program shares: the fallback for the designed font, and the
    // application's icon. run() applies them; tests call it after creating their application.
    static void applyApplicationSettings();

    static int loadedFormCount();

private:
    friend class Form;
    static void formLoaded();
    static void formUnloaded();
};

} // namespace forms
