#pragma once

#include <optional>
#include <string>

#include "bot/MonkeyDice.h"
#include "host/headless/HeadlessHost.h"

namespace quorravel {

/// Comes after the monkey, and shows that there is a way on from wherever it left the game. A patient player closes
/// what is open, sits through stories, follows the tutorial to its end and takes the way into a battle. It never
/// relaunches the game, and relies on no ad.
class MonkeyKeeper {
public:
    explicit MonkeyKeeper(HeadlessHost& game) : game_(game) {}

    /// Plays until a battle outside the tutorial waits for a throw. False if ten minutes of play do not get there.
    bool reachBattle();
    /// Reaches a battle, throws, and reaches the next throw, with the bars in working order and the counts within the
    /// rules both times. Otherwise it tells what is wrong.
    std::optional<std::string> findFault();
    /// The tap that leads on from here. Nothing when it is time to throw.
    std::optional<Vec2> nextTap();

private:
    bool isReadyToAim() const;
    void throwSwords();
    std::optional<std::string> findDeadButton() const;

    HeadlessHost& game_;
    MonkeyDice dice_{1};
};

}  // namespace quorravel
