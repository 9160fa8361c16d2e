#pragma once

#include <vector>

#include "core/GameConstant.h"
#include "ui/menus/TabbedMenu.h"

namespace quorravel {

class UpgradeSlot;

/// Each page lists the skills of one type.
using UpgradeMenuPage = SkillType;

/// Where coins buy skills and their levels. In a stage, a web-view ad takes the first row of the passive skills.
class UpgradeMenu : public TabbedMenu {
public:
    /// The opener's touch is switched off here, and is for the callback to switch on again.
    void setup(Widget* opener, Callback onClosed, UpgradeMenuPage page);

private:
    void createContent() override;
    void deleteContent() override;
    Action rowExit(int index, int count) const override;
    void deleteSelf() override;

    UpgradeSlot* addSlot(SkillType type, int index);
    void updateMenu();
    void webViewScrollChecking();
    bool isCovered() const;
    /// Buys the slot's skill or its next level, if the player can have it at this moment.
    static void upgradeContent(UpgradeSlot* slot);
    void attackUpgradeCallback(UpgradeSlot* slot);

    Callback onClosed_;
    std::vector<UpgradeSlot*> slots_;
    bool hasAdRow_ = false;
    bool adInView_ = false;
};

}  // namespace quorravel
