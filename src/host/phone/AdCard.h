#pragma once

#include <functional>

#include "engine/widget/Widget.h"

namespace quorravel {

/// Covers the screen for two seconds where a phone would show a full-screen ad, says so, and then removes itself.
class AdCard : public Layout {
public:
    void setup(std::function<void()> onFinished);
};

}  // namespace quorravel
