/*
 * Fills the upgrade menu with a page's skills, buys them, and gives a web-view ad the first row
 * where one is due. The setup prepares the frame, tabs and list before it opens a page;
 * createContent then adds the rows and starts a task for every frame, which deleteContent stops.
 * The slots and both ad flags belong to the open page and are reset with it. Every purchase ends
 * in upgradeContent, called by a row's button or, for the sword attack, by its pop-up.
 */
#include "ui/menus/upgrade/UpgradeMenu.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/widget/ScrollView.h"
#include "progression/SkillManager.h"
#include "services/AdsManager.h"
#include "stage/InputManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/UIManager.h"
#include "ui/menus/upgrade/UpgradeAttackPopUp.h"
#include "ui/menus/upgrade/UpgradeSlot.h"
#include "ui/widgets/Motions.h"

namespace quorravel {
namespace {

constexpr const char* UPDATE_MENU = "UPDATE_MENU";
constexpr float ROW_GAP = 20;

bool inStage() {
    return UIManager::getInstance().isCurrentScene(SCENE_TYPE::Stage);
}

void setAdVisible(bool visible) {
    if (visible) {
        AdsManager::getInstance().showWebViewAds(AdsManager::WEB_VIEW_AD);
    } else {
        AdsManager::getInstance().hideWebViewAds(false);
    }
}

void detachAd() {
    AdsManager::getInstance().hideWebViewAds(true);
}

}  // namespace

void UpgradeMenu::setup(Widget* opener, Callback onClosed, UpgradeMenuPage page) {
    if (opener) opener->setTouchEnabled(false);
    onClosed_ = std::move(onClosed);

    setupFrame("UI/header_upgrade.png", 70, PANEL_WIDTH);
    addTabRow({"UI/btn_upgrade", "UI/btn_summon"});
    setListMargins({50, 70});
    list_->placeAt(Anchor::Top, {background_->width() / 2, background_->height() - tabHeight_ / 2 - 10});
    // Added once for the life of the list, while pages come and go, so the flag tells whether
    // scrolling concerns an ad at all.
    list_->addEventListener([this](ScrollView::Event event) {
        if (event == ScrollView::Event::Scrolling && hasAdRow_) webViewScrollChecking();
    });
    openOnPage(toInt(page));

    TutorialManager& tutorial = TutorialManager::getInstance();
    // Read before the steps below advance, so the list's touch follows the tutorial's state at the
    // moment of opening.
    list_->setTouchEnabled(!tutorial.isTutorialStarting());
    tutorial.advanceIfWaiting(TutorialStep::UpgradeMenuOpened);
    tutorial.advanceIfWaiting(TutorialStep::UpgradeMenuOpenedAgain);
}

void UpgradeMenu::createContent() {
    const auto type = static_cast<SkillType>(page());
    const int count = type == SkillType::Passive ? PASSIVE_SKILL_COUNT : SUMMON_COUNT;
    for (int index = 0; index < count; ++index) slots_.push_back(addSlot(type, index));

    const bool withAd = type == SkillType::Passive && inStage() && !TutorialManager::getInstance().isTutorialStarting();
    const int adRows = withAd ? 1 : 0;
    // The first slot stands for the size of all, so a type must have at least one skill.
    const Size slot = slots_.front()->getContentSize();
    const float pitch = slot.height + ROW_GAP;
    // Half a slot is added to the rows and their gaps. With slots 100 high and 6 rows, the ad's
    // included, this asks for 50 + 120 * 6 = 770; the first row's middle is then at 720 and the
    // last one's at 120, which leaves 70 free below it.
    const Size inner = setListSize({slot.width, slot.height / 2 + pitch * static_cast<float>(adRows + count)});
    const Vec2 firstRow{inner.width / 2, inner.height - slot.height / 2};
    // The skills move down by one row when the ad takes the first. Their last argument starts at
    // 0.1 and grows by 0.1 a row, while the ad's row has 0.
    for (int i = 0; i < count; ++i) {
        slideRowIn(slots_[i], firstRow - Vec2{0, pitch * static_cast<float>(i + adRows)},
                   0.1f * static_cast<float>(i + 1));
    }
    hasAdRow_ = withAd;
    if (withAd) {
        slideRowIn(list_->add<Sprite>("UI/frame_list_ad.png"), firstRow, 0);
        AdsManager::getInstance().showWebViewAds(list_, firstRow, true);
    }
    // The task goes through the raw pointers in slots_, so it must be stopped before the rows are
    // gone.
    schedule(UPDATE_MENU, EVERY_FRAME, [this] { updateMenu(); });
}

UpgradeSlot* UpgradeMenu::addSlot(SkillType type, int index) {
    auto* slot = list_->add<UpgradeSlot>(type, index);
    // The sword attack opens a pop-up instead of buying, so it never repeats: a held button would
    // open one after another. The other rows repeat except in the tutorial, where each tap buys
    // once.
    if (slot->is(PassiveSkill::SwordAttack)) {
        slot->addEvent([this, slot] { attackUpgradeCallback(slot); }, false);
    } else {
        slot->addEvent([slot] { upgradeContent(slot); }, !TutorialManager::getInstance().isTutorialStarting());
    }
    return slot;
}

void UpgradeMenu::updateMenu() {
    // Done in every frame because buying in one row can leave too few coins for another.
    for (UpgradeSlot* slot : slots_) slot->updateButton();
    // Scrolling decides whether the ad's place is in view; this hides the ad there while something
    // covers the menu, and shows it again afterwards.
    if (adInView_) setAdVisible(!isCovered());
    if (!inStage()) detachAd();
}

/// A web view is drawn by the system over all of the game, so it has to make way for any pop-up above the menu.
bool UpgradeMenu::isCovered() const {
    // Siblings at the menu's own z-order do not count. The attack pop-up is added one above it,
    // and so does.
    return std::ranges::any_of(getParent()->getChildren(),
                               [this](const Node* sibling) { return sibling->getLocalZOrder() > getLocalZOrder(); });
}

void UpgradeMenu::webViewScrollChecking() {
    // The container's y is zero or less, and its size without the sign is what lies below the
    // window. For 770 of content in a list 500 high, the top of the list gives 270 and the limit
    // is 770 - 500 - 15 = 255, so the ad goes once the player has scrolled more than 15 points
    // down.
    const float belowWindow = std::abs(list_->getInnerContainerPosition().y);
    adInView_ = belowWindow >= list_->getInnerContainerSize().height - list_->height() - 15;
    setAdVisible(adInView_);
}

void UpgradeMenu::upgradeContent(UpgradeSlot* slot) {
    // Asked afresh: the button is a frame behind, and a long press buys in every frame.
    if (!slot->canBuy()) {
        playSfx(SOUND_SFX_UI_BUY_DISABLE);
        return;
    }
    // Paid before the upgrade, because the cost is looked up at each call and the new level may
    // have another.
    GameManager::getInstance().useCoin(slot->getCost());
    playSfx(SOUND_SFX_UI_BUY_ENABLE);
    SkillManager::getInstance().upgradeSkill(slot->getType(), slot->getIndex());
    slot->updateSlot();

    TutorialManager& tutorial = TutorialManager::getInstance();
    if (slot->is(PassiveSkill::ExtraSword)) tutorial.advanceIfWaiting(TutorialStep::FirstUpgradeBought);
    if (slot->is(PassiveSkill::Durability)) tutorial.advanceIfWaiting(TutorialStep::SecondUpgradeBought);
}

void UpgradeMenu::attackUpgradeCallback(UpgradeSlot* slot) {
    playSfx(SOUND_SFX_UI_BUTTON);
    // The pop-up is a sibling of the menu and can outlive the row, so it holds the slot weakly and
    // buys nothing once that is gone.
    const auto buy = [slot = Weak<UpgradeSlot>(slot)] {
        if (slot) upgradeContent(slot);
    };
    getParent()->addAt<UpgradeAttackPopUp>(getLocalZOrder() + 1, buy)->setPosition(getPosition());
}

// The index is ignored, so all rows leave together: with 5 rows each waits 0.1 / 5 = 0.02 seconds
// and then slides for 0.15.
Action UpgradeMenu::rowExit(int /*index*/, int count) const {
    return sequence(delay(0.1f / static_cast<float>(count)), slideLeft(0.15f));
}

void UpgradeMenu::deleteContent() {
    unschedule(UPDATE_MENU);
    slots_.clear();
    // With this false, a late scroll event cannot bring the ad back after it is detached below.
    hasAdRow_ = false;
    adInView_ = false;
    detachAd();
}

void UpgradeMenu::deleteSelf() {
    // Calling an empty std::function throws, hence the check.
    if (onClosed_) onClosed_();
    InputManager::getInstance().erasePopUI();
    TutorialManager::getInstance().advanceIfWaiting(TutorialStep::UpgradeMenuClosed);
    TutorialManager::getInstance().advanceIfWaiting(TutorialStep::UpgradeMenuClosedAgain);
}

}  // namespace quorravel
