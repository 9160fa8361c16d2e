#pragma once

#include "engine/scene/Node.h"

namespace quorravel {

/// The set of the title, the loading screen and the stories after a clear: the throne hangs from the top of the screen,
/// the landing stands above the banner, and the hall's floor fills whatever lies between them.
class ThroneRoom : public Node {
public:
    void setup();

    Node& upperCastle() const { return *upperCastle_; }
    /// Where the hero stops after walking in.
    Vec2 heroMark() const { return heroMark_; }

private:
    Node* upperCastle_ = nullptr;
    Vec2 heroMark_;
};

}  // namespace quorravel
