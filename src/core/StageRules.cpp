#include "core/StageRules.h"

#include <algorithm>

#include "number/Saturating.h"

namespace quorravel {

namespace {

/// What that many rounds of a stage add to the hit points.
std::int64_t growth(int stage, std::int64_t rounds) {
    return 30 * stage + (stage + 1) * (stage + 1) * rounds + 5;
}

}  // namespace

TrillionNumber stageMonsterHP(int stage, std::int64_t roundsLeft, BoardObjectSizeType size) {
    stage = std::clamp(stage, 0, STAGE_COUNT - 1);
    const std::int64_t roundsDone = STAGE_ROUNDS[stage] - roundsLeft;
    const bool boss = size == BoardObjectSizeType::Big;
    const bool inCastle = stage >= FIRST_CASTLE_STAGE;

    TrillionNumber hp;
    for (int past = 0; past < stage; ++past) hp += growth(past, STAGE_ROUNDS[past]);
    // The castle's monsters start weaker, and grow faster.
    if (inCastle && !boss) hp *= 0.7f;
    hp += growth(stage, roundsDone) * (inCastle ? stage - 3 : 1);
    // The third stage eases the player in.
    if (stage == 2) hp -= 100 - 3 * roundsDone;

    hp *= static_cast<float>(toInt(size));
    return boss ? hp * static_cast<float>(stage + 3) : hp;
}

TrillionNumber endlessMonsterHP(std::int64_t round, BoardObjectSizeType size) {
    const std::int64_t bossesPassed = round / ENDLESS_BOSS_INTERVAL;
    const double squared = static_cast<float>(bossesPassed) / 30 + 2;
    const double linear = static_cast<float>(bossesPassed) / 50 + 1;
    const TrillionNumber hp = wholePart(3 + squared * squared * static_cast<double>(round) * linear);
    return hp * static_cast<float>(toInt(size));
}

}  // namespace quorravel
