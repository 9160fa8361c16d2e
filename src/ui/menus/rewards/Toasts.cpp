#include "ui/menus/rewards/Toasts.h"

#include <algorithm>

#include "core/Game.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

/// By `MaximumKind`.
constexpr std::array MAXIMUM_ICONS{"UI/PopUpNotice/icon_notice_sword.png", "UI/PopUpNotice/icon_notice_char.png",
                                   "UI/PopUpNotice/icon_notice_mp.png", "UI/PopUpNotice/icon_diamond_small.png"};

}  // namespace

const char* medalName(int medal) {
    return std::array{"bronze", "silver", "gold"}[std::clamp(medal, 0, 2)];
}

Toast::Toast(const char* arrivalSound) : Sprite("UI/bg_notice.png") {
    setCascadeOpacityEnabled(true);
    runAction(sequence(moveBy(1, {0, -Game::SCREEN_CENTER.y}), sound(arrivalSound), delay(3.5f), fadeOut(0.5f),
                       removeSelf()));
}

SmartText* Toast::addLine(const std::string& text, float fontSize, const Node* icon) {
    const float left = (icon ? icon->getBoundingBox().right() : 0) + 10;
    auto* line = addText(this, text, fontSize, Anchor::Left, {left, height() / 2});
    shrinkToWidth(line, width() - left - 10);
    return line;
}

AchievementPopUp::AchievementPopUp(int medal, const std::string& title) : Toast(SOUND_SFX_UI_ACHIEVEMENT) {
    const auto look = ButtonLook::always(format("Achievement/pop_achieve_%s.png", medalName(medal)));
    button_ = addButton(this, look, Anchor::BottomLeft, {10, 10}, nullptr);
    addLine(title, 24, button_)->setTextColor("achievement", {255, 205, 20});
}

DailyMissionClearPopUp::DailyMissionClearPopUp(const std::string& text, Color color) : Toast(SOUND_SFX_UI_ACHIEVEMENT) {
    addLine(text, 24)->setTextColor("mission", color);
}

MaximumPop::MaximumPop(MaximumKind kind, std::int64_t value)
    : Toast(kind == MaximumKind::Diamonds ? SOUND_SFX_BUFF[toInt(BuffType::Diamond)] : SOUND_SFX_UI_BUY_DISABLE) {
    const auto* icon = addSprite(this, MAXIMUM_ICONS.at(toInt(kind)), Anchor::Left, {10, height() / 2});
    const std::string text = format(GameDataManager::getInstance().getMaximumPopContent(toInt(kind)), value);
    addLine(text, 22, icon)->setTextColor("notice", Color::ORANGE);
}

}  // namespace quorravel
