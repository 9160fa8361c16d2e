#pragma once

#include "engine/scene/Sprite.h"
#include "ui/widgets/ButtonGroup.h"

namespace quorravel {

class Shield;

/// The table of what the gacha gives and how often.
class GatChaRatePop : public Sprite {
public:
    void setup(Widget* opener);
    void closePop();

private:
    Opener opener_;
    Shield* shield_ = nullptr;
};

/// Covers the table's last item until enough stages are cleared for it to be drawn.
class GatChaLockIcon : public Sprite {
public:
    GatChaLockIcon();
};

}  // namespace quorravel
