// What the desktop tests of Kelmoran.exe need of the Wine they run under, checked in their own
// prefix before they start the program: a Russian system, whose ANSI code page Windows-1251 the
// program's texts are in, and the raster font "MS Sans Serif" with its Cyrillic character set,
// which the link labels ask for. Without Debian's fonts-wine Wine substitutes another face; without
// a real ru_RU.UTF-8 locale it runs with code page 1252.
#include "Sections.h"
#include "SystemState.h"

#include <windows.h>

#include <string>

namespace {

struct SelectedFont {
    std::string face;
    int charSet = -1;
    bool raster = false;
};

// The font that GDI selects for the link labels' request: MS Sans Serif, 8.25 points (11 pixels
// at 96 dots per inch), bold, Cyrillic.
SelectedFont linkFont() {
    SelectedFont selected;
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
    HGDIOBJ previous = SelectObject(dc, font);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc, sizeof face, face);
    selected.face = face;
    TEXTMETRICA metrics = {};
    if (GetTextMetricsA(dc, &metrics)) {
        selected.charSet = metrics.tmCharSet;
        // TMPF_VECTOR and TMPF_TRUETYPE are both clear for a raster font.
        selected.raster = (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) == 0;
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
    return selected;
}

} // namespace

void runEnvironmentSection(Checks& checks, const std::vector<std::string>&) {
    checks.expectEqual("the system's ANSI code page is Windows-1251", system_state::ansiCodePage(),
                       1251);
    // The capital Pe, the first menu entry's access key, is byte 0xCF in Windows-1251.
    char pe[4] = {};
    const wchar_t widePe[] = {0x041F, 0};
    WideCharToMultiByte(CP_ACP, 0, widePe, -1, pe, sizeof pe, nullptr, nullptr);
    checks.expectEqual("the Cyrillic capital Pe converts to the ANSI byte 0xCF", pe, "\xCF");

    const SelectedFont font = linkFont();
    checks.expectEqual("the link labels' font request selects the face MS Sans Serif", font.face,
                       "MS Sans Serif");
    checks.expectEqual("that font has the Cyrillic character set 204", font.charSet, 204);
    checks.expect(font.raster, "that font is the raster MS Sans Serif, not a substitute");
}
