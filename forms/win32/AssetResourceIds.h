// The numbers of the program's pictures and cursor among the Windows program file's resources.
// Read by the resource compiler as well as by the compiler, so it holds #define lines only.
#pragma once

// Icon group 1 is the application icon: the program file's own icon and every window's.
#define KELMORAN_ICON_GROUP 1

#define KELMORAN_BITMAP_TRANSM0 101
#define KELMORAN_BITMAP_TRANSM1 102
#define KELMORAN_BITMAP_MASYA0 103
#define KELMORAN_BITMAP_MASYA1 104
#define KELMORAN_BITMAP_HELP 105
#define KELMORAN_BITMAP_ABOUT 106

#define KELMORAN_CURSOR_LINK 201
