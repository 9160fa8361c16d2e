// The missions menu while the day's missions change under it.
#include "support/MenuJourney.h"
#include "ui/menus/missions/DailyAndAchievementMenu.h"
#include "ui/menus/missions/DailyMissionSlot.h"
#include "ui/menus/rewards/DailyBonusMenu.h"
#include "ui/widgets/SmartText.h"

namespace quorravel {
namespace {

// Changes the day while the missions menu is open and checks that its rows then show the new
// missions in picture, texts and button. The fixture reads a row's children into a Shown and
// builds another from the daily manager's current state, so a row that kept anything of
// yesterday's differs from it. The test goes from all rewards taken, over midnight, to one new
// reward claimed, and compares all four rows at each stage.
constexpr const char* MISSIONS = "UI/btn_achieve_off.png";
constexpr const char* CLAIM = "UI/btn_get_achieve_off.png";

class MissionRows : public MenuJourney {
protected:
    /// What a row shows: its picture, its texts and its button's picture.
    struct Shown {
        std::string picture;
        std::vector<std::string> texts;
        std::string button;
        bool operator==(const Shown&) const = default;
        // GoogleTest finds this by argument-dependent lookup and uses it to write out both rows
        // when a comparison fails.
        friend void PrintTo(const Shown& shown, std::ostream* out) {
            *out << shown.picture << " |";
            for (const std::string& text : shown.texts) *out << " " << text << " |";
            *out << " " << shown.button;
        }
    };
    static Shown shownBy(const DailyMissionSlot* row) {
        Shown shown;
        for (const Node* child : row->getChildren()) {
            // Buttons are sorted out first because they have an image name too, and would
            // otherwise be taken for the row's picture.
            if (const auto* button = dynamic_cast<const SmartButton*>(child)) {
                shown.button = button->getImageName();
            } else if (const auto* text = dynamic_cast<const SmartText*>(child)) {
                shown.texts.push_back(text->getString());
            } else if (!child->getImageName().empty()) {
                shown.picture = child->getImageName();
            }
        }
        return shown;
    }
    static SmartButton* buttonOf(const DailyMissionSlot* row) {
        for (Node* child : row->getChildren()) {
            if (auto* button = dynamic_cast<SmartButton*>(child)) return button;
        }
        return nullptr;
    }
    // Passes the text through the same kind of widget that the row uses, so that both sides of a
    // comparison have lost the same markup.
    static std::string withoutMarkup(const std::string& text) { return create<SmartText>(text, "", 18)->getString(); }
    /// What the row of this index ought to show of today's mission.
    static Shown mission(int index) {
        // An unfinished mission is locked whatever its reward says. A finished one shows the
        // completed picture once its reward is taken, and CLAIM until then.
        const char* button = !daily().isMissionFinished(index)   ? "UI/btn_get_achieve_lock.png"
                             : daily().isMissionRewardGet(index) ? "UI/btn_get_achieve_completed.png"
                                                                 : CLAIM;
        return {format("UI/daily_mission_%02d.png", daily().getMissionID(index)),
                {daily().getMissionTitle(index),
                 withoutMarkup(format(daily().getMissionDescription(index), daily().getMissionDone(index)))},
                button};
    }
    void expectEveryRowShowsItsMission() {
        const auto rows = game->findAll<DailyMissionSlot>();
        ASSERT_EQ(rows.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(shownBy(rows[i]), mission(i)) << "row " << i;
    }
};

TEST_F(MissionRows, TakeTheNewMissionsWholeWhenMidnightPassesWhileTheyShow) {
    // Yesterday's missions all finished, and their rewards taken, so that no row is left following its mission.
    finishEveryMission();
    open(MISSIONS);
    for (DailyMissionSlot* row : game->findAll<DailyMissionSlot>()) {
        ASSERT_TRUE(game->canTap(buttonOf(row))) << shownBy(row).texts.front();
        tap(buttonOf(row));
    }
    expectEveryRowShowsItsMission();

    calendar().advance(Calendar::DAY);
    ASSERT_TRUE(game->runUntil([&] { return count<DailyBonusMenu>() == 1; }));
    press(OK, 3);
    ASSERT_EQ(count<DailyBonusMenu>(), 0u);
    ASSERT_EQ(count<DailyAndAchievementMenu>(), 1u);
    // The rows are compared with the live missions, so without this check the comparison would
    // also pass if the day had changed nothing.
    ASSERT_FALSE(daily().isMissionFinished(3)) << "the day's missions are new";
    expectEveryRowShowsItsMission();
    EXPECT_NE(game->findText(withoutMarkup(daily().getCurrentDailyMissionStatus())), nullptr);

    // A reward taken from a row pays the mission that the row shows, and that one alone.
    finishEveryMission();
    const std::string before = wealth();
    const DailyMissionSlot* row = game->findAll<DailyMissionSlot>().at(1);
    ASSERT_EQ(shownBy(row), mission(1));
    ASSERT_TRUE(game->canTap(buttonOf(row)));
    tap(buttonOf(row));
    EXPECT_TRUE(daily().isMissionRewardGet(1));
    // These three are finished as well, so a claim that paid more than its own row would show
    // here.
    for (const int other : {0, 2, 3}) EXPECT_FALSE(daily().isMissionRewardGet(other)) << "mission " << other;
    EXPECT_NE(wealth(), before);
    expectEveryRowShowsItsMission();
}

}  // namespace
}  // namespace quorravel
