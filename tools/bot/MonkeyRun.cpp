/*
 * Alternates monkeys and the keeper over a series of saves until the frames are used up or fault_
 * is set. beginSave() prepares a new or late save, letMonkeyPlay() disturbs the game, sendKeeper()
 * looks for a way on, and relaunch() starts the game again from what was saved. Faults come from
 * the log, from missing files and from the keeper, and they all meet in fault_, which ends the
 * loops. One game exists at a time, and the rolls follow from the seed in the options.
 */
#include "bot/MonkeyRun.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <typeindex>

#include "bot/Monkey.h"
#include "bot/MonkeyKeeper.h"
#include "bot/MonkeySaves.h"
#include "core/GameManager.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/widget/Widget.h"
#include "host/GlWindow.h"
#include "save/SaveText.h"

namespace quorravel {

namespace {

namespace fs = std::filesystem;

constexpr int STEPS_PER_LOOK = 10;

/// One save after another, a few monkeys to each, and the keeper after most of them.
class MonkeyRun {
public:
    MonkeyRun(const HeadlessOptions& options, std::ostream& report)
        : options_(options), dice_(options.seed), report_(report) {
        // Never the player's own folder, since every save here is thrown away.
        folder_ = (fs::temp_directory_path() / "quorravel-monkey-XXXXXX").string();
        // mkdtemp replaces the X's in place, so from here on folder_ holds the real name.
        if (!mkdtemp(folder_.data())) throw HostError("The folder " + folder_ + " cannot be made.");
        options_.engine.saveDirectory = folder_ + "/save";
        // The sink keeps the first error logged and ignores further ones. It captures this, so the
        // destructor has to take it down.
        setLogSink([this](LogLevel level, std::string_view tag, std::string_view message) {
            if (level == LogLevel::Error && !fault_) fault_ = std::string(tag).append(" logged: ").append(message);
        });
    }

    ~MonkeyRun() {
        // The game goes first, while the sink still listens: an error logged on its way out still
        // sets fault_ and so keeps the folder.
        game_.reset();
        setLogSink(nullptr);
        if (std::error_code ignored; !fault_) fs::remove_all(folder_, ignored);
    }

    bool run(std::int64_t frames) {
        while (frames_ < frames && !fault_) {
            beginSave();
            for (int turns = dice_.between(1, 5); turns > 0 && frames_ < frames && !fault_; --turns) {
                // The turn is cut to what is left: with 500 frames to go, a roll of 1800 becomes
                // 500.
                letMonkeyPlay(
                    std::min<std::int64_t>(dice_.between(200, dice_.oneIn(2) ? 2000 : 12000), frames - frames_));
                // A relaunch would cure a game that is stuck, so the keeper mostly comes first.
                const bool killedAsItIs = dice_.oneIn(5);
                if (!killedAsItIs) sendKeeper();
                // Without a fault, a relaunch follows about three turns in ten: one in five
                // straight after the monkey, and one in eight of the rest after the keeper.
                if (!fault_ && (killedAsItIs || dice_.oneIn(8))) relaunch();
            }
        }
        summarise();
        return !fault_;
    }

private:
    void beginSave() {
        // The old game must be gone before its folder is deleted, and before writeLateSave() makes
        // a host of its own.
        game_.reset();
        fs::remove_all(options_.engine.saveDirectory);
        using enum LanguageType;
        options_.language = dice_.pick(std::array{Japanese, TraditionalChinese, SimplifiedChinese, English});
        // Saves 0, 4, 8 and so on are new games, so even a short run begins with one.
        if (saves_++ % 4 == 0) {
            report_ << "frame " << frames_ << ": a new game" << std::endl;
            return relaunch();
        }

        const bool endless = dice_.oneIn(4);
        LateSave save{.mode = endless ? CurrentGameMode::Endless : CurrentGameMode::Normal,
                      .stage = dice_.between(endless ? ENDLESS_UNLOCK_STAGE + 1 : 0, STAGE_COUNT - 1),
                      .strong = !dice_.oneIn(3),
                      .noticesDue = dice_.oneIn(2)};
        // Mostly just before a boss: beyond it lie the stories, the result sheets and the map.
        const int bossRound = endless ? ENDLESS_BOSS_INTERVAL * dice_.between(1, 5) - 3 : STAGE_ROUNDS[save.stage];
        // In three of four saves the battle stands 0 to 3 rounds before that mark, otherwise up to
        // 24.
        save.rounds = bossRound - dice_.below(dice_.oneIn(4) ? 25 : 4);
        report_ << "frame " << frames_ << ": " << (endless ? "endless mode" : format("stage %d", save.stage + 1))
                << " after " << save.rounds << " rounds" << std::endl;
        writeLateSave(options_, save);
        relaunch();
    }

