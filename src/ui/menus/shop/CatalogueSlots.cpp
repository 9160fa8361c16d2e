/*
 * Fills the catalogue's half rows. Each constructor checks whether its item or weapon is unlocked
 * and then goes through showEntry with the real picture and texts, or through showUnknown, which
 * uses the same layout with placeholders. The state is read once, at construction, so a slot does
 * not follow later unlocks.
 */
#include "ui/menus/shop/CatalogueSlots.h"

#include "progression/ItemManager.h"
#include "progression/WeaponManager.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

struct WeaponCatalogue {
    WeaponType type;
    const char* picture;
    const char* lockedPicture;
    const char* texts;
};

/// By `WeaponSlot::Kind`.
constexpr std::array<WeaponCatalogue, 3> WEAPON_CATALOGUES{{
    {WeaponType::Player, "UI/sword_00_%02d.png", "UI/sword_lock.png", "PLAYER_WEAPON_TEXT_DATA"},
    {WeaponType::Partner, "UI/char_%02d.png", "UI/char_lock.png", "PARTNER_TEXT_DATA"},
    {WeaponType::Partner, "UI/sword_%02d.png", "UI/sword_lock.png", "PARTNER_WEAPON_TEXT_DATA"},
}};

constexpr Color EFFECT_GREEN{35, 228, 87};

}  // namespace

SmartText* CatalogueSlot::showEntry(const std::string& picture, const std::string& name,
                                    const std::string& description) {
    // The picture starts at 10 and leaves a gap of 10 on its right. A picture 80 wide puts the
    // description at 100, and in a slot 300 wide it may then take up 195.
    const float left = 20 + addSprite(this, picture, Anchor::BottomLeft, {10, 0})->width();
    const auto* title = addText(this, name, 20, Anchor::TopLeft, {10, height() - 10});
    auto* text = addText(this, description, 14, Anchor::TopLeft, {left, below(title, 10).y});
    text->setLineHeight(5);
    shrinkToWidth(text, width() - left - 5);
    return text;
}

void CatalogueSlot::showUnknown(const std::string& picture) {
    showEntry(picture, UNKNOWN_NAME, UNKNOWN_NAME);
}

ItemSlot::ItemSlot(int id) {
    const ItemManager& items = ItemManager::getInstance();
    if (!items.getItemEnabled(id)) {
        showUnknown("UI/item_lock.png");
        // A locked item stops here, so neither its effect nor its level is shown.
        return;
    }
    const GameDataManager& data = GameDataManager::getInstance();
    const std::string effect =
        format(data.getItemText(id, 1), items.getEffectUI(id), format("%lld", items.getHalfItemEffect(id)));
    SmartText* description = showEntry(format("UI/item_%02d.png", id), data.getItemText(id, 0), effect);
    description->setTextColor("character", {255, 198, 95});
    description->setTextColor("effect", EFFECT_GREEN);
    addText(this, items.getItemLevelUI(id), 20, Anchor::TopRight, {width() - 10, height() - 10})
        ->setTextColor("level", EFFECT_GREEN);
}

WeaponSlot::WeaponSlot(Kind kind, int index) {
    const WeaponCatalogue& catalogue = WEAPON_CATALOGUES.at(toInt(kind));
    // Partner ids start at 1 but their text rows at 0: index 0 reads text row 0, and shows picture
    // 01 if partner 1 is unlocked. A partner and its weapon test the same id, so they are
    // uncovered together.
    const int id = catalogue.type == WeaponType::Partner ? index + 1 : index;
    if (WeaponManager::getInstance().isUnlocked(catalogue.type, id)) {
        showEntry(format(catalogue.picture, id), gameText(catalogue.texts, index, 0),
                  gameText(catalogue.texts, index, 1));
    } else {
        showUnknown(catalogue.lockedPicture);
    }
}

}  // namespace quorravel
