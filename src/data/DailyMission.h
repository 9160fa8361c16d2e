#pragma once

#include <string>

#include "data/DailyReward.h"
#include "engine/base/Color.h"

namespace quorravel {

inline constexpr int DAILY_MISSION_COUNT = 11;

/// What a mission counts.
enum class MissionType { ItemBox, Partner, Monster, BigMonster, Summon, Video, Rebound, Coins, Sword };

/// One of the missions that a day can bring, and the progress on it. It saves itself.
class DailyMission : public DailyReward {
public:
    void init(int id);
    void refreshLanguage();

    int getId() const { return id_; }
    MissionType getMissionType() const { return type_; }
    const std::string& getTitle() const { return title_; }
    std::string getDescription() const { return finished_ ? description_ : description_ + descriptionTail_; }
    Color getColor() const { return {254, 200, 21}; }

    /// Whether it is one of today's.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    int getRequirement() const { return requirement_; }
    /// The progress as it is shown, which for some missions is what is left to do.
    int getDone() const { return countDown_ ? requirement_ - done_ : done_; }
    /// Adds progress, and announces the mission if that completes it.
    void finishMission(int amount);
    bool isFinish() const { return finished_; }
    void getReward() { rewardGot_ = true; }
    bool isRewardGet() const { return rewardGot_; }

    void clearData();
    void save() const;
    void load();

private:
    int id_ = 0;
    MissionType type_ = MissionType::Monster;
    int requirement_ = 0;
    bool countDown_ = false;
    std::string title_;
    std::string description_;
    std::string descriptionTail_;

    bool enabled_ = false;
    int done_ = 0;
    bool finished_ = false;
    bool rewardGot_ = false;
};

}  // namespace quorravel