    void relaunch() {
        // Between two launches the clock moves by -49,999 to 149,997 seconds, so it can also go
        // back. After beginSave() there is no game, and the last clock is used again.
        if (game_) options_.clock = calendar().now() + dice_.between(-1, 3) * dice_.below(50'000);
        options_.seed = dice_.seed();
        // emplace destroys the old game before it makes the new one, so the two do not overlap.
        game_.emplace(options_);
        game_->launch();
        ++launches_;
    }

    void letMonkeyPlay(std::int64_t frames) {
        Monkey monkey(*game_, dice_.seed());
        const std::int64_t start = game_->frameCount();
        // Steps are counted apart from frames, since a lifecycle hook is a step that may pass
        // without a frame.
        for (int steps = 1; game_->frameCount() < start + frames && !fault_; ++steps) {
            monkey.step();
            if (steps % STEPS_PER_LOOK == 0) look();
        }
        frames_ += game_->frameCount() - start;
        monkey.leave();
        // Covers the steps since the last look, up to nine of them, and whatever leave() set off.
        look();
    }

    void sendKeeper() {
        if (fault_) return;
        const std::int64_t start = game_->frameCount();
        if (const auto fault = MonkeyKeeper(*game_).findFault()) fault_ = fault;
        // Kept out of frames_, so the keeper's searches do not use up the frames meant for
        // monkeys.
        keeperFrames_ += game_->frameCount() - start;
        ++keeperVisits_;
        look();
    }

    void look() {
        if (!files().missing().empty()) fault_ = "missing: " + *files().missing().begin();
        for (const Node* node : game_->visibleNodes()) {
            // The set of types is asked first, so a class name is made only for the first node of
            // its class.
            if (classesSeen_.insert(typeid(*node)).second) seen_.insert(className(*node));
        }
        const std::string scene = game_->sceneName();
        const auto& manager = GameManager::getInstance();
        if (scene != "GameScene" && scene != "EndingScene") return;
        seen_.insert(scene + (manager.isEndlessMode() ? "(endless)" : format("(%d)", manager.getStage() + 1)));
    }

    void summarise() {
        report_ << frames_ << " frames by monkeys on " << saves_ << " saves, " << launches_ << " launches, "
                << keeperFrames_ << " more frames in " << keeperVisits_ << " searches for the way on\n"
                << "seen: " << joinTexts({seen_.begin(), seen_.end()}, " ") << '\n';
        if (!fault_) return;
        game_->screenshot().savePng(folder_ + "/screen.png");
        report_ << "FAILED: " << *fault_ << "\nThe save and the screen are kept in " << folder_ << '\n';
    }

    HeadlessOptions options_;
    MonkeyDice dice_;
    std::ostream& report_;
    std::string folder_;
    std::optional<HeadlessGame> game_;
    std::optional<std::string> fault_;

    std::int64_t frames_ = 0;
    std::int64_t keeperFrames_ = 0;
    int saves_ = 0;
    int launches_ = 0;
    int keeperVisits_ = 0;
    std::set<std::type_index> classesSeen_;
    std::set<std::string> seen_;
};

}  // namespace

bool runMonkeys(const HeadlessOptions& options, std::int64_t frames, std::ostream& report) {
    return MonkeyRun(options, report).run(frames);
}

}  // namespace quorravel
