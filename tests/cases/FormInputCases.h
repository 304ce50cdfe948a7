#pragma once

// What a user does to a form with the mouse and the keys, and which events the program's
// handlers hear. The core's unit tests play each case into the core through a recording back
// end; the Windows back end's tests play the same cases as real input to real windows under
// Wine. Nothing here depends on a toolkit.

#include <string_view>
#include <vector>

namespace form_input_cases {

// Where the pointer is when a button goes down or up: on the control the case is about, on the
// form but off that control, or outside the window altogether.
enum class Place { OnControl, OffControl, OutsideWindow };

enum class Action { Press, Release, DoubleClick };

// One step: a mouse button (1 left, 2 right, 4 middle) goes down or up at a place. A double
// click is a press, a release and a second press that the window system marks as the second
// of a double click; its last release is a step of its own.
struct MouseStep {
    Action action;
    int button;
    Place place;
};

struct MouseCase {
    const char* name;
    std::vector<MouseStep> steps;
    // The events raised, in order: "MouseDown 1", "MouseUp 2", "Click".
    std::vector<std::string_view> raised;
};

// A command button that is neither default nor cancel, with MouseDown, MouseUp and Click handled.
inline const std::vector<MouseCase>& commandButtonCases() {
    using enum Action;
    using enum Place;
    static const std::vector<MouseCase> cases = {
        {"left click",
         {{Press, 1, OnControl}, {Release, 1, OnControl}},
         {"MouseDown 1", "MouseUp 1", "Click"}},
        {"right click",
         {{Press, 2, OnControl}, {Release, 2, OnControl}},
         {"MouseDown 2", "MouseUp 2"}},
        {"middle click",
         {{Press, 4, OnControl}, {Release, 4, OnControl}},
         {"MouseDown 4", "MouseUp 4"}},
        // The release belongs to the button that took the press, wherever the pointer is.
        {"left released off the button",
         {{Press, 1, OnControl}, {Release, 1, OffControl}},
         {"MouseDown 1", "MouseUp 1"}},
        {"right released outside the window",
         {{Press, 2, OnControl}, {Release, 2, OutsideWindow}},
         {"MouseDown 2", "MouseUp 2"}},
        {"middle released outside the window",
         {{Press, 4, OnControl}, {Release, 4, OutsideWindow}},
         {"MouseDown 4", "MouseUp 4"}},
        // A press elsewhere is not the button's: its release over the button raises nothing.
        {"pressed elsewhere, released on the button",
         {{Press, 1, OffControl}, {Release, 1, OnControl}},
         {}},
        {"right pressed elsewhere, released on the button",
         {{Press, 2, OffControl}, {Release, 2, OnControl}},
         {}},
        // Each button's release follows its own press, in whatever order they come.
        {"left then right, released in order",
         {{Press, 1, OnControl},
          {Press, 2, OnControl},
          {Release, 1, OnControl},
          {Release, 2, OnControl}},
         {"MouseDown 1", "MouseDown 2", "MouseUp 1", "Click", "MouseUp 2"}},
        {"left then right, released the other way",
         {{Press, 1, OnControl},
          {Press, 2, OnControl},
          {Release, 2, OnControl},
          {Release, 1, OnControl}},
         {"MouseDown 1", "MouseDown 2", "MouseUp 2", "MouseUp 1", "Click"}},
        {"all three held, released outside the window",
         {{Press, 1, OnControl},
          {Press, 4, OnControl},
          {Press, 2, OnControl},
          {Release, 4, OutsideWindow},
          {Release, 2, OutsideWindow},
          {Release, 1, OutsideWindow}},
         {"MouseDown 1", "MouseDown 4", "MouseDown 2", "MouseUp 4", "MouseUp 2", "MouseUp 1"}},
        // The second press of a double click is a press like any other.
        {"left double click",
         {{Press, 1, OnControl},
          {Release, 1, OnControl},
          {DoubleClick, 1, OnControl},
          {Release, 1, OnControl}},
         {"MouseDown 1", "MouseUp 1", "Click", "MouseDown 1", "MouseUp 1", "Click"}},
        {"right double click",
         {{Press, 2, OnControl},
          {Release, 2, OnControl},
          {DoubleClick, 2, OnControl},
          {Release, 2, OnControl}},
         {"MouseDown 2", "MouseUp 2", "MouseDown 2", "MouseUp 2"}},
    };
    return cases;
}

// A label with Click handled: a press and a release of the left button inside it.
inline const std::vector<MouseCase>& labelCases() {
    using enum Action;
    using enum Place;
    static const std::vector<MouseCase> cases = {
        {"left click", {{Press, 1, OnControl}, {Release, 1, OnControl}}, {"Click"}},
        {"right click", {{Press, 2, OnControl}, {Release, 2, OnControl}}, {}},
        {"middle click", {{Press, 4, OnControl}, {Release, 4, OnControl}}, {}},
        {"left released off the label", {{Press, 1, OnControl}, {Release, 1, OffControl}}, {}},
        {"pressed elsewhere, released on the label",
         {{Press, 1, OffControl}, {Release, 1, OnControl}},
         {}},
        // A double click is one click, not two.
        {"left double click",
         {{Press, 1, OnControl},
          {Release, 1, OnControl},
          {DoubleClick, 1, OnControl},
          {Release, 1, OnControl}},
         {"Click"}},
    };
    return cases;
}

// The keys that close or click, per form. The forms: the main window (one button, neither
// default nor cancel), the explanation window (one plain button that closes it) and the About
// window (one button, both default and cancel, that closes it).
enum class Key { Enter, KeypadEnter, Space, Escape, Tab, ShiftTab };

enum class FormKind { Main, Help, About };

struct KeyCase {
    const char* name;
    FormKind form;
    Key key;
    // Whether the key clicks the form's one button (and so closes the explanation and About
    // windows); the main window's button has no Click handler, so its click changes nothing.
    bool clicksButton;
};

inline const std::vector<KeyCase>& keyCases() {
    using enum FormKind;
    using enum Key;
    static const std::vector<KeyCase> cases = {
        {"main: Enter on the focused button", Main, Enter, true},
        {"main: Space on the focused button", Main, Space, true},
        {"main: Esc", Main, Escape, false},
        {"main: Tab", Main, Tab, false},
        {"help: Enter on the focused button", Help, Enter, true},
        {"help: keypad Enter on the focused button", Help, KeypadEnter, true},
        {"help: Space on the focused button", Help, Space, true},
        {"help: Esc", Help, Escape, false},
        {"help: Tab", Help, Tab, false},
        {"about: Enter", About, Enter, true},
        {"about: keypad Enter", About, KeypadEnter, true},
        {"about: Space", About, Space, true},
        {"about: Esc", About, Escape, true},
        {"about: Shift+Tab", About, ShiftTab, false},
    };
    return cases;
}

} // namespace form_input_cases
