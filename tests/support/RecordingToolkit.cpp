/*
 * Plays a windowing back end by writing requests as text lines into one list that the toolkit, its
 * forms and their controls share, so that the order across them can be compared. createForm hands
 * out a form that makes and owns its controls. A disposed form moves to the toolkit and is
 * destroyed when endEvent runs, which the message loop also calls after the test's steps.
 */
#include "RecordingToolkit.h"

#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/MenuItem.h"
#include "platform/text/Utf8.h"

namespace {

class RecordingControl final : public forms::NativeControl {
public:
    RecordingControl(RecordingToolkit& toolkit, std::string name, forms::CommandButton* button)
        : toolkit_(toolkit), name_(std::move(name)), button_(button) {}

    void setVisible(bool visible) override {
        toolkit_.record("setVisible " + name_ + (visible ? " 1" : " 0"));
    }
    void setFocus() override { toolkit_.record("setFocus " + name_); }
    // The click handler runs inside this call, so whatever it records follows this line. Only
    // command buttons pass a pointer; the other controls just record.
    void animateClick() override {
        toolkit_.record("animateClick " + name_);
        if (button_)
            button_->clicked();
    }

private:
    RecordingToolkit& toolkit_;
    std::string name_;
    forms::CommandButton* button_;
};

class RecordingForm final : public forms::NativeForm {
public:
    RecordingForm(RecordingToolkit& toolkit, forms::Form& form) : toolkit_(toolkit), form_(form) {}
    // Reads the caption from the form's design, so the form must outlive this object, even past
    // dispose.
    ~RecordingForm() override { toolkit_.record("destroyed " + caption()); }

    forms::NativeControl* addCommandButton(forms::CommandButton& button) override {
        return added("addCommandButton", button.Name(), &button);
    }
    forms::NativeControl* addLabel(forms::Label& label) override {
        return added("addLabel", label.Name(), nullptr);
    }
    forms::NativeControl* addImage(forms::Image& image) override {
        return added("addImage", image.Name(), nullptr);
    }
    forms::NativeControl* addLine(forms::Line& line) override {
        return added("addLine", line.Name(), nullptr);
    }
    void addMenuItem(forms::MenuItem& item) override {
        toolkit_.record(std::string("addMenuItem ") + item.Name());
    }
    void showFirstTime(const std::vector<forms::NativeControl*>& tabOrder) override {
        std::string line = "showFirstTime " + caption();
        // Turns pointers back into names: caption Kelmoran with cmdPush in the order gives
        // showFirstTime Kelmoran cmdPush. A pointer this form did not make adds nothing.
        for (forms::NativeControl* control : tabOrder)
            for (const auto& [name, native] : controls_)
                if (native.get() == control)
                    line += " " + name;
        toolkit_.record(line);
        if (!tabOrder.empty())
            tabOrder.front()->setFocus();
    }
    void bringToFront() override { toolkit_.record("bringToFront " + caption()); }
    forms::WindowHandle handle() const override {
        return reinterpret_cast<forms::WindowHandle>(this);
    }
    void dispose(std::unique_ptr<forms::NativeForm> self) override {
        toolkit_.record("dispose " + caption());
        // The toolkit now owns this object, which keeps it alive while its own method is still
        // running.
        toolkit_.disposeLater(std::move(self));
    }

private:
    std::string caption() const { return platform::utf8FromUtf16(form_.design().Caption); }
    forms::NativeControl* added(const char* call, const char* name, forms::CommandButton* button) {
        toolkit_.record(std::string(call) + " " + name);
        // Held by unique_ptr, so the returned pointer stays valid when the vector grows.
        controls_.emplace_back(name, std::make_unique<RecordingControl>(toolkit_, name, button));
        return controls_.back().second.get();
    }

    RecordingToolkit& toolkit_;
    forms::Form& form_;
    std::vector<std::pair<std::string, std::unique_ptr<RecordingControl>>> controls_;
};

} // namespace

std::unique_ptr<forms::NativeForm> RecordingToolkit::createForm(forms::Form& form) {
    record("createForm " + platform::utf8FromUtf16(form.design().Caption));
    return std::make_unique<RecordingForm>(*this, form);
}

int RecordingToolkit::showMessageBox(const forms::MessageBoxRequest& request) {
    record("showMessageBox " + platform::utf8FromUtf16(request.prompt));
    boxes.push_back(request);
    return 1;
}

int RecordingToolkit::runMessageLoop() {
    record("runMessageLoop");
    if (loopSteps)
        loopSteps();
    // Forms disposed by the steps are destroyed before the loop returns.
    endEvent();
    return quitStatus;
}

void RecordingToolkit::quit(int status) {
    record("quit " + std::to_string(status));
    // The first status wins: quit(0) then quit(3) leaves 0, though both are recorded.
    if (quitStatus < 0)
        quitStatus = status;
}

void RecordingToolkit::disposeLater(std::unique_ptr<forms::NativeForm> form) {
    disposed_.push_back(std::move(form));
}

void RecordingToolkit::endEvent() {
    disposed_.clear();
}
