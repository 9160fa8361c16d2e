#pragma once

#include <array>
#include <string>

#include "core/GameConstant.h"
#include "engine/scene/Node.h"
#include "ui/widgets/ButtonGroup.h"

namespace quorravel {

class Button;
class DigitLabel;
class MPBar;
class SmartButton;
class Sprite;

/// The bar at the bottom of the stage: the four summons with the MP they spend, the number of swords, and the buttons
/// for the weapon list, the upgrades and the shop. Its menus open on its parent.
class BottomMenu : public Node {
public:
    void setup();
    /// Makes the top bar's diamond button open the shop.
    void setDiamondBtn(Widget* button);

    void updateWeaponNumber();
    MPBar* getMPBar() const { return mpBar_; }
    void allBtnEnabled(bool enabled) { buttons_.setTouchEnabled(enabled); }
    void weaponListNoticeEnabled(bool shown);
    void diamondRewardNoticeEnabled(bool shown);

    // The summons.

    /// Greys out those that there is not enough MP for.
    void updateActiveBtnAvalible();
    /// Off while weapons fly.
    void setActiveBtnTouchAtBattle(bool enabled);
    /// The summon has been learnt.
    void enableActiveBtn(SummonKind summon);
    /// Shows `text` on a summon that is at work, or ends that.
    void updateActivatedSummon(SummonKind summon, const std::string& text, bool deactivate);
    void skillsButtonCallback(SummonKind summon);

    // The menus.

    /// Whether the shop or the upgrades are open.
    bool isUsingMenu() const { return openMenus_ > 0; }
    void callShopMenu();
    void shopMenuCallback(Widget* opener);
    void skillMenuCallback(bool fromLockedSummon);
    void weaponListCallback();
    void menuCloseCallback(Widget* opener);
    /// The shop's video has paid its diamonds.
    void videoRewardSuccessCallback();

private:
    struct SummonSlot {
        Button* button = nullptr;
        Sprite* effect = nullptr;
        DigitLabel* digits = nullptr;
        bool unlocked = false;
    };

    static constexpr int UPGRADES_BETWEEN_ADS = 5;

    void addMenuButtons(float y);
    void addSummonSlot(SummonKind summon, Vec2 corner);
    void unlock(SummonKind summon);
    void addWeaponCount(Vec2 corner);
    void openMenu(Node* menu);
    SummonSlot& slot(SummonKind summon) { return slots_.at(toInt(summon)); }

    std::array<SummonSlot, 4> slots_;
    MPBar* mpBar_ = nullptr;
    DigitLabel* weaponDigits_ = nullptr;
    SmartButton* weaponListButton_ = nullptr;
    SmartButton* upgradeButton_ = nullptr;
    SmartButton* shopButton_ = nullptr;
    Sprite* diamondBadge_ = nullptr;
    Sprite* weaponListBadge_ = nullptr;
    ButtonGroup buttons_;
    int openMenus_ = 0;
    int upgradesUntilAd_ = UPGRADES_BETWEEN_ADS;
};

}  // namespace quorravel
