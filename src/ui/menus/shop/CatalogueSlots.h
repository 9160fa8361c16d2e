#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace quorravel {

class SmartText;

/// Half a row of the shop's catalogues: a picture, a name and a description, or question marks.
class CatalogueSlot : public Sprite {
protected:
    CatalogueSlot() : Sprite("UI/frame_list_short.png") {}

    /// Returns the description.
    SmartText* showEntry(const std::string& picture, const std::string& name, const std::string& description);
    void showUnknown(const std::string& picture);
};

/// An item with its level and what it does at that level.
class ItemSlot : public CatalogueSlot {
public:
    explicit ItemSlot(int id);
};

/// One of the hero's swords, a partner, or a partner's weapon.
class WeaponSlot : public CatalogueSlot {
public:
    enum class Kind { Sword, Partner, PartnerWeapon };

    /// The index is the row of the kind's text table.
    WeaponSlot(Kind kind, int index);
};

}  // namespace quorravel
