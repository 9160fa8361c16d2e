#pragma once

#include <cstdint>
#include <random>

#include "bot/Hands.h"

namespace quorravel {

/// A careful player aims, shops and calls summons. A careless one throws anywhere and buys nothing.
enum class PlayStyle { Careful, Careless };

/// Plays the battle of the running stage scene, in either mode, a round at a time. It has dice of its own, so that the
/// game's draws are the same as with a player of flesh and blood.
class Fighter {
public:
    enum class Outcome { GoesOn, Won, Lost };

    Fighter(HeadlessHost& game, PlayStyle style, std::uint32_t seed) : hands_(game), style_(style), dice_(seed) {}

    /// Runs its errands, throws, and waits for the next round. At a game over it continues for as long as it may; a
    /// battle that is lost for good is left at the result sheet.
    Outcome playRound();

    /// Over all its battles.
    int rounds() const { return rounds_; }
    int continues() const { return continues_; }
    int summons() const { return summons_; }

private:
    Outcome awaitTurn();
    void runErrands();
    void callSummon();
    float chooseAngle();
    /// From −1 to 1.
    float roll();

    Hands hands_;
    PlayStyle style_;
    std::mt19937 dice_;
    int rounds_ = 0;
    int continues_ = 0;
    int summons_ = 0;
};

}  // namespace quorravel
