#include <cstdint>
#include <map>

#include "BattleTest.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "progression/ItemManager.h"
#include "progression/WeaponManager.h"

namespace quorravel {
namespace {

class Damage : public BattleTest {
protected:
    /// Owns these items at these levels, by way of the save, as draws would have left them.
    static void ownItems(const std::map<int, int>& levels) {
        std::string text;
        for (int id = 0; id < ITEM_COUNT; ++id) {
            const int level = levels.contains(id) ? levels.at(id) : 0;
            text += level > 0 ? format("%d,1;", level) : "1,0;";
        }
        DataManager::getInstance().saveData("SAVE_GAME_ITEM_DATA_KEY", text);
        ItemManager::getInstance().loadData();
    }

    /// Seeds the generator so that its next roll of a hundred is 99, which only a chance of 100 or more makes critical.
    static void rollNinetyNineNext() {
        for (std::uint32_t seed = 1;; ++seed) {
            pinRandomSeed(seed);
            if (randomBelow(100) != 99) continue;
            pinRandomSeed(seed);
            return;
        }
    }
};

TEST_F(Damage, CriticalHitMultipliesTheAttackAddsItsBonusAndShowsTheMark) {
    ASSERT_TRUE(startStage(game, 3));
    DailyManager::getInstance().cancelSchedule();
    auto& skills = SkillManager::getInstance();
    // An attack of 1 + 10, and the sword's chance of 5 percent four times as high.
    for (int i = 0; i < 10; ++i) skills.upgradeSkill(SkillType::Passive, PassiveSkill::SwordAttack);
    while (!skills.isSkillLevelMax(SkillType::Passive, PassiveSkill::Critical)) {
        skills.upgradeSkill(SkillType::Passive, PassiveSkill::Critical);
    }
    // Each also owns the item that adds 10 to a critical hit: 11 × 1.3 is 14, and 24 with it. The two chance items
    // multiply the chance by 1 + 0.1 for each of their levels.
    const struct {
        int rateLevel, secondRateLevel;
        bool unicorn;
        float chance;
        int damage;
    } cases[]{{0, 0, false, 20, 11}, {20, 20, false, 20 * (3 + 2), 24}, {20, 4, true, 20 * (3 + 0.4f), 24}};
    for (const auto& hit : cases) {
        SCOPED_TRACE(hit.chance);
        ownItems({{Item::CriticalDamage, 1},
                  {Item::CriticalRate, hit.rateLevel},
                  {Item::CriticalRate2, hit.secondRateLevel}});
        ASSERT_TRUE(layOut(game, {.monsters = monsterAt(5, 3)}));
        if (hit.unicorn) {
            ASSERT_TRUE(summon(SummonKind::Unicorn) && settle(game));
        }
        const Ref<Monster> target = board().getMonsters()[0];
        const BoardWeapon& sword = *board().getWeapons()[0];
        ASSERT_EQ(sword.getAttack().toClampedInt(), 11);
        ASSERT_FLOAT_EQ(sword.getCritical(), hit.chance);

        const Vec2 finger = aim(game, UP);
        rollNinetyNineNext();
        game.touch(TouchPhase::Ended, finger);
        ASSERT_TRUE(game.runUntil([&] { return target->getHP() < target->getMaxHP(); }, 3));
        EXPECT_EQ((target->getMaxHP() - target->getHP()).toClampedInt(), hit.damage);
        const Node* mark = game.findImage("UI/txt_critical.png");
        EXPECT_EQ(mark != nullptr, hit.damage != 11);
        if (mark) {
            EXPECT_LT(mark->getPosition().distance(target->getCenter()), 5);
        }
        ASSERT_TRUE(settle(game));
    }
}

using Wear = BattleTest;

TEST_F(Wear, SwordBreaksOnTheReboundThatSpendsItsDurability) {
    ASSERT_TRUE(begin(6, {.obstacles = stageObjectRecord({4, 3}, StageObjectType::Block, BoomType::None)}));
    // The sword goes up through the golem's wall, and then bounces between the wall and the block until it breaks.
    ASSERT_TRUE(summon(SummonKind::Golem) && settle(game));
    const Ref<BoardWeapon> sword = board().getWeapons()[0];
    const auto durability = WeaponManager::getInstance().getDurability();
    ASSERT_GT(durability, 1);

    aimAndThrow(game, UP);
    ASSERT_TRUE(game.runUntil([&] { return sword->isFlying(); }, 2));
    // Each turn is a rebound that wears it: the block's underside, then the top of the golem's wall.
    int rebounds = 0;
    float heading = 1;
    for (int frame = 0; frame < 3000 && !sword->isBroken() && rebounds < durability; ++frame, game.frames()) {
        ASSERT_TRUE(sword->isFlying() && sword->isVisible()) << "after " << rebounds << " rebounds";
        const float now = sword->getBody()->getVelocity().y;
        if (now * heading < 0) ++rebounds;
        if (now != 0) heading = now;
    }
    EXPECT_EQ(rebounds, durability - 1);
    EXPECT_TRUE(sword->isBroken());
    game.seconds(0.5f);
    EXPECT_FALSE(sword->isVisible());
    EXPECT_FALSE(sword->isHittedEdge());
}

}  // namespace
}  // namespace quorravel
