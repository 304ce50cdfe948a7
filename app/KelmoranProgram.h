#pragma once

#include "forms/Runtime.h"

// Kelmoran as the runtime names it: the caption of a message box without a title of its own, and
// the desktop entry that a desktop shell finds the windows' icon and name in.
inline forms::ProgramIdentity kelmoranProgram() {
    return {u"Kelmoran", KELMORAN_APP_ID};
}
