#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace quorravel {

class Shield;
class SmartButton;
class SmartText;
class Sprite;
class TrillionNumber;

/// Tells of coins that the player has been given: for the time away, or for a video.
class MoneyReward : public Node {
public:
    void setup(const TrillionNumber& amount);
    void close();

private:
    Sprite* background_ = nullptr;
    SmartButton* okButton_ = nullptr;
    Shield* shield_ = nullptr;
};

/// A coin and a text that names an amount, centred together on a frame and standing on `y`.
SmartText* addCoinLine(Node* frame, const std::string& pattern, const TrillionNumber& amount, float fontSize, float y);

}  // namespace quorravel
