#pragma once

#include <functional>
#include <utility>

namespace forms {

// Hands an error that escaped a handler to the runtime, which reports it and ends the program.
// It is called from inside the catch block, so the error is the current exception.
void reportUntrappedError();

// One event of a control or form. Its form binds one handler to it, named by control and event
// (cmdPush_MouseDown), and the runtime raises it. Raising an event with no handler does nothing.
// An error that the handler does not trap, of whatever type, ends in the runtime, never in the
// toolkit's event loop.
template <typename... Args> class Event {
public:
    template <typename FormType> void bind(FormType* form, void (FormType::*handler)(Args...)) {
        handler_ = [form, handler](Args... args) { (form->*handler)(args...); };
    }

    bool isHandled() const { return static_cast<bool>(handler_); }

    void raise(Args... args) const {
        if (!handler_)
            return;
        try {
            handler_(args...);
        } catch (...) {
            reportUntrappedError();
        }
    }

private:
    std::function<void(Args...)> handler_;
};

// The arguments of MouseDown and MouseUp: the button (1 left, 2 right, 4 middle), the shift
// state (1 Shift, 2 Ctrl, 4 Alt) and the pointer's place in twips.
using MouseEvent = Event<int, int, float, float>;
using ClickEvent = Event<>;

} // namespace forms
