#pragma once

#include "platform/runtime/RuntimeError.h"

namespace forms {

// The forms' run-time error is the one that the platform's services raise too.
using platform::RuntimeError;

} // namespace forms
