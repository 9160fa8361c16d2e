/*
 * Shows what one attack upgrade costs and gives, and leaves the purchase itself to the callback it
 * was set up with. The setup builds the dialog with empty labels, fills them by calling update
 * once, and then schedules it. Since update reads the swords, attack and cost afresh from the
 * managers, the figures follow a purchase while the pop-up stays open.
 */
#include "ui/menus/upgrade/UpgradeAttackPopUp.h"

#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "ui/menus/upgrade/UpgradeSlot.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Shield.h"

namespace quorravel {
namespace {

constexpr SkillType TYPE = SkillType::Passive;
constexpr int SKILL = PassiveSkill::SwordAttack;

}  // namespace

void UpgradeAttackPopUp::setup(Callback upgrade) {
    upgrade_ = std::move(upgrade);
    auto* dialog = add<Sprite>("UI/skill_02_dialog.png");
    const auto [width, height] = dialog->getContentSize();
    Shield::behind(this, 0.1f);

    button_ =
        addButton(dialog, upgradeButtonLook(TYPE, SKILL), Anchor::Center, {width / 2, 75}, [this] { buyContent(); });
    addCloseButton(dialog, {width - 20, height - 20}, [this] { closeFrame(); });
    const Rect button = button_->getBoundingBox();
    cost_ = addText(dialog, {}, 18, Anchor::TopRight, {button.right(), button.bottom() - 10});
    // No position yet: update places the coin to the left of the cost, whose width changes with
    // its digits.
    coin_ = addSprite(dialog, "UI/icon_coin.png", Anchor::TopRight, {});

    const auto addNumber = [dialog](float x, float y) { return addText(dialog, {}, 20, Anchor::Center, {x, y}); };
    const float swordsY = height / 2 - 5;
    swordsNow_ = addNumber(width / 2, swordsY);
    swordsAfter_ = addNumber(width - 67, swordsY);
    attackNow_ = addNumber(width / 2, swordsY - 74);
    attackAfter_ = addNumber(width - 67, swordsY - 74);

    popIn(dialog, 0, 0.1f);
    update(0);
    scheduleUpdate();
}

void UpgradeAttackPopUp::update(float /*seconds*/) {
    const WeaponManager& weapons = WeaponManager::getInstance();
    // Can fall below zero: if an upgrade took 10 swords and the player had 7, this would be -3,
    // and the label would show a tagged 0 instead.
    const int left = weapons.getWeaponNumber() - WeaponManager::WEAPONS_PER_UPGRADE;
    swordsNow_->setString(format("%ld", weapons.getWeaponNumber()));
    swordsAfter_->setString(left > 0 ? format("%ld", left) : "{tag=\"warning\"}0{/tag}");
    swordsAfter_->setTextColor("warning", Color::RED);

    const TrillionNumber attack = weapons.getAttack(WeaponType::Player, 0);
    attackNow_->setString(attack.toStringWithUnit(2));
    attackAfter_->setString((attack + 1).toStringWithUnit(2));

    cost_->setString(SkillManager::getInstance().getSkillCost(TYPE, SKILL).toStringWithUnit(2));
    coin_->setPosition(cost_->getPosition() - Vec2{cost_->width() + 5, 0});
    // Loaded again each time, because a purchase may reach the last level, which has a picture of
    // its own.
    upgradeButtonLook(TYPE, SKILL).applyTo(button_);
    button_->setEnabled(canBuySkill(TYPE, SKILL));
}

void UpgradeAttackPopUp::closeFrame() {
    playSfx(SOUND_SFX_UI_CLOSE);
    btnEnabled(false);
    // Comes last, since the parent may hold the only reference to this pop-up and no member may be
    // touched after it.
    removeFromParent();
}

}  // namespace quorravel
