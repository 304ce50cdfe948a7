// A 32-bit Windows program file that carries the resources of Kelmoran's own, linked from the
// same resource script, so that a test can read them back through the Windows API. It does
// nothing when run: the windows of the program itself need Qt for Windows.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return 0;
}
