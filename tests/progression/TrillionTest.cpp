/*
 * Checks the score that the game earns by itself, both while it runs and while it is closed. Each
 * test writes a tuning file with round numbers into the sandbox before the game starts, relaunches
 * after a chosen absence and compares the gain with a sum worked out by hand.
 */
#include "progression/Trillion.h"

#include "engine/base/Files.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

struct OfflineScore : StateTest {
    /// The shipped tuning with other values in some elements.
    void tune(std::vector<std::pair<std::string, std::string>> values) {
        // The defaults go in front and the replacements run in order, so a caller's value for the
        // same element is written last and wins.
        values.insert(values.begin(), {{"BaseProduceAmount", "3"},
                                       {"TapProduceAmount", "0,10,20,30,40,50"},
                                       {"ProduceAmount", "100"},
                                       {"ProduceAmountLv10Bonus", "7"},
                                       {"MaxSleepHour", "10000"},
                                       {"SleepFirstHour", "4000"},
                                       {"SleepRatio", "2"},
                                       {"FeverSecond", "30"},
                                       {"FeverRatio", "3"}});
        std::string xml = readFile(QUORRAVEL_ASSET_DIR "/Trillion/trillion.xml").value();
        for (const auto& [name, value] : values) {
            const std::string tag = "<" + name + ">";
            // The tag includes both brackets, so "<ProduceAmount>" does not match inside
            // "<ProduceAmountLv10Bonus>". The search goes on behind each tag found, which covers
            // elements that occur more than once.
            for (std::size_t at = xml.find(tag); at != std::string::npos; at = xml.find(tag, at)) {
                at += tag.size();
                xml.replace(at, xml.find('<', at) - at, value);
            }
        }
        sandbox.write("assets/Trillion/trillion.xml", xml);
    }

    static Trillion& trillion() { return Game::getInstance().getTrillion(); }
    std::int64_t earnedIn(std::int64_t secondsAway) {
        const std::int64_t before = trillion().getScore();
        relaunch(CurrentGameMode::Normal, secondsAway);
        return trillion().getScore() - before;
    }
};

TEST_F(OfflineScore, CreditsTheTimeAwayInFullThenInPartUpToALimit) {
    tune({});
    play();
    EXPECT_EQ(trillion().getScore(), 0);
    EXPECT_EQ(earnedIn(3900), 3 * 3900);
    // The limits count in seconds here. Of 7500 s the first 4000 count in full and the other 3500
    // by half, which makes 5750. Nine days are cut to 10000 s: 4000 + 6000 / 2.
    EXPECT_EQ(earnedIn(7500), 3 * (4000 + 1750));
    EXPECT_EQ(earnedIn(9 * DAY), 3 * (4000 + 3000));
    EXPECT_EQ(earnedIn(-HOUR), 0);
}

TEST_F(OfflineScore, ProducersTapsAndAFeverRaiseTheRate) {
    tune({});
    boot();
    saves().saveData("TRILLION_KEY_ITEM_LEVEL[4]", 25);
    saves().saveData("TRILLION_KEY_TAP_UPGRADE[3]", true);
    saves().saveData("TRILLION_KEY_ITEM_UPGRADE[4][1]", true);
    play();
    EXPECT_EQ(trillion().getItem(4).upgrades, (std::array{false, true, false}));
    // Base 3, tap upgrade 20, 25 levels at 100 each and a bonus of 7 for each full ten levels, of
    // which 25 has two: 2537 a second.
    const int rate = 3 + 20 + 25 * 100 + 2 * 7;
    EXPECT_EQ(trillion().getTotalProduceRate(), rate);
    saves().saveData("TRILLION_KEY_FEVER_TIME", 10.0f);
    // The fever triples the rate for its remaining 10 s, which adds two more rates for each of
    // them: 100 + 20 = 120.
    EXPECT_EQ(earnedIn(100), rate * (100 + 2 * 10));
}

TEST_F(OfflineScore, CarriesFractionsOverAndSavesEveryFiveSeconds) {
    tune({});
    play();
    // Each step earns 0.75, so the score would stay at 0 if the fractions were dropped. After
    // exactly 5 s nothing has been written yet; the next step saves 18.
    for (int i = 0; i < 20; ++i) trillion().process(0.25f);
    EXPECT_EQ(std::tuple(trillion().getScore(), trillion().getTotalTime()), std::tuple(15, 5));
    EXPECT_EQ(saves().loadData("TRILLION_KEY_SCORE", ""), "0");
    trillion().process(1);
    EXPECT_EQ(saves().loadData("TRILLION_KEY_SCORE", ""), "18");
}

TEST_F(OfflineScore, AMissingOrUnsoundTuningCreditsNothing) {
    play();
    EXPECT_EQ(earnedIn(HOUR), 0);
    const std::pair<const char*, const char*> faults[]{
        {"SleepRatio", "0"}, {"TapCost", "1,2"}, {"IncCostRatio", ""}, {"FeverRatio", "<broken"}};
    for (const auto& [name, value] : faults) {
        // The file is built anew from the shipped one each time, so the faults do not pile up.
        tune({{name, value}});
        EXPECT_EQ(earnedIn(2 * HOUR), 0) << name;
    }
}

}  // namespace
}  // namespace quorravel
