#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a message box showed, as another thread of the process reads it off the real window.
struct SeenBox {
    std::string caption;
    std::vector<std::string> texts; // the texts of its visible static controls
    std::vector<int> buttons;       // the control numbers of its visible buttons (IDOK: 1)
    std::uintptr_t owner = 0;       // its owner window
};

// Watches, from a thread of its own, for the dialog boxes that this process shows, for as long as
// it lives; reads each box's caption, texts, buttons and owner, then presses its OK button (sends
// IDOK), so that the call that showed it returns. A box is a real window of the system, so this
// is how a test both proves what the system showed and closes it without a person.
class BoxWatcher {
public:
    BoxWatcher();
    ~BoxWatcher();
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    // Stops watching and gives every box seen, in the order they appeared.
    std::vector<SeenBox> stop();

private:
    static unsigned long __stdcall watch(void* self);

    void* thread_ = nullptr;
    volatile long stopping_ = 0;
    std::vector<SeenBox> seen_;
};
