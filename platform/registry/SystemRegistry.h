#pragma once

#include "platform/registry/RegistryStore.h"

namespace platform {

// The registry the program reads: on Windows the system's own, through advapi32; on Linux, which
// has none, a store that holds nothing. The build picks the one for its platform.
RegistryStore& systemRegistry();

} // namespace platform
