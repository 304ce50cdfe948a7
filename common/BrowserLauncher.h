#pragma once

#include "forms/String.h"

#include <cstdint>

namespace forms {
class Form;
}

// Opens an address in the user's default web browser: asks the shell to perform "Open" on it,
// with the form's window as the parent of anything the shell shows. What the shell answers is
// not looked at: a launch that fails is not reported, and the next call simply tries again.
// Each form with a web link calls this from its own RunBrowser.
void runBrowser(const forms::Form& form, const forms::String& strURL, std::int16_t iWindowStyle);
