// The forms runtime's Win32 back end on real windows: the program's three forms and a form of
// the tests' own, driven by input through the system's input queue, read back through the
// Windows API and off the windows' pixels.
#include "FormChecks.h"
#include "Sections.h"

// Arguments: the folder of the picture files.
void runFormsSection(Checks& checks, const std::vector<std::string>& arguments) {
    if (!checks.expect(arguments.size() == 1, "forms: the picture folder given"))
        return;
    checkFormInput(checks);
    checkFormKeys(checks);
    checkFormWindows(checks, arguments[0]);
}
