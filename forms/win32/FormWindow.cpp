#include "forms/win32/FormWindow.h"

#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/FramePlacement.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/MenuItem.h"
#include "forms/win32/AssetResources.h"
#include "forms/win32/ButtonControl.h"
#include "forms/win32/PaintedImage.h"
#include "forms/win32/PaintedLabel.h"
#include "forms/win32/PaintedLine.h"
#include "forms/win32/RunningUnderWine.h"
#include "forms/win32/RuntimeWindow.h"
#include "forms/win32/WideText.h"

namespace forms::win32 {
namespace {

// Control numbers clear of IDOK (1) and IDCANCEL (2), which stand for Enter and Esc.
constexpr int FirstButtonId = 100;
constexpr int FirstMenuId = 1000;

// Posted by the first paint: the tooltips are made once the first frame is done.
constexpr UINT CreateToolTipsMessage = WM_APP + 2;

SIZE designedClientSize(const FormDesign& design) {
    return {pixelsFromTwips(design.ClientWidth), pixelsFromTwips(design.ClientHeight)};
}

bool modifierHeld() {
    return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0;
}

} // namespace

ATOM FormWindow::windowClass() {
    // Double clicks, so that the second press of one reaches a label marked as such.
    static const ATOM atom = registerClass(
        L"KelmoranForm", CS_DBLCLKS, LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
    return atom;
}

bool FormWindow::isFormWindow(HWND window) {
    return window && GetClassLongPtrW(window, GCW_ATOM) == windowClass();
}

FormWindow::FormWindow(Form& form, RuntimeWindow& runtime)
    : form_(form), runtime_(runtime), frame_(FrameStyle::fromDesign(form.design())),
      labelMouse_(painted_) {
    const FormDesign& design = form.design();
    const RECT frame = frame_.frameAround(designedClientSize(design), false);
    // A form without a taskbar button is owned by the runtime's hidden window; the system then
    // gives it no taskbar button, and no other form's fate touches it.
    HWND const owner = design.ShowInTaskbar ? nullptr : runtime.hwnd();
    // Placed when first shown; the system's default place is chosen here, at creation.
    create(windowClass(), frame_.exStyle, wide(design.Caption), frame_.style, CW_USEDEFAULT,
           CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, owner, nullptr);
    tips_.belongTo(hwnd());
    labelMouse_.belongTo(hwnd());
    if (design.Icon) {
        const struct {
            WPARAM which;
            int size;
        } icons[] = {{ICON_BIG, GetSystemMetrics(SM_CXICON)},
                     {ICON_SMALL, GetSystemMetrics(SM_CXSMICON)}};
        for (const auto& icon : icons)
            SendMessageW(hwnd(), WM_SETICON, icon.which,
                         reinterpret_cast<LPARAM>(loadIconAsset(design.Icon, icon.size)));
    }
    picture_ = loadBitmapAsset(design.Picture);
}

FormWindow::~FormWindow() {
    // The core's controls may be gone already (a form destroyed while loaded): from here on no
    // message reaches them.
    disposed_ = true;
    for (const auto& button : buttons_)
        button->detach();
    if (picture_)
        DeleteObject(picture_);
}

NativeControl* FormWindow::addCommandButton(CommandButton& button) {
    const int id = FirstButtonId + static_cast<int>(buttons_.size());
    buttons_.push_back(std::make_unique<ButtonControl>(button, hwnd(), id));
    ButtonControl& control = *buttons_.back();
    // Each new one goes beneath those before it.
    SetWindowPos(control.hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    tips_.addWindow(control.hwnd(), wide(button.design().ToolTipText));
    return &control;
}

NativeControl* FormWindow::addPainted(std::unique_ptr<PaintedControl> control,
                                      const char16_t* toolTip) {
    PaintedControl& added = *control;
    painted_.push_back(std::move(control));
    if (const UINT tool = tips_.addBox(added.box(), wide(toolTip)))
        added.attachToolTip(tips_, tool);
    return &added;
}

NativeControl* FormWindow::addLabel(Label& label) {
    return addPainted(std::make_unique<PaintedLabel>(label, hwnd()), label.design().ToolTipText);
}

NativeControl* FormWindow::addImage(Image& image) {
    return addPainted(std::make_unique<PaintedImage>(image, hwnd()), image.design().ToolTipText);
}

NativeControl* FormWindow::addLine(Line& line) {
    return addPainted(std::make_unique<PaintedLine>(line, hwnd()), nullptr);
}

void FormWindow::addMenuItem(MenuItem& item) {
    if (!menu_) {
        menu_ = CreateMenu();
        SetMenu(hwnd(), menu_);
    }
    const int id = FirstMenuId + static_cast<int>(menuItems_.size());
    menuItems_.push_back(&item);
    // An entry of the bar itself, with no submenu: choosing it sends WM_COMMAND at once.
    AppendMenuW(menu_, MF_STRING, static_cast<UINT_PTR>(id), wide(item.design().Caption));
}

void FormWindow::showFirstTime(const std::vector<NativeControl*>& tabOrder) {
    const FormDesign& design = form_.design();
    const SIZE client = designedClientSize(design);
    const RECT frame = frame_.frameAround(client, menu_ != nullptr);
    const Size frameSize{frame.right - frame.left, frame.bottom - frame.top};
    if (const std::optional<Point> origin =
            framePlacement(design, primaryScreenArea(), frameSize, {-frame.left, -frame.top}))
        SetWindowPos(hwnd(), nullptr, origin->x, origin->y, frameSize.width, frameSize.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    else
        SetWindowPos(hwnd(), nullptr, 0, 0, frameSize.width, frameSize.height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that needs two rows takes more than the frame allowed for: the client area
    // keeps its designed height all the same.
    RECT actual{};
    GetClientRect(hwnd(), &actual);
    if (actual.bottom != client.cy)
        SetWindowPos(hwnd(), nullptr, 0, 0, frameSize.width,
                     frameSize.height + client.cy - actual.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // Tab goes through the buttons in the order of their windows.
    HWND previous = HWND_TOP;
    for (NativeControl* control : tabOrder)
        if (auto* button = dynamic_cast<ButtonControl*>(control)) {
            SetWindowPos(button->hwnd(), previous, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            previous = button->hwnd();
            if (!focus_)
                focus_ = button->hwnd();
        }
    ShowWindow(hwnd(), SW_SHOW);
    SetForegroundWindow(hwnd());
    if (focus_)
        SetFocus(focus_);
}

void FormWindow::bringToFront() {
    if (IsIconic(hwnd())) {
        ShowWindow(hwnd(), SW_RESTORE);
    } else if (shown_ && !(frame_.style & WS_MINIMIZEBOX) && runningUnderWine()) {
        // A window manager may minimise a window that has no minimise box; Wine then keeps the
        // window's state as it was, so nothing here can tell. Hidden and shown again, the window
        // is back whatever the window manager did.
        ShowWindow(hwnd(), SW_HIDE);
        ShowWindow(hwnd(), SW_SHOW);
    }
    shown_ = true;
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(hwnd());
}

WindowHandle FormWindow::handle() const {
    return reinterpret_cast<WindowHandle>(hwnd());
}

void FormWindow::dispose(std::unique_ptr<NativeForm> self) {
    // The core has let go of the controls: nothing more reaches them from this window.
    disposed_ = true;
    for (const auto& button : buttons_)
        button->detach();
    if (GetCapture() && (GetCapture() == hwnd() || IsChild(hwnd(), GetCapture())))
        ReleaseCapture();
    ShowWindow(hwnd(), SW_HIDE);
    // The form may be unloading from inside one of this window's own messages.
    runtime_.destroyLater(std::move(self));
}

void FormWindow::paint(HDC target, const RECT& area) const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    // The whole client area is drawn into a picture first and goes to the screen in one copy:
    // whatever changed since the last pass shows in the same frame.
    HDC const picture = CreateCompatibleDC(target);
    HBITMAP const bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
    HGDIOBJ const previous = SelectObject(picture, bitmap);
    fillWithColour(picture, client, form_.design().BackColor);
    drawBitmap(picture, picture_, {0, 0}, {client.right, client.bottom});
    for (auto control = painted_.rbegin(); control != painted_.rend(); ++control)
        if ((*control)->visible())
            (*control)->paint(picture);
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, picture,
           area.left, area.top, SRCCOPY);
    SelectObject(picture, previous);
    DeleteObject(bitmap);
    DeleteDC(picture);
}

const Control* FormWindow::focusedControl() const {
    HWND const focus = GetFocus();
    for (const auto& button : buttons_)
        if (button->hwnd() == focus)
            return &button->control();
    return nullptr;
}

void FormWindow::command(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    HWND const from = reinterpret_cast<HWND>(lParam);
    // The dialog handling of the message loop: Enter is IDOK and Esc IDCANCEL.
    if (id == IDOK || id == IDCANCEL) {
        if (!modifierHeld())
            form_.keyPressed(id == IDOK ? FormKey::Enter : FormKey::Escape, focusedControl());
        return;
    }
    if (from) {
        for (const auto& button : buttons_)
            if (button->hwnd() == from && HIWORD(wParam) == BN_CLICKED)
                button->control().clicked();
        return;
    }
    const int entry = id - FirstMenuId;
    if (entry >= 0 && entry < static_cast<int>(menuItems_.size()))
        menuItems_[entry]->chosen();
}

void FormWindow::activated(bool active) {
    if (!active) {
        HWND const focus = GetFocus();
        if (focus && IsChild(hwnd(), focus))
            focus_ = focus;
    } else if (focus_ && IsWindow(focus_)) {
        SetFocus(focus_);
    }
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (disposed_)
        return message == WM_CLOSE ? 0 : defaultProcedure(message, wParam, lParam);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paintStruct;
        HDC const dc = BeginPaint(hwnd(), &paintStruct);
        paint(dc, paintStruct.rcPaint);
        EndPaint(hwnd(), &paintStruct);
        // Loading the common controls for the tooltips takes a while; the first frame does not
        // wait for it.
        if (!toolTipsRequested_) {
            toolTipsRequested_ = true;
            PostMessageW(hwnd(), CreateToolTipsMessage, 0, 0);
        }
        return 0;
    }
    case CreateToolTipsMessage:
        tips_.createControl();
        return 0;
    case WM_PRINTCLIENT: {
        RECT client{};
        GetClientRect(hwnd(), &client);
        paint(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_ERASEBKGND:
        // The paint pass covers every pixel.
        return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP:
        labelMouse_.buttonMessage(message, wParam, lParam);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd())
            labelMouse_.captureLost();
        return 0;
    case WM_SETCURSOR:
        if (labelMouse_.setCursor(wParam, lParam))
            return TRUE;
        break;
    case WM_COMMAND:
        command(wParam, lParam);
        return 0;
    case WM_ACTIVATE:
        activated(LOWORD(wParam) != WA_INACTIVE);
        if (LOWORD(wParam) != WA_INACTIVE && focus_)
            return 0;
        break;
    case WM_SETFOCUS:
        if (focus_ && IsWindow(focus_)) {
            SetFocus(focus_);
            return 0;
        }
        break;
    case WM_NCLBUTTONDBLCLK:
        // Two presses on the menu bar within the double-click time (an entry chosen, its window
        // closed by keyboard and the entry chosen again) come as a double click, which the
        // default handling ignores on the menu bar: the second press chooses the entry as the
        // first did.
        if (wParam == HTMENU)
            return defaultProcedure(WM_NCLBUTTONDOWN, wParam, lParam);
        break;
    case WM_CLOSE:
        // The close box, Alt+F4 and Close in the window menu: the core unloads the form.
        form_.closeBoxUsed();
        return 0;
    }
    return defaultProcedure(message, wParam, lParam);
}

} // namespace forms::win32
