#include "demonstration/frmMain.h"

#include "forms/Runtime.h"

int main(int argc, char** argv) {
    return forms::Runtime::run(argc, argv, [] { return std::make_unique<frmMain>(); });
}
