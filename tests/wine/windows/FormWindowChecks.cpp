// The program's three windows as the system and the screen have them: frames, places, icons,
// the menu bar and its entries chosen by real clicks, tooltips, the link cursor, and the pixels
// of both states of the main window (both pictures of a change in one frame) and of the About
// window.
// First: the registry names of the platform layer are macros of <windows.h>.
#include "info_windows/frmAbout.h"
#include "info_windows/frmHelp.h"

#include "FormChecks.h"
#include "Pixels.h"
#include "RealInput.h"

#include "common/WebLinkLabel.h"
#include "demonstration/frmMain.h"
#include "forms/win32/AssetResourceIds.h"
#include "forms/win32/ButtonControl.h"
#include "forms/win32/DesignFonts.h"
#include "forms/win32/FormWindow.h"

#include <commctrl.h>
#include <windows.h>

namespace {

HWND windowOf(const forms::Form& form) {
    return reinterpret_cast<HWND>(form.hWnd());
}

std::string utf8(const wchar_t* text) {
    char bytes[512];
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
    return length > 0 ? std::string(bytes, std::size_t(length - 1)) : std::string();
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

int iconSize(HWND window, WPARAM which) {
    auto* icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
    ICONINFO info{};
    BITMAP colour{};
    if (!icon || !GetIconInfo(icon, &info))
        return 0;
    const bool read = info.hbmColor && GetObjectW(info.hbmColor, sizeof colour, &colour);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return read ? colour.bmWidth : 0;
}

// What every form's frame shows: the designed client size, no maximise box, the icon.
void checkFrame(Checks& checks, const std::string& name, HWND window, SIZE client,
                bool minimiseBox) {
    RECT area{};
    GetClientRect(window, &area);
    checks.expectEqual(name + ": client area", sizeText(area.right, area.bottom),
                       sizeText(client.cx, client.cy));
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    checks.expect(!(style & WS_MAXIMIZEBOX) && !(style & WS_THICKFRAME),
                  name + ": no maximise box, no sizing border");
    checks.expectEqual(name + ": minimise box", bool(style & WS_MINIMIZEBOX), minimiseBox);
    checks.expect(style & WS_SYSMENU, name + ": window menu and close box");
    checks.expectEqual(name + ": the icon, large and small",
                       sizeText(iconSize(window, ICON_BIG), iconSize(window, ICON_SMALL)),
                       sizeText(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CXSMICON)));
}

// Alt with a letter, as the keyboard's translation hands it to the window: the system's menu
// handling looks the letter up among the entries' access keys.
void pressAccessKey(HWND window, wchar_t letter) {
    constexpr LPARAM altHeld = LPARAM(1) << 29;
    PostMessageW(window, WM_SYSCHAR, WPARAM(letter), altHeld | 1);
    real_input::pumpFor(400);
}

// The web-link labels' font as the system made it: bold, Cyrillic, 11 pixels high.
void checkLinkFont(Checks& checks) {
    const forms::LabelDesign design = webLinkLabelDesign(0, 0, 0, 0, 0);
    HDC const dc = GetDC(nullptr);
    HGDIOBJ const previous = SelectObject(dc, forms::win32::fontFromDesign(design.Font));
    TEXTMETRICW metrics{};
    wchar_t face[64] = {};
    GetTextMetricsW(dc, &metrics);
    GetTextFaceW(dc, 64, face);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    checks.expect(metrics.tmWeight >= 700 && metrics.tmCharSet == 204 &&
                      metrics.tmHeight - metrics.tmInternalLeading == 11,
                  "link font (" + utf8(face) + "): bold, character set 204, 11 pixels",
                  std::to_string(metrics.tmWeight) + ", " + std::to_string(metrics.tmCharSet) +
                      ", " + std::to_string(metrics.tmHeight - metrics.tmInternalLeading));
    checks.expect(forms::win32::fontFromDesign(design.Font) ==
                      forms::win32::fontFromDesign(webLinkLabelDesign(1, 1, 1, 1, 1).Font),
                  "link font: made once and shared");
}

// Activating another window and this one again gives the focus back to its button.
void checkFocusComesBack(Checks& checks, HWND window, HWND other, HWND button) {
    SetForegroundWindow(other);
    real_input::pumpFor(200);
    SetForegroundWindow(window);
    real_input::pumpFor(200);
    checks.expect(GetFocus() == button, "about: activated again, the focus is back on its button");
}

void clickMenuEntry(HWND window, int entry) {
    RECT rect{};
    GetMenuItemRect(window, GetMenu(window), UINT(entry), &rect);
    real_input::moveTo({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    real_input::pumpFor(50);
    // Both at once: the press starts the system's menu tracking, which runs until the release.
    real_input::mouseButton(1, true);
    real_input::mouseButton(1, false);
    real_input::pumpFor(400);
}

// The About entry clicked, the About window closed by Esc and the entry clicked again at once,
// at the same place: the two presses come within the double-click time, and the second one
// reaches the menu bar as a double click. It opens the window again all the same.
void checkMenuClickAfterKeyClose(Checks& checks, frmMain& main) {
    HWND const mainWindow = windowOf(main);
    RECT rect{};
    GetMenuItemRect(mainWindow, GetMenu(mainWindow), 1, &rect);
    real_input::moveTo({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    real_input::pumpFor(50);
    real_input::mouseButton(1, true);
    real_input::mouseButton(1, false);
    real_input::pumpFor(100);
    frmAbout* about = main.aboutWindow();
    if (!checks.expect(about && about->isLoaded(), "menu: a click on the About entry opens it"))
        return;
    real_input::tapKey(VK_ESCAPE);
    real_input::pumpFor(50);
    checks.expect(!about->isLoaded(), "menu: Esc closes frmAbout");
    real_input::mouseButton(1, true);
    real_input::mouseButton(1, false);
    real_input::pumpFor(200);
    about = main.aboutWindow();
    checks.expect(about && about->isLoaded(),
                  "menu: a click on the entry right after a close by Esc opens frmAbout again");
    if (about)
        about->Unload();
    real_input::pumpFor(100);
}

void checkMenu(Checks& checks, HWND window) {
    HMENU const menu = GetMenu(window);
    std::string entries;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, UINT(i), text, 64, MF_BYPOSITION);
        entries += (entries.empty() ? "" : "|") + utf8(text) + (GetSubMenu(menu, i) ? ">" : "");
    }
    checks.expectEqual("main: the menu bar's entries, with no submenus", entries,
                       "&Пояснения...|&О программе...");
}

std::string toolTexts(const forms::Form& form) {
    auto* native = dynamic_cast<forms::win32::FormWindow*>(form.native());
    HWND const tips = native ? native->toolTipWindow() : nullptr;
    std::string texts;
    const int count = tips ? int(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0)) : 0;
    for (int i = 0; i < count; ++i) {
        wchar_t text[128] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.lpszText = text;
        SendMessageW(tips, TTM_ENUMTOOLSW, WPARAM(i), LPARAM(&tool));
        texts += (texts.empty() ? "" : "|") + utf8(text);
    }
    return texts;
}

void checkLinkCursor(Checks& checks, HWND window) {
    HCURSOR const link =
        LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(KELMORAN_CURSOR_LINK));
    ICONINFO info{};
    checks.expect(link && GetIconInfo(link, &info) && info.xHotspot == 12 && info.yHotspot == 1,
                  "link cursor: hot spot 12,1");
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    // lblWebSite covers 400,327 to 565 (the client area's edge), 352; its text ends far left of
    // the edge.
    const struct {
        POINT place;
        bool link;
        const char* what;
    } places[] = {{{560, 345}, true, "beside the link's text"},
                  {{400, 327}, true, "at the label's top-left corner"},
                  {{399, 327}, false, "left of the label"},
                  {{450, 352}, false, "below the label"}};
    for (const auto& place : places) {
        POINT screen = place.place;
        ClientToScreen(window, &screen);
        real_input::moveTo(screen);
        real_input::pumpFor(100);
        checks.expectEqual(std::string("link cursor ") + place.what, GetCursor() == link,
                           place.link);
    }
}

struct StatePictures {
    Pixels transm[2], masya[2];
};

// 0 or 1 for a state whose picture shows, -1 for neither.
int shownState(const Pixels& client, const Pixels (&pictures)[2], POINT origin, SIZE size) {
    std::string ignored;
    for (int state = 0; state < 2; ++state)
        if (client.holds(pictures[state], origin, size, ignored))
            return state;
    return -1;
}

constexpr POINT transmPlace{16, 16};
constexpr SIZE transmSize{382, 265};
constexpr POINT masyaPlace{400, 40};
constexpr SIZE masyaSize{165, 135}; // cut off at the client area's right edge

// Reads the window after every paint of it, wherever the paint comes from (the message loop, or
// a handler that forces one): the states that its two pictures showed.
class PaintWatcher {
public:
    PaintWatcher(HWND window, const StatePictures& pictures)
        : window_(window), pictures_(pictures) {
        SetWindowSubclass(window, painted, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    ~PaintWatcher() { RemoveWindowSubclass(window_, painted, 1); }

    // "01" for a frame that showed the circuit in state 0 and the character in state 1.
    std::vector<std::string> frames;

private:
    static LRESULT CALLBACK painted(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR self) {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        if (message == WM_PAINT)
            reinterpret_cast<PaintWatcher*>(self)->read();
        return result;
    }
    void read() {
        const Pixels client = capturedClientArea(window_);
        const auto digit = [](int state) { return state < 0 ? '?' : char('0' + state); };
        frames.push_back({digit(shownState(client, pictures_.transm, transmPlace, transmSize)),
                          digit(shownState(client, pictures_.masya, masyaPlace, masyaSize))});
    }

    HWND window_;
    const StatePictures& pictures_;
};

// Runs the message loop until a frame shows both pictures in the state wanted; whether one did,
// and whether some frame showed one picture changed and the other not.
void checkChange(Checks& checks, const std::string& name, PaintWatcher& watcher, int wanted) {
    const std::string both(2, char('0' + wanted));
    watcher.frames.clear();
    for (int waited = 0; waited < 2000; waited += 20) {
        if (!watcher.frames.empty() && watcher.frames.back() == both)
            break;
        real_input::pumpFor(20);
    }
    std::string seen;
    for (const std::string& frame : watcher.frames)
        seen += (seen.empty() ? "" : " ") + frame;
    checks.expect(!watcher.frames.empty() && watcher.frames.back() == both,
                  name + ": both pictures show state " + std::to_string(wanted), seen);
    checks.expect(seen.find("01") == std::string::npos && seen.find("10") == std::string::npos &&
                      seen.find('?') == std::string::npos,
                  name + ": no frame shows one picture changed without the other", seen);
}

void checkStates(Checks& checks, frmMain& main, const std::string& assets) {
    HWND const window = windowOf(main);
    StatePictures pictures;
    for (int state = 0; state < 2; ++state) {
        pictures.transm[state] =
            readBitmapFile(assets + "\\transm" + std::to_string(state) + ".bmp");
        pictures.masya[state] = readBitmapFile(assets + "\\masya" + std::to_string(state) + ".bmp");
    }
    if (!checks.expect(pictures.transm[1].width == 382 && pictures.masya[1].width == 170,
                       "main: the picture files read"))
        return;
    const Pixels opened = capturedClientArea(window);
    checks.expect(shownState(opened, pictures.transm, transmPlace, transmSize) == 0 &&
                      shownState(opened, pictures.masya, masyaPlace, masyaSize) == 0,
                  "main: opens showing both state-0 pictures");

    // The press and the release on cmdPush (16,312, 145 x 25), by the right button this time.
    POINT button{88, 324};
    ClientToScreen(window, &button);
    real_input::moveTo(button);
    real_input::pumpFor(100);
    PaintWatcher watcher(window, pictures);
    real_input::mouseButton(2, true);
    checkChange(checks, "main: press", watcher, 1);
    real_input::mouseButton(2, false);
    checkChange(checks, "main: release", watcher, 0);
}

void checkAboutPixels(Checks& checks, HWND window, const std::string& assets) {
    const Pixels picture = readBitmapFile(assets + "\\about.bmp");
    const Pixels client = capturedClientArea(window);
    std::string difference;
    checks.expect(picture.width == 381 && client.holds(picture, {0, 0}, {381, 226}, difference),
                  "about: the background picture at 0,0", difference);
    // The grey line lies in front of the white one, which is a pixel lower and longer.
    std::string grey, white;
    for (int x = 6; x < 388; ++x) {
        grey += client.at(x, 240) == 0x808080 ? 'g' : client.at(x, 240) == 0xFFFFFF ? 'w' : '?';
        white += client.at(x, 241) == 0xFFFFFF ? 'w' : '?';
    }
    checks.expectEqual("about: the separator's grey row 240 from x 8 to 383", grey,
                       "ww" + std::string(376, 'g') + "wwww");
    checks.expectEqual("about: row 241 white", white, std::string(382, 'w'));
    int blue = 0;
    for (int y = 296; y < 321; ++y)
        for (int x = 232; x < 393; ++x)
            blue += client.at(x, y) == 0x0000FF;
    checks.expect(blue > 50, "about: the link's text in pure blue",
                  std::to_string(blue) + " blue pixels");
}

} // namespace

void checkFormWindows(Checks& checks, const std::string& assets) {
    frmMain main;
    main.Show();
    real_input::pumpFor(500);
    HWND const mainWindow = windowOf(main);
    checkFrame(checks, "main", mainWindow, {565, 354}, true);
    RECT frame{};
    GetWindowRect(mainWindow, &frame);
    const int left = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2;
    checks.expect(std::abs(frame.left - left) <= 1 && std::abs(frame.top - top) <= 1,
                  "main: centred on the screen",
                  std::to_string(frame.left) + "," + std::to_string(frame.top));
    checkMenu(checks, mainWindow);
    checks.expectEqual("main: tooltips", toolTexts(main),
                       "Нажать для передачи \"1\"|Сайт Vorduna|Масяня|Масяня");
    checkLinkCursor(checks, mainWindow);
    checkStates(checks, main, assets);

    checkLinkFont(checks);

    pressAccessKey(mainWindow, L'\u043F'); // Cyrillic small pe
    frmHelp* help = main.helpWindow();
    if (checks.expect(help && help->isLoaded(), "menu: Alt with П opens frmHelp")) {
        checkFrame(checks, "help", windowOf(*help), {358, 237}, false);
        checks.expect(!GetWindow(windowOf(*help), GW_OWNER), "help: no owner window");
    }
    checkMenuClickAfterKeyClose(checks, main);
    clickMenuEntry(mainWindow, 1);
    frmAbout* about = main.aboutWindow();
    if (checks.expect(about && about->isLoaded(),
                      "menu: a click on the second entry opens frmAbout")) {
        HWND const aboutWindow = windowOf(*about);
        checkFrame(checks, "about", aboutWindow, {393, 322}, false);
        POINT origin{0, 0};
        ClientToScreen(aboutWindow, &origin);
        checks.expectEqual("about: client area at 156,129",
                           std::to_string(origin.x) + "," + std::to_string(origin.y), "156,129");
        checks.expect(GetWindowLongW(aboutWindow, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME,
                      "about: a dialog frame");
        HWND const owner = GetWindow(aboutWindow, GW_OWNER);
        checks.expect(owner && owner != mainWindow && !IsWindowVisible(owner),
                      "about: owned by a hidden window, not by the main window");
        checks.expectEqual("about: tooltips", toolTexts(*about), "Сайт Vorduna");
        checkAboutPixels(checks, aboutWindow, assets);
        auto* ok = dynamic_cast<forms::win32::ButtonControl*>(about->cmdOK.native());
        checkFocusComesBack(checks, aboutWindow, mainWindow, ok ? ok->hwnd() : nullptr);

        // Closing the main window leaves the About window open.
        SendMessageW(mainWindow, WM_CLOSE, 0, 0);
        real_input::pumpFor(200);
        checks.expect(!main.isLoaded() && about->isLoaded() && IsWindowVisible(aboutWindow),
                      "about: stays open when the main window closes");
        about->Unload();
    }
    if (help)
        help->Unload();
    real_input::pumpFor(100);
}
