/*
 * Works out throws, spawn chances, blast areas and the contents of boxes from the arguments alone,
 * with no state kept between calls. For a spawned box, `balanced` caps the raised weights,
 * `spawnedBoxType` adds them up into bands, and `pick` finds the band the roll falls in.
 */
#include "stage/BoardRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "core/StageRules.h"

namespace quorravel {
namespace {

/// By `WeaponMagnitudeLevel`.
constexpr std::array THROW_FORCE{1500.f, 2400.f, 3100.f, 3800.f};
constexpr std::array<int, STAGE_COUNT> MID_BOSS_PERCENT{10, 15, 20, 30, 45, 50, 60, 65};
constexpr int MID_BOSS_INTERVAL = 15;

struct Band {
    int highestRoll;
    BuffType type;
};

/// Whatever lies above the last band is a sword.
BuffType pick(std::initializer_list<Band> bands, int roll) {
    // The first band that reaches the roll wins, so bands must be listed with rising limits; a
    // roll equal to the limit still belongs to the band.
    const auto band = std::ranges::find_if(bands, [&](const Band& each) { return roll <= each.highestRoll; });
    return band == bands.end() ? BuffType::Sword : band->type;
}

}  // namespace

float throwPace(int swords) {
    return std::min(static_cast<float>(swords) / 10 + 1, 10.f);
}

Vec2 throwForce(Vec2 direction, WeaponMagnitudeLevel level) {
    const Vec2 heading = direction.length() > 0 ? direction.normalized() : Vec2{0, 1};
    return heading * THROW_FORCE.at(toInt(level));
}

Direction breakDirection(Vec2 offset) {
    // The longer part of the offset decides, and a tie counts as sideways: (3, 10) gives Down,
    // (10, 10) gives Left.
    if (std::abs(offset.y) > std::abs(offset.x)) return offset.y > 0 ? Direction::Down : Direction::Up;
    return offset.x > 0 ? Direction::Left : Direction::Right;
}

int spawnReserve(int stage) {
    return stage < 2 ? 2 : 1;
}

// Both tests must hold. In stage 0 the rolls 0 to 9 pass, and the round must lie 0, 15, 30 and so
// on from the stage's full count.
bool isMidBossDue(int stage, std::int64_t round, int roll) {
    return roll < MID_BOSS_PERCENT.at(stage) && (STAGE_ROUNDS.at(stage) - round) % MID_BOSS_INTERVAL == 0;
}

const char* endlessMusic(std::int64_t round) {
    return SOUND_BGM_STAGE.at(std::clamp<std::int64_t>(round / ENDLESS_BOSS_INTERVAL, 0, 4));
}

EndLineType endLineFor(int lowestMonsterRow) {
    if (lowestMonsterRow < 3) return EndLineType::Danger;
    return lowestMonsterRow < 6 ? EndLineType::Warning : EndLineType::Calm;
}

// The blast reaches one cell to each side: Round in the corner (0, 0) gives 4 cells, as those off
// the board are dropped, and None gives the bomb's own cell alone.
std::vector<BoardCell> blastArea(BoardCell bomb, BoomType type) {
    const int rows = type == BoomType::Vertical || type == BoomType::Round ? 1 : 0;
    const int columns = type == BoomType::Horizontal || type == BoomType::Round ? 1 : 0;
    std::vector<BoardCell> area;
    for (int row = bomb.row - rows; row <= bomb.row + rows; ++row) {
        for (int column = bomb.column - columns; column <= bomb.column + columns; ++column) {
            if (isOnBoard({row, column})) area.push_back({row, column});
        }
    }
    return area;
}

BoxWeights balanced(BoxWeights boosted) {
    constexpr BoxWeights USUAL;
    constexpr int FEWEST_COINS = 140;
    // An item box weight of 300 is cut to 250, and half its rise over 100, 75, comes off the
    // coins: 340 becomes 265. With the three weights at their caps the coins still stand at 180.
    const auto cap = [&](int& weight, int usual, int most) {
        weight = std::min(weight, most);
        if (weight > usual) boosted.coins = std::max(boosted.coins - (weight - usual) / 2, FEWEST_COINS);
    };
    cap(boosted.itemBox, USUAL.itemBox, 250);
    cap(boosted.coffin, USUAL.coffin, 250);
    cap(boosted.mp, USUAL.mp, 70);
    return boosted;
}

// The limits are running totals; the usual weights give 10, 110, 210, 260 and 600, so a roll of
// 200 brings a partner and 601 or more a sword.
BuffType spawnedBoxType(const BoxWeights& weights, int roll) {
    const int itemBox = weights.diamond + weights.itemBox;
    const int coffin = itemBox + weights.coffin;
    const int mp = coffin + weights.mp;
    return pick({{weights.diamond, BuffType::Diamond},
                 {itemBox, BuffType::ItemBox},
                 {coffin, BuffType::Partner},
                 {mp, BuffType::MP},
                 {mp + weights.coins, BuffType::Coins}},
                roll);
}

BuffType itemBoxContent(int roll) {
    return pick({{5, BuffType::Diamond}, {15, BuffType::Coins}, {45, BuffType::MP}, {65, BuffType::Partner}}, roll);
}

BuffType surpriseContent(int roll) {
    return pick({{5, BuffType::Diamond},
                 {15, BuffType::Coins},
                 {20, BuffType::ItemBox},
                 {40, BuffType::MP},
                 {55, BuffType::Partner}},
                roll);
}

}  // namespace quorravel
