#pragma once

#include "core/GameConstant.h"
#include "engine/scene/Sprite.h"
#include "ui/widgets/ButtonGroup.h"

namespace quorravel {

class ScrollView;
class Shield;
class SmartText;

/// The partners and swords that the hero has with him, each with its attack. A tap on a partner locks or unlocks it.
/// It slides to the middle of the screen from just off its left edge.
class WeaponList : public Sprite {
public:
    void setup(Widget* opener);
    /// Builds the grid anew.
    void setupScrollView();
    void setAllButtonEnable(bool enabled);
    void close();

private:
    void addLockCount();
    void updateLockCount();
    Node* addPartner(int index, int id, bool locked);
    void lockPartner(int index, Node* lockMark);

    Opener opener_;
    ScrollView* grid_ = nullptr;
    Shield* shield_ = nullptr;
    SmartText* swordCount_ = nullptr;
    SmartText* partnerCount_ = nullptr;
    SmartText* locksUsed_ = nullptr;
    SmartText* locksAllowed_ = nullptr;
};

}  // namespace quorravel
