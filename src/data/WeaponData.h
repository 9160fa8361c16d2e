#pragma once

#include <string>

#include "core/GameConstant.h"
#include "number/TrillionNumber.h"

namespace quorravel {

inline constexpr int PLAYER_WEAPON_COUNT = 15;
/// Partners are numbered from 1: row 0 of their table stands for the hero.
inline constexpr int PARTNER_WEAPON_COUNT = 13;

/// A kind of sword or of partner: a row of its table, and whether the player can find it and has.
struct WeaponData {
    int id = 0;
    WeaponType weaponType = WeaponType::Player;
    float effect = 0;
    float critical = 0;
    WeaponRare weaponClass = WeaponRare::Common;
    TrillionNumber attack;
    float attackFactor = 0;
    PartnerClass partnerClass = PartnerClass::First;
    /// It takes part in the draws.
    bool enabled = false;
    /// The player has had one.
    bool unlocked = false;

    void init(WeaponType type, int weaponId);
    std::string getSaveData() const;
    /// An empty text means a save from before the weapons shared one key.
    void load(const std::string& saved);
};

}  // namespace quorravel
