/*
 * Builds the notices that drop in over the game. Each constructor fills the strip with its line,
 * and an icon or medal where it has one, and then calls closeSelf, which runs the motion through
 * to removal.
 */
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
    // Values outside 0 to 2 take the nearest medal, so 5 gives "gold". The array is temporary, but
    // the returned pointer refers to a string literal and stays valid.
    return std::array{"bronze", "silver", "gold"}[std::clamp(medal, 0, 2)];
}

Toast::Toast() : Sprite("UI/bg_notice.png") {
    setCascadeOpacityEnabled(true);
}

void Toast::closeSelf(const char* arrivalSound) {
    // Moves by half a screen height from wherever the toast was placed, so the starting position
    // decides where it stops. It is gone after about five seconds: 1 down, 3.5 waiting and 0.5
    // fading.
    runAction(sequence(moveBy(1, {0, -Game::SCREEN_CENTER.y}), sound(arrivalSound), delay(3.5f), fadeOut(0.5f),
                       removeSelf()));
}

SmartText* Toast::addLine(const std::string& text, float fontSize, const Node* icon) {
    // With an icon ending at 60 on a strip 400 wide, the line starts at 70 and is shrunk to fit
    // 320. Without an icon it starts at 10.
    const float left = (icon ? icon->getBoundingBox().right() : 0) + 10;
    auto* line = addText(this, text, fontSize, Anchor::Left, {left, height() / 2});
    shrinkToWidth(line, width() - left - 10);
    return line;
}

AchievementPopUp::AchievementPopUp(int medal, const std::string& title) {
    const auto look = ButtonLook::always(format("Achievement/pop_achieve_%s.png", medalName(medal)));
    // The button gets no callback here; getButton hands it out.
    button_ = addButton(this, look, Anchor::BottomLeft, {10, 10}, nullptr);
    addLine(title, 24, button_)->setTextColor("achievement", {255, 205, 20});
    closeSelf(SOUND_SFX_UI_ACHIEVEMENT);
}

DailyMissionClearPopUp::DailyMissionClearPopUp(const std::string& text, Color color) {
    addLine(text, 24)->setTextColor("mission", color);
    closeSelf(SOUND_SFX_UI_ACHIEVEMENT);
}

MaximumPop::MaximumPop(MaximumKind kind, std::int64_t value) {
    const auto* icon = addSprite(this, MAXIMUM_ICONS.at(toInt(kind)), Anchor::Left, {10, height() / 2});
    const std::string text = format(GameDataManager::getInstance().getMaximumPopContent(toInt(kind)), value);
    addLine(text, 22, icon)->setTextColor("notice", Color::ORANGE);
    closeSelf(kind == MaximumKind::Diamonds ? SOUND_SFX_BUFF[toInt(BuffType::Diamond)] : SOUND_SFX_UI_BUY_DISABLE);
}

}  // namespace quorravel
