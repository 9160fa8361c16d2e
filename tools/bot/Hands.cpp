/*
 * Turns wishes such as pressing a button or throwing into touches on the headless game. Most of it
 * rests on one wait, which looks at the game, does something helpful, lets some frames pass and
 * looks again, and throws a `BotFailure` when the time is up. Buttons are found by their picture
 * and tapped at the middle of the box they fill on the screen.
 */
#include "bot/Hands.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "bot/Aim.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/scene/Director.h"
#include "engine/widget/ScrollView.h"
#include "stage/BoardManager.h"
#include "stage/GameScene.h"
#include "ui/menus/missions/DailyAndAchievementMenu.h"
#include "ui/menus/rewards/DailyBonusMenu.h"

namespace quorravel {
namespace {

constexpr int FRAMES_PER_LOOK = 12;
constexpr int FRAMES_AFTER_TAP = 4;
constexpr const char* ANSWERS[] = {"UI/btn_ok_off.png", "UI/btn_no_off.png", "UI/btn_later_off.png"};

// `canAim` tests this point for widgets in the way and `throwAt` drags around it, so both have to
// take it from here.
Vec2 middleOfField() {
    return {Game::SCREEN_CENTER.x, 2 * Game::SCREEN_SAFE_BOTTOM + 480};
}

const ScrollView& listOf(const Node& row) {
    for (const Node* above = row.getParent(); above; above = above->getParent()) {
        if (const auto* list = dynamic_cast<const ScrollView*>(above)) return *list;
    }
    throw BotFailure("the button " + row.getImageName() + " is no longer in a list.");
}

}  // namespace

// `done` is asked before anything else, so a wait that is already over costs no frame and makes no
// tap. The limit is in game time, and frames that `meanwhile` lets pass count towards it.
void Hands::waitFor(const std::string& what, const std::function<bool()>& done, const std::function<void()>& meanwhile,
                    float limitSeconds) {
    const std::int64_t deadline = game_.frameCount() + std::lround(limitSeconds / FRAME_SECONDS);
    while (!done()) {
        if (game_.frameCount() > deadline) {
            throw BotFailure("stuck in " + game_.sceneName() + ", waiting for " + what + ".");
        }
        meanwhile();
        game_.frames(FRAMES_PER_LOOK);
    }
}

void Hands::waitFor(const std::string& what, const std::function<bool()>& done) {
    waitFor(what, done, [this] { answerMessage(); });
}

Widget* Hands::reachable(const std::string& picture) const {
    const std::vector<Widget*> widgets = game_.findAll<Widget>();
    // Searches from the back, so of several widgets with the same picture the last one listed is
    // taken.
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(), [&](const Widget* widget) {
        return widget->getImageName() == picture && game_.canTap(widget);
    });
    return found == widgets.rend() ? nullptr : *found;
}

void Hands::tap(const Node& node) {
    game_.tap(node.getWorldBox().center());
    game_.frames(FRAMES_AFTER_TAP);
}

bool Hands::tapIfReachable(const std::string& picture) {
    const Widget* button = reachable(picture);
    if (button) tap(*button);
    return button != nullptr;
}

void Hands::press(const std::string& picture) {
    Rect seenAt;
    waitFor(picture, [&] {
        const Widget* button = reachable(picture);
        // A button that is still sliding in is not pressed: its box must equal that of the look
        // before. Seen at x 300, 320 and 320, it is pressed at the third look.
        return button && std::exchange(seenAt, button->getWorldBox()) == button->getWorldBox();
    });
    tapIfReachable(picture);
}

void Hands::pressInList(Widget& button) {
    // Holds on to the button, since frames pass while it is sought and the list may let go of it.
    // In that case `listOf` finds no list above it and throws.
    const Ref<Widget> kept(&button);
    const auto scrollTowardsIt = [&] {
        if (answerMessage()) return;
        const Rect window = listOf(button).getWorldBox();
        const float reach = window.size.height / 2;
        // The drag is centred on the window and at most half its height long, so both ends lie
        // inside. With a window 400 high around y 500 and a button at y 100, the distance of 400
        // is cut to 200 and the finger goes from 400 to 600; the next look scrolls on.
        const Vec2 way{0, std::clamp(window.center().y - button.getWorldBox().center().y, -reach, reach)};
        const Vec2 end = window.center() + way / 2;
        game_.touch(TouchPhase::Began, end - way);
        game_.touch(TouchPhase::Moved, end - way / 2);
        game_.touch(TouchPhase::Moved, end);
        // The finger rests before it lifts, so that the list does not glide on.
        game_.frames(FRAMES_PER_LOOK);
        game_.touch(TouchPhase::Ended, end);
    };
    waitFor(
        button.getImageName() + " in its list", [&] { return game_.canTap(&button); }, scrollTowardsIt);
    tap(button);
}

bool Hands::answerMessage() {
    for (const Widget* widget : game_.findAll<Widget>()) {
        if (std::ranges::count(ANSWERS, widget->getImageName()) == 0 || !game_.canTap(widget)) continue;
        // Has to be looked up before the tap, whose frames may already take the bonus off the
        // screen.
        const bool bringsMissions = game_.find<DailyBonusMenu>() && !game_.find<DailyAndAchievementMenu>();
        tap(*widget);
        if (bringsMissions) closeUnaskedMissions();
        return true;
    }
    return false;
}

void Hands::closeUnaskedMissions() {
    // The missions need a moment to appear. Without this pause the wait could find none open and
    // end at once.
    game_.seconds(1);
    waitFor(
        "the missions to close", [this] { return !game_.find<DailyAndAchievementMenu>(); }, [this] { dismissPopUp(); });
}

bool Hands::canAim() const {
    const auto* stage = dynamic_cast<const GameScene*>(director().getRunningScene());
    if (!stage || director().isChangingScene() || !stage->canAim()) return false;
    return std::ranges::none_of(game_.findAll<Widget>(), [](const Widget* widget) {
        return widget->isTouchable() && widget->hitTest(middleOfField());
    });
}

void Hands::throwAt(float degrees) {
    const auto& game = GameManager::getInstance();
    const Vec2 way = heading(degrees);
    // `degrees` must stay clear of 0 and 180, where the heading has no height to divide by.
    // Straight up, at 90, gives no sideways movement.
    const float sideways = way.x / way.y * game.getBoardManager()->getThrowStart().x / game.getThrowAngleRatio();
    // Half of the drag, which is laid around the middle of the field. With 40 sideways, the finger
    // goes from (−20, 15) by way of (0, −15) to (20, −15), as seen from that middle.
    const Vec2 half{(game.getGameControlMode() == ControlMode::Reverse ? -sideways : sideways) / 2, -15};
    game_.touch(TouchPhase::Began, middleOfField() - half);
    // By way of a swing back, since the aim takes a small step sideways for a tremble.
    game_.touch(TouchPhase::Moved, middleOfField() + half - Vec2{std::copysign(20.f, half.x), 0});
    game_.touch(TouchPhase::Moved, middleOfField() + half);
    game_.touch(TouchPhase::Ended, middleOfField() + half);
}

}  // namespace quorravel
