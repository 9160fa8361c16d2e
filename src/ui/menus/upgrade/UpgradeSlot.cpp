/*
 * Draws one skill's row and tells whether it can be bought, asking SkillManager each time instead
 * of keeping a copy of the state. The setup makes the pieces and ends in updateSlot, which renews
 * pictures, texts, price and limit. After that the menu calls updateSlot when a purchase is made
 * and updateButton in every frame. The free functions for buying and for the button's look also
 * serve the attack pop-up, so both places agree.
 */
#include "ui/menus/upgrade/UpgradeSlot.h"

#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"

namespace quorravel {
namespace {

constexpr const char* TEXTS = "UPGRADE_SLOT_TEXT_DATA";
// The values are row numbers in the text table, from Mastered at 0 to PhoenixNeedsMP at 3, so
// their order must match it.
enum Text { Mastered, NoRoomForSwords, GolemNeedsMP, PhoenixNeedsMP };
constexpr Color HIGHLIGHT{254, 113, 21};

/// What keeps a summon from being bought, apart from its price.
std::optional<Text> summonLimit(SummonKind summon) {
    const SkillManager& skills = SkillManager::getInstance();
    // Asked first: a summon already owned has no limit, whatever the state of MaxMP.
    if (skills.isSkillEnabled(SkillType::Active, toInt(summon))) return std::nullopt;
    if (summon == SummonKind::Golem && !skills.isSkillEnabled(SkillType::Passive, PassiveSkill::MaxMP)) {
        return GolemNeedsMP;
    }
    // Stricter than the Golem's condition, which asks only that MaxMP is owned: here its level
    // must also be other than 0.
    if (summon == SummonKind::Phoenix && skills.getSkillLevel(SkillType::Passive, PassiveSkill::MaxMP) == 0) {
        return PhoenixNeedsMP;
    }
    return std::nullopt;
}

}  // namespace

bool canBuySkill(SkillType type, int index) {
    const SkillManager& skills = SkillManager::getInstance();
    return skills.isSkillBuyEnabled(type, index) && !skills.isSkillLevelMax(type, index);
}

ButtonLook upgradeButtonLook(SkillType type, int index) {
    const SkillManager& skills = SkillManager::getInstance();
    // Must come first, or a finished skill, being owned, would get the level-up picture.
    // ExtraSword keeps its own "buy" picture at every level below the last.
    if (skills.isSkillLevelMax(type, index)) return ButtonLook::always("UI/btn_lvmax_lock.png");
    if (type == SkillType::Passive && index == PassiveSkill::ExtraSword) return ButtonLook::lockable("UI/btn_buy");
    return ButtonLook::lockable(skills.isSkillEnabled(type, index) ? "UI/btn_lvup" : "UI/btn_get");
}

void UpgradeSlot::setup(SkillType type, int index) {
    type_ = type;
    index_ = index;
    auto* frame = addSprite(this, "UI/frame_list.png", Anchor::BottomLeft, {});
    setContentSize(frame->getContentSize());
    setAnchorPoint(Anchor::Center);

    // A disabled button takes no touch, so this one lies under it to sound the refusal.
    const Vec2 corner{width() - 10, height() - 10};
    auto* refusal = addButton(frame, {{}, {}, {}}, Anchor::TopRight, corner, [] { playSfx(SOUND_SFX_UI_BUY_DISABLE); });
    button_ = addButton(frame, upgradeButtonLook(type, index), Anchor::TopRight, corner, nullptr);
    // The refusal has no pictures to take a size from, so it borrows that of the button above it.
    refusal->setContentSize(button_->getContentSize());

    picture_ = addSprite(frame, {}, Anchor::BottomLeft, {5, 5});
    // Needed before the texts are placed: the picture starts out empty, and the title's x is
    // worked out from its width.
    updatePictures();
    const SkillManager& skills = SkillManager::getInstance();
    title_ = addText(frame, skills.getTitle(type, index), 28, Anchor::TopLeft, {picture_->width() + 10, height() - 10});
    description_ = addText(frame, skills.getDescription(type, index), 20, Anchor::TopLeft, below(title_, 5));
    effect_ = addText(frame, {}, 20, Anchor::TopLeft, below(description_, 5));
    cost_ = addText(frame, {}, 18, Anchor::BottomRight, {width() - 10, 10});
    coin_ = addSprite(frame, "UI/icon_coin.png", Anchor::BottomRight, {});

    updateSlot();
    if (is(PassiveSkill::ExtraSword)) scheduleUpdate();
}

void UpgradeSlot::addEvent(const Callback& onBuy, bool repeats) {
    button_->addClickEventListener(onBuy);
    if (repeats) button_->addLongPressEventListener(onBuy);
}

TrillionNumber UpgradeSlot::getCost() const {
    return SkillManager::getInstance().getSkillCost(type_, index_);
}

bool UpgradeSlot::canBuy() const {
    return canBuySkill(type_, index_);
}

void UpgradeSlot::updateSlot() {
    const SkillManager& skills = SkillManager::getInstance();
    updatePictures();
    updateButton();
    title_->setString(skills.getTitle(type_, index_));
    title_->setTextColor("level", HIGHLIGHT);
    effect_->setString(skills.getEffectDisplay(type_, index_));
    effect_->setTextColor("effect", HIGHLIGHT);

    const bool mastered = skills.isSkillLevelMax(type_, index_);
    description_->setString(mastered ? gameText(TEXTS, Mastered) : skills.getDescription(type_, index_));
    cost_->setString(getCost().toStringWithUnit(2));
    // Placed again after each new price, since the coin sits to the left of a text whose width
    // varies.
    coin_->setPosition(cost_->getPosition() - Vec2{cost_->width() + 10, 5});
    cost_->setVisible(!mastered);
    coin_->setVisible(!mastered);
    // Has to follow the description's text, which a limit replaces, and to precede the fitting
    // below, which measures the final text.
    showLimit();

    // The room from the title's left edge to 5 points before the button. With the title at 100 and
    // the button's left edge at 400 it is 295, so a title 590 wide is drawn at half size.
    const float besideButton = button_->getBoundingBox().left() - 5 - title_->getPositionX();
    shrinkToWidth(title_, besideButton);
    shrinkToWidth(description_, besideButton);
    // Measured to the coin even when that is hidden, as setVisible does not move it.
    shrinkToWidth(effect_, coin_->getBoundingBox().left() - 5 - effect_->getPositionX());
}

void UpgradeSlot::updatePictures() {
    const char* stem = type_ == SkillType::Passive ? "skill" : "summon";
    const bool owned = SkillManager::getInstance().isSkillEnabled(type_, index_);
    // An unowned passive skill with index 3 gives "UI/skill_03_lock.png", and an owned summon with
    // index 1 gives "UI/summon_01.png".
    picture_->setSpriteFrame(format("UI/%s_%02d%s.png", stem, index_, owned ? "" : "_lock"));
    upgradeButtonLook(type_, index_).applyTo(button_);
}

void UpgradeSlot::showLimit() {
    std::optional<Text> limit;
    if (type_ == SkillType::Active) {
        limit = summonLimit(static_cast<SummonKind>(index_));
        // Only a summon hides its title when limited; the row for swords keeps its own and loses
        // just the effect.
        title_->setVisible(!limit);
    } else if (is(PassiveSkill::ExtraSword) &&
               WeaponManager::getInstance().getWeaponNumber() >= WeaponManager::MAX_WEAPONS) {
        limit = NoRoomForSwords;
    }
    effect_->setVisible(!limit);
    // The same label is used again at each update, so an outline from an earlier limit has to go
    // once that limit is lifted.
    description_->disableEffect(LabelEffect::Outline);
    if (!limit) return;
    // Pure red cannot be read on the row's blue without it.
    description_->enableOutline(Color::WHITE, 2);
    description_->setString(gameText(TEXTS, *limit));
    description_->setTextColor("limit", Color::RED);
}

}  // namespace quorravel
