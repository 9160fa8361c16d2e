#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace quorravel {

class Shield;
class SmartButton;

/// The message box: a few centred lines, or a picture that speaks for itself, and an OK button.
class PopDialog : public Sprite {
public:
    /// With `present` it is the picture of the tutorial's gift, and the lines are not shown.
    void setup(const std::vector<std::string>& lines, bool present);
    /// Calls back once it has moved out.
    void setup(const std::string& picture, std::function<void()> onClosed);

    void close();

private:
    void addLines(const std::vector<std::string>& lines);
    void useCallback();

    SmartButton* okButton_ = nullptr;
    Shield* shield_ = nullptr;
    std::function<void()> onClosed_;
};

}  // namespace quorravel
