#pragma once

#include "ui/menus/TabbedMenu.h"

namespace quorravel {

class ShopSlot;

enum class ShopMenuPage { ShopList, Items, Swords };

/// The shop: the way to the gacha and the video that pays diamonds, and the catalogues of items and of swords.
class ShopMenu : public TabbedMenu {
public:
    /// The opener's touch is switched off here, and is for the callback to switch on again.
    void setup(Widget* opener, Callback onClosed);

    void callGatcha();
    void getDiamondReward(Widget* sender);

private:
    void createContent() override;
    void deleteContent() override;
    bool mayClose() const override { return ready_; }
    void deleteSelf() override;

    void createShopList();
    void createItemList();
    void createSwordList();
    /// Two to a row, each sliding in from its own side.
    void slideColumnsIn(const std::vector<Node*>& slots, int firstRow);
    static void diamondRewardCheck(const ShopSlot* row);

    Callback onClosed_;
    bool ready_ = false;
};

}  // namespace quorravel
