/*
 * Works out from the present screen the one tap that leads on, and repeats this until a battle
 * waits for a throw. nextTap() holds the rules, reachBattle() applies them under a limit of
 * frames, and findFault() checks buttons and counts on both sides of a throw. The dice start from
 * a fixed seed, so a new keeper rolls the same sequence each time.
 */
#include "bot/MonkeyKeeper.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "core/Game.h"
#include "core/GameConstant.h"
#include "core/GameManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "services/AdsManager.h"
#include "stage/GameScene.h"
#include "tutorial/BlockButton.h"
#include "tutorial/TutorialManager.h"

namespace quorravel {

namespace {

constexpr int FRAMES_OF_PATIENCE = 10 * 60 * 60;
// With at least this many frames to a look, the patience above allows at most 2400 looks.
constexpr int FRAMES_PER_LOOK = 15;

/// How the pictures begin of the buttons that lead towards a battle, the likeliest first.
constexpr const char* WAYS_ON[] = {"UI/btn_ok",      "UI/btn_close",  "UI/btn_later",    "UI/btn_no",
                                   "UI/btn_get_off", "UI/btn_giveup", "UI/btn_select",   "UI/btn_endless_retry",
                                   "UI/btn_play",    "UI/btn_go_off", "UI/btn_start_jp", "UI/btn_gamestart",
                                   "Stage/castle_"};
constexpr const char* BAR_BUTTONS[] = {"UI/btn_pause", "UI/btn_config", "UI/btn_shop_", "UI/btn_party"};

// Null while scenes are changing or when another scene is running, so the answer has to be asked
// for anew and not kept.
GameScene* stage() {
    return director().isChangingScene() ? nullptr : dynamic_cast<GameScene*>(director().getRunningScene());
}

bool inTutorial() {
    return TutorialManager::getInstance().isTutorialStarting();
}

/// What the rules never allow between throws.
std::optional<std::string> findImpossibleState() {
    const auto& weapons = WeaponManager::getInstance();
    const auto& skills = SkillManager::getInstance();
    const auto& game = GameManager::getInstance();
    const struct {
        const char* name;
        std::int64_t value, lowest, highest;
    } counts[] = {{"swords", weapons.getWeaponNumber(), 1, WeaponManager::MAX_WEAPONS},
                  {"partners", weapons.getPartnerNumber(), 0, WeaponManager::MAX_PARTNERS},
                  {"MP", skills.getMp(), 0, skills.getMaxMp()},
                  {"continues", game.getGameContinueAvailableCounts(), 0, CONTINUES_PER_RUN},
                  {"diamonds", game.getDiamond(), 0, std::numeric_limits<int>::max()}};
    // The bounds themselves are allowed: one sword passes, none is reported. The first count out
    // of range is the one that is told.
    for (const auto& [name, value, lowest, highest] : counts) {
        if (value < lowest || value > highest) return format("the player has %lld %s", value, name);
    }
    if (AdsManager::getInstance().isInterrupting()) return "an ad that is gone still holds the sound";
    return std::nullopt;
}

}  // namespace

bool MonkeyKeeper::reachBattle() {
    for (const auto end = game_.frameCount() + FRAMES_OF_PATIENCE; game_.frameCount() < end;) {
        const std::optional<Vec2> point = nextTap();
        // During the tutorial, no point to tap means that it wants a throw, so the loop throws and
        // goes on. Outside it, the battle has been reached.
        if (!point && !inTutorial()) return true;
        point ? game_.tap(*point) : throwSwords();
        game_.frames(FRAMES_PER_LOOK);
        // The map may have been scrolled away from every castle. The first one is at its foot.
        if (game_.sceneName() == "StageSelectScene" && dice_.oneIn(10)) game_.drag({5, 100}, {5, 600});
    }
    return false;
}

std::optional<std::string> MonkeyKeeper::findFault() {
    // Usually takes two passes: the first checks and throws, the second arrives at the next throw,
    // checks again and ends with nothing found. If the stage is still ready right after the throw,
    // thrown stays false and another pass throws once more; a second failure is the fault.
    for (bool thrown = false, tried = false; reachBattle(); tried = true) {
        if (const auto dead = findDeadButton()) return dead;
        if (const auto nonsense = findImpossibleState()) return nonsense;
        if (thrown) return std::nullopt;
        throwSwords();
        // A pop-up may have come in between, but then the stage is not ready either.
        thrown = !isReadyToAim();
        if (!thrown && tried) return "the stage looks ready, but takes no throw";
    }
    // The loop ends here when reachBattle() has run out of patience.
    const int step = toInt(TutorialManager::getInstance().getStep());
    return "no way on from " + game_.sceneName() + (inTutorial() ? format(", at the tutorial's step %d", step) : "");
}

// A throw begins with a touch at the centre of the screen, so a touchable widget lying there would
// take it in place of the field.
bool MonkeyKeeper::isReadyToAim() const {
    return stage() && stage()->canAim() && std::ranges::none_of(game_.findAll<Widget>(), [](const Widget* widget) {
               return widget->isTouchable() && widget->hitTest(Game::SCREEN_CENTER);
           });
}

void MonkeyKeeper::throwSwords() {
    // The second coordinate is always 30 away, so the drag has a length even when the first rolls
    // 0.
    game_.drag(Game::SCREEN_CENTER, Game::SCREEN_CENTER + Vec2{dice_.between(-80, 80), -30});
}

std::optional<Vec2> MonkeyKeeper::nextTap() {
    if (isReadyToAim()) return std::nullopt;
    const auto buttons = game_.findAll<Button>();
    // The order of WAYS_ON outweighs the order of the buttons: an OK button is taken before a
    // close button wherever both can be tapped. Among buttons that match the same entry, the last
    // one found comes first.
    for (const char* picture : WAYS_ON) {
        for (const Button* button : buttons | std::views::reverse) {
            if (button->getImageName().starts_with(picture) && game_.canTap(button))
                return button->getWorldBox().center();
        }
    }
    // What the tutorial wants pressed is what it leaves uncovered. Stories and result sheets take a tap anywhere.
    if (stage() && inTutorial()) return dice_.pointIn(TutorialManager::getInstance().getBlocker()->getHole());
    return Vec2{5, Game::SCREEN_CENTER.y};
}

// Holds only once reachBattle() has succeeded: no touch is under way then, so a highlighted button
// is stuck, and the bar is expected to work.
std::optional<std::string> MonkeyKeeper::findDeadButton() const {
    for (const Button* button : game_.findAll<Button>()) {
        const std::string picture = button->getImageName();
        if (button->isHighlighted()) return picture + " stays pressed with no finger on it";
        const bool onBar =
            std::ranges::any_of(BAR_BUTTONS, [&](const char* name) { return picture.starts_with(name); });
        if (onBar && !button->isTouchable()) return picture + " takes no touch between throws";
    }
    return std::nullopt;
}

}  // namespace quorravel
