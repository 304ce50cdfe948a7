#pragma once

#include "Checks.h"

#include <string>
#include <vector>

// The parts of the Windows test program; each runs its checks against the real Windows API
// (Wine's) and records them. `arguments` are what follows the section's name on the command line.
void runRegistrySection(Checks& checks, const std::vector<std::string>& arguments);
void runSysInfoSection(Checks& checks, const std::vector<std::string>& arguments);
void runShellSection(Checks& checks, const std::vector<std::string>& arguments);
void runResourcesSection(Checks& checks, const std::vector<std::string>& arguments);
void runFormsSection(Checks& checks, const std::vector<std::string>& arguments);
void runEnvironmentSection(Checks& checks, const std::vector<std::string>& arguments);
