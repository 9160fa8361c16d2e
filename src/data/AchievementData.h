#pragma once

#include <cstdint>
#include <string>

#include "core/GameConstant.h"
#include "number/TrillionNumber.h"

namespace quorravel {

inline constexpr int NORMAL_ACHIEVEMENT_COUNT = 53;
inline constexpr int ENDLESS_ACHIEVEMENT_COUNT = 25;

/// One achievement of a mode: a row of that mode's table, and the player's progress on it.
struct AchievementData {
    /// The row, by which the game's events find it; and its place in the menu, by which everything else does.
    int position = 0;
    int tag = 0;
    int uiColor = 0;
    CurrentGameMode mode = CurrentGameMode::None;
    std::int64_t requirement = 0;
    /// The requirement of those that count coins.
    TrillionNumber requirementNumber;
    std::int64_t done = 0;
    /// In diamonds.
    std::int64_t reward = 0;
    /// The menu shows how much is left to do.
    bool reminder = false;
    /// It has to be done within one run.
    bool oneTime = false;
    bool finished = false;
    bool rewardGot = false;
    bool popUpShown = false;
    std::string title;
    std::string requireText;
    std::string doneText;

    void init(CurrentGameMode gameMode, int row);
    void refreshLanguage();
    bool countsCoins() const;
    std::string getSaveData() const;
    /// An empty text means a save from before the achievements shared one key.
    void load(const std::string& saved);
};

}  // namespace quorravel
