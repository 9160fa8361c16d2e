#pragma once

#include <iosfwd>

#include "bot/Arrivals.h"
#include "bot/Fighter.h"

namespace quorravel {

/// Takes a launched game from scene to scene, as far as it is told to, and writes a line about each stage. It throws a
/// `BotFailure` when it is stuck or beaten, or when the game has logged an error or missed an asset.
class Campaign {
public:
    static constexpr int MOST_ATTEMPTS = 5;
    static constexpr int ENDLESS_ROUNDS = 100;

    Campaign(HeadlessHost& game, PlayStyle style, std::uint32_t seed, std::ostream& report);
    Campaign(const Campaign&) = delete;
    ~Campaign();

    /// The language, the opening, the tutorial, the eight stages and endless mode.
    void playWholeGame();
    /// Until this many stages are cleared; it ends on the castle map.
    void playStages(int count);
    /// From the castle map or the title, until endless mode is past this round.
    void playEndless(int round);

private:
    void goToStage(int stage);
    void goToEndless();
    /// Plays battles until one is won or `isFarEnough`; `enter` leads to each.
    void attempt(const std::string& name, const std::function<void()>& enter, const std::function<bool()>& isFarEnough);
    /// Taps through stories, results and messages, taking these buttons where they are offered.
    void travel(const std::string& what, const std::function<bool()>& arrived, const std::vector<std::string>& buttons);
    bool isInNewBattle() const;
    void checkHealth() const;

    Hands hands_;
    Fighter fighter_;
    Arrivals arrivals_;
    std::ostream& report_;
    std::string firstError_;
};

}  // namespace quorravel
