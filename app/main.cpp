#include "KelmoranProgram.h"

#include "demonstration/frmMain.h"

int main(int argc, char** argv) {
    return forms::Runtime::run(argc, argv, kelmoranProgram(), forms::startPlatformToolkit,
                               [] { return std::make_unique<frmMain>(); });
}
