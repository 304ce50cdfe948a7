#pragma once

#include "Checks.h"

#include <string>

// The checks of the forms runtime's Win32 back end on real windows, with real input; the
// "forms" section runs them all. `assets` is the folder of the picture files.
void checkFormInput(Checks& checks);
void checkFormKeys(Checks& checks);
void checkFormWindows(Checks& checks, const std::string& assets);
