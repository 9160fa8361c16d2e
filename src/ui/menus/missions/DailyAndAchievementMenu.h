#pragma once

#include <optional>

#include "core/GameConstant.h"
#include "ui/menus/TabbedMenu.h"
#include "ui/widgets/ButtonGroup.h"

namespace quorravel {

enum class DailyAchievementPage { Daily, Achievements, EndlessAchievements };

/// The day's missions and the achievements, with their rewards and the player's rank. Endless mode has no missions, and
/// shows its own achievements in their place.
class DailyAndAchievementMenu : public TabbedMenu {
public:
    void setup(Widget* opener);
    void update(float seconds) override;

private:
    void createContent() override;
    void deleteContent() override { missionsShown_.reset(); }
    void deleteSelf() override { opener_.release(); }

    void addTabs(bool endless);
    void createMissionList();
    void createAchievementList(CurrentGameMode mode, int count);

    Opener opener_;
    /// The draw of the missions on the daily page, while it shows.
    std::optional<int> missionsShown_;
};

}  // namespace quorravel
