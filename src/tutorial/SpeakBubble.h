#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace quorravel {

class SmartText;

/// The tutorial's speech bubble, for the hero's thoughts and the guide's advice.
class SpeakBubble : public Sprite {
public:
    enum class Face { Hero, Guide };

    void setup();
    /// Types a line, and returns a wait that lasts until the "go on" arrow shows.
    Action speak(const std::string& line, Face face);

private:
    SmartText* text_ = nullptr;
    Node* arrow_ = nullptr;
};

}  // namespace quorravel
