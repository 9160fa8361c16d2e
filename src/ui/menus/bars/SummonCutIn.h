#pragma once

#include <functional>

#include "core/GameConstant.h"
#include "engine/scene/Node.h"

namespace quorravel {

/// A summon's entrance: its plate sweeps across the shaded screen while its line appears letter by letter. Then it
/// calls back and removes itself. It lays itself out in the screen's space.
class SummonCutIn : public Node {
public:
    void setup(SummonKind summon, std::function<void()> onDone);
};

}  // namespace quorravel
