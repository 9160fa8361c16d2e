#pragma once

#include "core/GameConstant.h"
#include "data/SkillData.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

/// A row of the upgrade menu, placed by its middle: a skill with its level, effect and price, and the button for it.
class UpgradeSlot : public Layout {
public:
    void setup(SkillType type, int index);
    /// With `repeats`, holding the button calls back in every frame.
    void addEvent(const Callback& onBuy, bool repeats);

    SkillType getType() const { return type_; }
    int getIndex() const { return index_; }
    bool is(PassiveSkill::Id skill) const { return type_ == SkillType::Passive && index_ == skill; }
    TrillionNumber getCost() const;
    bool canBuy() const;
    SmartButton* getButton() const { return button_; }

    void updateButton() { button_->setEnabled(canBuy()); }
    void updateSlot();
    /// The row for more swords follows their number.
    void update(float /*seconds*/) override { updateSlot(); }

private:
    void updatePictures();
    void showLimit();

    SkillType type_ = SkillType::Passive;
    int index_ = 0;
    Sprite* picture_ = nullptr;
    SmartText* title_ = nullptr;
    SmartText* description_ = nullptr;
    SmartText* effect_ = nullptr;
    SmartText* cost_ = nullptr;
    Sprite* coin_ = nullptr;
    SmartButton* button_ = nullptr;
};

/// Whether the player can have the skill, or its next level, right now.
bool canBuySkill(SkillType type, int index);
/// "Get" until the skill is owned, and "level up" from then on.
ButtonLook upgradeButtonLook(SkillType type, int index);

}  // namespace quorravel
