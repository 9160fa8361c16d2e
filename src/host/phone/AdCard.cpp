/*
 * Builds the whole card in setup() out of drawn shapes and two lines of text, then leaves it to
 * one action sequence. That sequence fills the progress bar, takes the card away and reports the
 * end, so the card needs no update code of its own.
 */
#include "host/phone/AdCard.h"

#include <cmath>
#include <numbers>

#include "data/GameDataManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/text/Label.h"

namespace quorravel {

namespace {

constexpr float SECONDS_SHOWN = 2;
constexpr Color BACKDROP{18, 16, 34}, RIM{84, 76, 132}, PANEL{40, 36, 72}, GOLD{255, 204, 84}, PALE{184, 180, 214};

std::vector<Vec2> roundedBox(Size size, float radius) {
    constexpr int STEPS = 8;
    std::vector<Vec2> outline;
    // Goes round from the upper right corner, a quarter turn and nine points for each. For 540 by
    // 400 with radius 28 the first arc has its centre at (242, 172) and runs from (270, 172) to
    // (242, 200). The straight sides come from joining one arc's end to the next one's start.
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 centre{(corner == 0 || corner == 3 ? 1 : -1) * (size.width / 2 - radius),
                          (corner < 2 ? 1 : -1) * (size.height / 2 - radius)};
        for (int step = 0; step <= STEPS; ++step) {
            const double angle = (corner + static_cast<double>(step) / STEPS) * std::numbers::pi / 2;
            outline.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return outline;
}

void addLine(Node& panel, const std::string& text, float size, float y, Color color) {
    auto* label = panel.add<Label>(text, GameDataManager::getInstance().getFontType(), size);
    label->setTextColor(color);
    label->setPositionY(y);
}

}  // namespace

void AdCard::setup(std::function<void()> onFinished) {
    setContentSize(director().getView().getVisibleSize());
    setBackgroundColor(BACKDROP);
    // The card is as large as the visible screen, so being touchable it takes the touches meant
    // for what lies below.
    setTouchEnabled(true);

    auto* panel = add<DrawNode>();
    panel->setPosition(getContentSize().center());
    // This box is 12 larger each way and its radius 6 larger, which leaves an even rim of 6 around
    // the panel, corners included.
    panel->drawSolidPolygon(roundedBox({552, 412}, 34), RIM);
    panel->drawSolidPolygon(roundedBox({540, 400}, 28), PANEL);
    panel->drawDot({0, 90}, 60, GOLD);
    // A triangle in the panel's colour, drawn after the dot so that it looks cut out of it.
    panel->drawSolidPolygon({{-18, 60}, {32, 90}, {-18, 120}}, PANEL);
    const GameDataManager& texts = GameDataManager::getInstance();
    addLine(*panel, texts.getText("AD_CARD_TEXT", 0), 32, -22, Color::WHITE);
    addLine(*panel, texts.getText("AD_CARD_TEXT", 1), 24, -74, PALE);

    constexpr Rect TRACK{{-210, -146}, {420, 12}};
    panel->drawSolidRect(TRACK, BACKDROP);
    auto* progress = panel->add<DrawNode>();
    // Drawn from the bar's own origin, which is then placed at the track's left end, so that
    // scaling the width fills it from left to right.
    progress->drawSolidRect({{}, TRACK.size}, GOLD);
    progress->setPosition(TRACK.origin);
    progress->setScaleX(0);
    // The card is removed before the callback runs, so whoever is told finds the screen free
    // again.
    runAction(sequence(targeted(progress, scaleTo(SECONDS_SHOWN, 1)), removeSelf(), call(std::move(onFinished))));
}

}  // namespace quorravel
