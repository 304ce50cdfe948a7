#pragma once

#include "String.h"

#include <functional>
#include <memory>
#include <string>

namespace forms {

class Form;
class Toolkit;

// What the runtime shows and tells on the program's behalf.
struct ProgramIdentity {
    // The program's name: the caption of a message box that has no title of its own.
    String Title;
    // The name of the program's installed desktop entry, by which a desktop shell finds the
    // program's icon and name for its windows; empty where the platform has no such entry.
    std::string DesktopId;
};

// Start-up and the end of the program. The program ends when its last loaded form is unloaded,
// with exit status 0; no handler ends it. An error that no trap caught is reported in a message
// box and ends the program with status 1.
class Runtime {
public:
    using StartUpForm = std::function<std::unique_ptr<Form>()>;
    using ToolkitStart = std::unique_ptr<Toolkit> (*)(int argc, char** argv,
                                                      const ProgramIdentity& program);

    // Starts the toolkit (the program passes startPlatformToolkit), creates the start-up form,
    // shows it and runs the message loop until the last loaded form is gone. The command line is
    // not examined. When the toolkit cannot start (no display to show windows on), it has said
    // so on standard error, and run returns 1 at once.
    static int run(int argc, char** argv, const ProgramIdentity& program, ToolkitStart startToolkit,
                   const StartUpForm& startUpForm);

    // Names the program that the runtime speaks for.
    static void identify(const ProgramIdentity& program);
    // Puts the forms and message boxes on this toolkit, without running a message loop, and
    // without ending the program when the last form goes: for tests, which drive the loop
    // themselves. The toolkit must outlive its use.
    static void useToolkit(Toolkit& toolkit);

    static Toolkit& toolkit();
    static const ProgramIdentity& program();
    static int loadedFormCount();

private:
    friend class Form;
    friend void reportUntrappedError();
    static void formLoaded();
    static void formUnloaded();
    static void endProgram(int status);
    static void endWithLastForm(bool end);
};

// Defined by the back end that the build links, and passed to run() by the program: the
// platform's toolkit, started for the program, or null when it cannot start, after saying why on
// standard error.
std::unique_ptr<Toolkit> startPlatformToolkit(int argc, char** argv,
                                              const ProgramIdentity& program);

} // namespace forms
