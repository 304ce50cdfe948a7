// The Windows test program: the platform's Windows implementations, the registry reader and the
// system-information launcher, checked against the real Windows API. Run under Wine by
// tests/wine/run.sh as "kelmoran-wine-tests.exe SECTION [ARGUMENT...]".
#include "Checks.h"
#include "Sections.h"

#include "forms/Backend.h"
#include "forms/Runtime.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    struct Section {
        const char* name;
        void (*run)(Checks&, const std::vector<std::string>&);
    };
    static const Section sections[] = {
        {"registry", runRegistrySection},
        {"sysinfo", runSysInfoSection},
        {"shell", runShellSection},
        {"resources", runResourcesSection},
        {"forms", runFormsSection},
        {"environment", runEnvironmentSection},
    };
    if (argc >= 2)
        for (const Section& section : sections)
            if (std::string(argv[1]) == section.name) {
                // Forms and message boxes go through the runtime, on the program's own toolkit.
                forms::Runtime::identify({u"Kelmoran", ""});
                const std::unique_ptr<forms::Toolkit> toolkit =
                    forms::startPlatformToolkit(argc, argv, forms::Runtime::program());
                forms::Runtime::useToolkit(*toolkit);
                Checks checks;
                section.run(checks, std::vector<std::string>(argv + 2, argv + argc));
                return checks.finish();
            }
    std::fprintf(stderr,
                 "usage: %s registry|sysinfo|shell|resources|forms|environment [ARGUMENT...]\n",
                 argv[0]);
    return 2;
}
