#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "progression/DailyManager.h"
#include "progression/SkillManager.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/BoardWeapon.h"
#include "stage/objects/Hero.h"
#include "stage/objects/Monster.h"
#include "stage/objects/StageObject.h"
#include "support/Journey.h"
#include "support/Sandbox.h"

namespace quorravel {

/// The whole game, for tests that play a battle through real touches and real physics. `relaunch` is the next start of
/// the game after its process was killed, on the same save.
class BattleTest : public testing::Test {
protected:
    static constexpr Vec2 UP{0, 1};

    /// A monster out of the way, which keeps the board from being empty.
    static std::string bystander() { return monsterAt(8, 0); }
    static GameManager& manager() { return GameManager::getInstance(); }
    /// Leaves it one hit point, whatever the tables give it.
    static void weaken(Monster& monster) { monster.hit(monster.getHP() - 1); }

    bool begin(int stage, const BattleLayout& layout) {
        if (!startStage(game, stage)) return false;
        // Or the log-in bonus would open over the battle.
        DailyManager::getInstance().cancelSchedule();
        return layOut(game, layout);
    }

    /// Buys the summon, and calls it with its button.
    bool summon(SummonKind kind) {
        auto& skills = SkillManager::getInstance();
        for (int i = 0; i < 4; ++i) skills.upgradeSkill(SkillType::Passive, PassiveSkill::MaxMP);
        skills.upgradeSkill(SkillType::Active, toInt(kind));
        for (int i = 0; i < 4; ++i) skills.addMP();
        return game.tapButton("Skills/btn_summon_0" + std::to_string(toInt(kind)) + "_off.png") &&
               game.runUntil([&] { return skills.isSkillActivated(kind); });
    }

    /// Back at the title, then on as a player goes, into the stage of the saved battle. Pop-ups and the round that the
    /// battle may still owe are left to the test.
    bool relaunch(CurrentGameMode mode = CurrentGameMode::Normal) {
        return relaunchTowardsTheStage(mode) && waitForScene(game, "GameScene");
    }
    /// The same, up to the start of the fade beyond the loading scene.
    bool relaunchTowardsTheStage(CurrentGameMode mode = CurrentGameMode::Normal) {
        // As in `begin`.
        return comeBackThroughTheTitle(session_, sandbox.options(), mode,
                                       [] { DailyManager::getInstance().cancelSchedule(); });
    }

    void TearDown() override { EXPECT_EQ(sandbox.errors(), std::vector<std::string>{}); }

    Sandbox sandbox;

private:
    std::optional<HeadlessGame> session_{std::in_place, sandbox.options()};

protected:
    /// A relaunched game is made in the place of the one before, so this always names the game being played.
    HeadlessGame& game = *session_;
};

}  // namespace quorravel
