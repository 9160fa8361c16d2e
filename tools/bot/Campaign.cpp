/*
 * Drives the game through its menus into a battle, has the fighter play it, and goes in again
 * after a defeat. A way to a place is a list of buttons: one loop taps whichever of them is within
 * reach, until a test on the game's state says that it has arrived. Errors that the game logs are
 * noted by a sink as they come, and raised as a failure when the round is over.
 */
#include "bot/Campaign.h"

#include <algorithm>
#include <ostream>

#include "bot/FirstPlay.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "stage/BoardManager.h"
#include "stage/GameScene.h"
#include "tutorial/TutorialManager.h"

namespace quorravel {
namespace {

constexpr const char* JAPANESE = "UI/btn_start_jp_off.png";
constexpr const char* START = "UI/btn_gamestart_off.png";
/// Leaves the loading screen as well as a victory.
constexpr const char* GO = "UI/btn_go_off.png";
constexpr const char* LEAVE_DEFEAT = "UI/btn_select_off.png";
constexpr const char* MAP_TO_TITLE = "Stage/btn_titleback_select.png";
constexpr float LONGEST_STORY_SECONDS = 300;

}  // namespace

// The sink holds `this`, so it must not outlive the object; the destructor takes it away. Of
// several errors the first is kept for the failure's message.
Campaign::Campaign(HeadlessHost& game, PlayStyle style, std::uint32_t seed, std::ostream& report)
    : hands_(game), fighter_(game, style, seed), report_(report) {
    setLogSink([this](LogLevel level, std::string_view tag, std::string_view message) {
        if (level >= LogLevel::Warning) printLog(level, tag, message);
        if (level == LogLevel::Error && firstError_.empty()) firstError_ = message;
    });
}

Campaign::~Campaign() {
    setLogSink({});
}

void Campaign::playWholeGame() {
    playStages(STAGE_COUNT);
    playEndless(ENDLESS_ROUNDS);
}

void Campaign::playStages(int count) {
    const auto& game = GameManager::getInstance();
    // The save is not read until the title.
    travel("the title", [&] { return hands_.reachable(START); }, {JAPANESE});
    // Stages count from 0 here and from 1 in the report. A save with stages behind it goes on from
    // the next one.
    for (int stage = game.getNextStage(); stage < count; ++stage) {
        // The test for far enough is false throughout, so a stage ends by victory or defeat alone.
        attempt(
            format("stage %d", stage + 1), [&] { goToStage(stage); }, [] { return false; });
        travel("the castle map", [&] { return hands_.reachable(MAP_TO_TITLE); }, {GO});
    }
    checkHealth();
}

void Campaign::playEndless(int round) {
    // Compared after each round played: with 100, play stops once the game counts 101.
    attempt(
        "endless", [&] { goToEndless(); }, [&] { return GameManager::getInstance().getRound() > round; });
}

void Campaign::goToStage(int stage) {
    const std::vector<std::string> way{START, GO, LEAVE_DEFEAT, format("Stage/castle_%02d.png", stage)};
    travel(
        "the stage", [&] { return isInNewBattle(); }, way);
    // The tutorial passes for a new battle too, so it is told apart here. It is played to its end,
    // and the same way is then gone again to reach the stage proper.
    if (!TutorialManager::getInstance().isTutorialStarting()) return;
    if (!firstPlay::playTutorial(hands_.game())) throw BotFailure("stuck in the tutorial.");
    travel(
        "the first stage", [&] { return isInNewBattle(); }, way);
}

void Campaign::goToEndless() {
    // The first button within reach is taken, so the order matters: a retry comes before the
    // buttons that lead back to the title.
    travel("endless mode", [&] { return isInNewBattle(); },
           {"UI/btn_endless_retry_off.png", "UI/btn_go_endless_off.png", "UI/btn_endless_off.png", GO,
            "UI/btn_titleback_off.png", MAP_TO_TITLE});
}

void Campaign::attempt(const std::string& name, const std::function<void()>& enter,
                       const std::function<bool()>& isFarEnough) {
    // A copy of the fighter keeps the counters as they were, for the report to subtract: 12
    // continues before and 15 after give 3.
    const Fighter before = fighter_;
    const std::int64_t firstFrame = hands_.game().frameCount();
    int attempts = 0;
    // Starts as lost so that the first attempt is made at all; a victory, or a round that is far
    // enough, ends the loop.
    auto outcome = Fighter::Outcome::Lost;
    while (outcome == Fighter::Outcome::Lost && attempts < MOST_ATTEMPTS) {
        ++attempts;
        enter();
        do {
            outcome = fighter_.playRound();
            checkHealth();
        } while (outcome == Fighter::Outcome::GoesOn && !isFarEnough());
    }
    // Counted in the game's frames, so this is time as a player would spend it, not how long the
    // run took.
    const float minutes = static_cast<float>(hands_.game().frameCount() - firstFrame) * FRAME_SECONDS / 60;
    report_ << format("%s: attempts %d, continues %d, rounds %d, summons %d, minutes %.0f; new: %s", name, attempts,
                      fighter_.continues() - before.continues(), fighter_.rounds() - before.rounds(),
                      fighter_.summons() - before.summons(), minutes, arrivals_.takeNews())
            << std::endl;
    // Comes after the report, so that a battle given up has its line as well.
    if (outcome == Fighter::Outcome::Lost) throw BotFailure("gave up on " + name + ".");
}

void Campaign::travel(const std::string& what, const std::function<bool()>& arrived,
                      const std::vector<std::string>& buttons) {
    const auto goOn = [&] {
        if (hands_.answerMessage()) return;
        // Stops at the first button that could be tapped, so one look taps one button at most.
        if (std::ranges::any_of(buttons, [&](const std::string& button) { return hands_.tapIfReachable(button); }))
            return;
        if (firstPlay::playingStory()) hands_.game().tap(Game::SCREEN_CENTER);
    };
    hands_.waitFor(what, arrived, goOn, LONGEST_STORY_SECONDS);
}

bool Campaign::isInNewBattle() const {
    const auto* stage = dynamic_cast<const GameScene*>(director().getRunningScene());
    // A battle that was given up still shows for a moment, but the game has let go of it.
    return stage && stage->getBoard() == GameManager::getInstance().getBoardManager() &&
           !stage->getBoard()->isGameOver();
}

// The sink can merely note an error; here it becomes a failure. A missing file is enough by
// itself, even if nothing was logged about it.
void Campaign::checkHealth() const {
    if (!files().missing().empty()) throw BotFailure("the game lacks " + *files().missing().begin() + ".");
    if (!firstError_.empty()) throw BotFailure("the game logged an error: " + firstError_);
}

}  // namespace quorravel
