#pragma once

#include <vector>

#include "engine/widget/Widget.h"

namespace quorravel {

/// The buttons of one screen, whose touches are switched together around its motions and videos.
class ButtonGroup {
public:
    template <class T>
    T* add(T* button) {
        buttons_.emplace_back(button);
        return button;
    }
    void clear() { buttons_.clear(); }

    void setTouchEnabled(bool enabled) {
        for (const Weak<Widget>& button : buttons_) {
            if (button) button->setTouchEnabled(enabled);
        }
    }

private:
    std::vector<Weak<Widget>> buttons_;
};

/// The button that opened a pop-up. It takes no touch while the pop-up is open, so that a second tap cannot open a
/// second copy. There may be none, and it may be gone by the time the pop-up closes.
class Opener {
public:
    void hold(Widget* button) {
        button_ = button;
        if (button) button->setTouchEnabled(false);
    }
    void release() {
        if (button_) button_->setTouchEnabled(true);
        button_ = nullptr;
    }

private:
    Weak<Widget> button_;
};

}  // namespace quorravel
