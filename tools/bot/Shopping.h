#pragma once

// What the bot does in the stage's menus between two throws. Each errand starts and ends with the stage ready for an
// aim, and opens no menu unless there is something to be had there.

namespace quorravel {

class Hands;

/// Finished missions and achievements.
void claimRewards(Hands& hands);
/// The shop's free diamonds, and the gacha for as long as the diamonds last.
void visitShop(Hands& hands);
/// Swords, skills and summons.
void buyUpgrades(Hands& hands);
/// The video that makes the swords fly faster.
void takeSpeedUp(Hands& hands);

}  // namespace quorravel
