#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace quorravel {

/// The three-second banner that announces a boss. It swallows touches meanwhile, changes the music, calls back and
/// removes itself.
class BossCutIn : public Node {
public:
    void setup(int bossIndex, std::function<void()> onDone);

private:
    void backToStage();

    std::function<void()> onDone_;
};

}  // namespace quorravel
