#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace quorravel {

/// The spinning sword that the hero throws in the stories and on the loading screen.
class CutInWeapon : public Sprite {
public:
    void setup() {
        setSpriteFrame("Weapon/00_sword_00_00.png");
        runAction(repeatForever(animate("Weapon/00_sword_00_%02d.png", 0, 2, 0.05f)));
    }
};

}  // namespace quorravel
