#pragma once

#include <functional>

#include "core/GameConstant.h"
#include "engine/scene/Sprite.h"
#include "number/TrillionNumber.h"
#include "ui/menus/RewardKinds.h"
#include "ui/widgets/ButtonGroup.h"

namespace quorravel {

/// Shows and pays the reward for a round that left no monster. Coins and MP come and go by themselves; the offer to
/// double the coins for a video waits for the player, who has the plain bonus from the start. It calls back once it
/// has faded.
class AllKillPopDialog : public Sprite {
public:
    void setup(AllKillKind kind, std::function<void()> onClosed);

    void watchAds();
    void watchAdsSuccessCallback();
    void watchAdsFailCallback() { buttons_.setTouchEnabled(true); }
    /// Declines the video.
    void closeDialog();

private:
    void addBonusLine(float y);
    void offerVideo();
    void startPop(BuffType reward);
    /// Ends the offer. False if it has ended already.
    bool settle();
    Action fadeAway();
    void closeSelf();

    TrillionNumber bonus_;
    std::function<void()> onClosed_;
    ButtonGroup buttons_;
    bool offerOpen_ = false;
};

}  // namespace quorravel
