#pragma once

namespace quorravel {

/// What lies over what among the children of a scene.
enum class ZOrder {
    Map = -10,
    Board = 0,
    Wall = 2000,
    StageObject = 2000,
    AimingArrow = 2020,
    Monster = 2100,
    HitEffect = 2102,
    Hero = 2200,
    Partner = 2300,
    Weapon = 2400,
    BannerBackdrop = 2410,
    CancelFrame = 2420,
    ItemBox = 2500,
    Coffin = 2600,
    BreakButton = 2700,
    CriticalMark = 2700,
    AllKillReward = 2999,
    Bar = 3000,
    TouchDot = 3000,
    Menu = 3000,
    Notice = 3010,
    BossCutIn = 3010,
    Dialog = 6000,
    Toast = 6010,
    PauseDialog = 10000,
    TouchShield = 10010,
    Tutorial = 11000,
    /// Over the tutorial too, which might otherwise keep the player from closing it.
    SaveNotice = 11010,
};

}  // namespace quorravel
