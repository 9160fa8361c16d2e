#pragma once

#include "engine/scene/Node.h"

namespace quorravel {

class SmartText;
class Sprite;

/// The MP that the player has and the most there can be, both orange when they are the same.
class MPBar : public Node {
public:
    void setup();
    void setAnchorPoint(Vec2 anchor) override;
    void updateMP(int mp, int maximum);

private:
    Sprite* frame_ = nullptr;
    SmartText* current_ = nullptr;
    SmartText* maximum_ = nullptr;
};

}  // namespace quorravel
