/*
 * Runs a tabbed panel through its life with timed actions. setupFrame creates the parts that the
 * tab and list helpers work on, so it comes first, and openOnPage comes after the tabs, since it
 * marks them. Tab taps reach changeContent, which sends the old rows out and leaves the new page
 * to one delayed, tagged action. The tag lets a later tap or close cancel a build that has not run
 * yet.
 */
#include "ui/menus/TabbedMenu.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/widget/ScrollView.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Shield.h"

namespace quorravel {
namespace {

constexpr int BUILD_PAGE_TAG = 1;
constexpr float HEADER_Y = 400;
constexpr float OPENING_SECONDS = 0.2f;

}  // namespace

void TabbedMenu::setupFrame(const std::string& header, float closeButtonInset, float extraDistance) {
    const Vec2 center = Game::SCREEN_CENTER;
    shield_ = Shield::behind(this);
    // Positions count from this node at the screen's centre, so y = center.y is the top edge, and
    // the header, anchored by its bottom, starts just above it. With a centre at y 640 it moves by
    // 400 - 640 = -240 and rests at 400.
    header_ = addSprite(this, header, Anchor::BottomRight, center - Vec2{GameManager::getInstance().getPedding(), 0});
    header_->runAction(sequence(delay(0.2f), moveBy(0.2f, {0, HEADER_Y - center.y})));

    const float distance = Game::SCREEN_SIZE.width + extraDistance;
    background_ = addSprite(this, "UI/bg_menu.png", Anchor::Center, {-distance, 0});
    background_->runAction(moveBy(OPENING_SECONDS, {distance, 0}));
    list_ = background_->add<ScrollView>();
    addCloseButton(
        background_, {background_->width() - closeButtonInset, background_->height()}, [this] { close(); }, 1);
    playSfx(SOUND_SFX_UI_MENU_OPEN);
}

SmartButton* TabbedMenu::addTab(int page, const ButtonLook& look, Vec2 anchor, Vec2 position) {
    auto* button = addButton(background_, look, anchor, position, [this, page] { changeContent(page); });
    tabs_.push_back({page, button});
    tabHeight_ = button->height();
    return button;
}

void TabbedMenu::addTabRow(std::initializer_list<std::string> stems) {
    Vec2 place{50, background_->height()};
    int page = 0;
    for (const std::string& stem : stems) {
        const ButtonLook look{stem + "_on.png", stem + "_off.png", stem + "_off.png"};
        // Tabs are placed by their centres, so the step leaves a gap of 10 between tabs of equal
        // width: a tab 90 wide at 50 puts the next at 150.
        place.x += addTab(page++, look, Anchor::Center, place)->width() + 10;
    }
}

void TabbedMenu::setListMargins(Size margins) {
    list_->setContentSize(background_->getContentSize() - margins);
    list_->placeAt(Anchor::Bottom, {background_->width() / 2, 10});
}

Size TabbedMenu::setListSize(Size size) {
    list_->setInnerContainerSize(size);
    return list_->getInnerContainerSize();
}

void TabbedMenu::slideRowIn(Node* row, Vec2 place, float delaySeconds) {
    row->setPosition(place - Vec2{Game::SCREEN_SIZE.width, 0});
    row->runAction(sequence(delay(delaySeconds), slideRight(0.15f)));
}

void TabbedMenu::controlAllBtn(bool enabled) {
    setButtonsTouchable(list_, enabled);
}

void TabbedMenu::openOnPage(int page) {
    markPage(page);
    buildPageAfter(OPENING_SECONDS);
}

void TabbedMenu::markPage(int page) {
    page_ = page;
    for (const Tab& tab : tabs_) setUsable(tab.button, tab.page != page);
}

void TabbedMenu::changeContent(int page) {
    if (closing_ || page_ == page) return;
    playSfx(SOUND_SFX_UI_BUTTON);
    markPage(page);
    stopActionByTag(BUILD_PAGE_TAG);

    const auto& rows = list_->getInnerContainer()->getChildren();
    // Nothing has to slide out, as on a tap while the panel is still arriving, so the page is
    // built at once.
    if (rows.empty()) {
        createContent();
        return;
    }
    // A tap while rows are still leaving comes through here again, so deleteContent can run twice
    // before the next page is built, and overrides must allow for that.
    deleteContent();
    controlAllBtn(false);
    const int count = static_cast<int>(rows.size());
    float longestExit = 0;
    for (int i = 0; i < count; ++i) {
        const Action exit = rowExit(i, count);
        rows[i]->stopAllActions();
        rows[i]->unscheduleUpdate();
        rows[i]->runAction(exit);
        longestExit = std::max(longestExit, exit.getDuration());
    }
    // Waiting for the longest exit keeps the clearing of the list from cutting a row off. With the
    // default rowExit and ten rows the last one takes 0.09 + 0.05 = 0.14 seconds.
    buildPageAfter(longestExit);
}

Action TabbedMenu::rowExit(int index, int /*count*/) const {
    return sequence(delay(0.01f * static_cast<float>(index)), slideLeft(0.05f), hide());
}

void TabbedMenu::buildPageAfter(float seconds) {
    const auto build = [this] {
        list_->removeAllChildren();
        createContent();
    };
    runAction(sequence(delay(seconds), call(build)), BUILD_PAGE_TAG);
}

void TabbedMenu::close() {
    if (closing_ || !mayClose()) return;
    closing_ = true;
    stopActionByTag(BUILD_PAGE_TAG);
    deleteContent();
    setButtonsTouchable(this, false);
    playSfx(SOUND_SFX_UI_CLOSE);

    header_->runAction(slideUp(0.3f));
    shield_->vanish(0.2f);
    // deleteSelf runs after 0.1 + 0.2 + 0.1 = 0.4 seconds, later than the 0.3 given to the header
    // and the 0.2 given to the shield, and before removeSelf takes this node away.
    runAction(sequence(delay(0.1f), targeted(background_, slideLeft(0.2f)), delay(0.1f), call([this] { deleteSelf(); }),
                       removeSelf()));
}

}  // namespace quorravel
