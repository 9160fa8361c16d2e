#pragma once

#include "engine/scene/Node.h"

namespace quorravel {

class Sprite;

/// The wall that the golem raises above the hero. Each weapon that it sends back up the board spends one of the
/// summon's uses.
class GolemWall : public Node {
public:
    void setup();

    /// Returns whether the golem has any use left.
    bool hit();
    bool isBreak() const { return broken_; }
    void breakWall();

private:
    Sprite* sprite_ = nullptr;
    bool broken_ = false;
};

}  // namespace quorravel
