#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

/// The attack upgrade melts swords down, so it asks first: it shows the swords and the attack before and after.
class UpgradeAttackPopUp : public Node {
public:
    /// Stays open after a purchase.
    void setup(Callback upgrade);
    void buyContent() const { upgrade_(); }
    void btnEnabled(bool enabled) { setButtonsTouchable(this, enabled); }
    void update(float seconds) override;
    void closeFrame();

private:
    Callback upgrade_;
    SmartButton* button_ = nullptr;
    SmartText* cost_ = nullptr;
    Sprite* coin_ = nullptr;
    SmartText* swordsNow_ = nullptr;
    SmartText* swordsAfter_ = nullptr;
    SmartText* attackNow_ = nullptr;
    SmartText* attackAfter_ = nullptr;
};

}  // namespace quorravel
