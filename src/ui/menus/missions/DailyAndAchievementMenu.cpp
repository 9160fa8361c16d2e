/*
 * Fills a tabbed list with the day's missions or with one mode's achievements. setup builds the
 * frame and the tabs before it chooses the first page, and createContent then builds whatever page
 * is current. While the missions show, missionsShown_ holds the number of their draw, and update
 * compares it with DailyManager's every frame. Leaving the page resets it, which puts that check
 * to rest.
 */
#include "ui/menus/missions/DailyAndAchievementMenu.h"

#include <algorithm>

#include "core/GameManager.h"
#include "data/AchievementData.h"
#include "engine/widget/ScrollView.h"
#include "progression/DailyManager.h"
#include "ui/menus/missions/AchievementSlot.h"
#include "ui/menus/missions/DailyMissionSlot.h"
#include "ui/menus/missions/RankingButton.h"

namespace quorravel {
namespace {

using Page = DailyAchievementPage;

// One row more than the missions drawn, so DailyManager is asked for indices from 0 up to and
// including DRAWN_MISSIONS.
constexpr int MISSION_ROWS = DailyManager::DRAWN_MISSIONS + 1;
constexpr float ROW_GAP = 10;
constexpr Size ACHIEVEMENT_MARGINS{50, 100};

/// By page.
constexpr std::array TAB_STEMS{"UI/btn_daily", "UI/btn_main_list", "UI/btn_endless_list"};

}  // namespace

void DailyAndAchievementMenu::setup(Widget* opener) {
    opener_.hold(opener);
    GameManager& game = GameManager::getInstance();
    // Asks for the rank before the RankingButton is made, which only polls for the result.
    if (game.isGameCenterLogin()) game.getGameCenterRankingReady(game.getCurrentGameMode());

    setupFrame("UI/header_achieve.png", 50, PANEL_WIDTH);
    addTabs(game.isEndlessMode());
    setListMargins(ACHIEVEMENT_MARGINS);
    background_->addAt<RankingButton>(1)->placeAt(Anchor::BottomLeft,
                                                  {list_->getBoundingBox().left(), background_->height() - 80});
    // The page has to be one that addTabs has made a tab for: the first two in normal mode, the
    // last two in endless mode.
    changeContent(toInt(game.isEndlessMode() ? Page::EndlessAchievements : Page::Daily));
    scheduleUpdate();
}

void DailyAndAchievementMenu::update(float /*seconds*/) {
    // Midnight draws new missions under the open menu, and each row has to show its new one whole.
    if (!missionsShown_ || *missionsShown_ == DailyManager::getInstance().getMissionDraw()) return;
    // createContent does not clear the list, so the old rows must go first. It stores the new draw
    // as well, so the rebuild happens once per draw and not on every frame.
    list_->removeAllChildren();
    createContent();
}

void DailyAndAchievementMenu::addTabs(bool endless) {
    Vec2 place{endless ? 70 : 35, background_->height() + 10};
    // Relies on the order of the pages: normal mode gets 0 and 1, endless mode 1 and 2. TAB_STEMS
    // must keep the same order.
    const int first = toInt(endless ? Page::Achievements : Page::Daily);
    for (const int page : {first, first + 1}) {
        ButtonLook look(TAB_STEMS.at(page));
        look.disabled = look.pressed;
        place.x += addTab(page, look, Anchor::Left, place)->width() + 10;
    }
}

void DailyAndAchievementMenu::createContent() {
    switch (static_cast<Page>(page())) {
        case Page::Daily: createMissionList(); break;
        case Page::Achievements: createAchievementList(CurrentGameMode::Normal, NORMAL_ACHIEVEMENT_COUNT); break;
        case Page::EndlessAchievements:
            createAchievementList(CurrentGameMode::Endless, ENDLESS_ACHIEVEMENT_COUNT);
            break;
    }
}

void DailyAndAchievementMenu::createMissionList() {
    std::vector<Node*> rows;
    for (int i = 0; i < MISSION_ROWS; ++i) rows.push_back(list_->add<DailyMissionSlot>(i));
    const Size row = rows.front()->getContentSize();
    const float pitch = row.height + ROW_GAP;
    setListMargins({50, 110});
    // The height has one row more than the missions need. The first row is set a full row height
    // below the top instead of half of one, which leaves room for the timer plate.
    const Size inner = setListSize({row.width, row.height + pitch * MISSION_ROWS});
    for (int i = 0; i < MISSION_ROWS; ++i) {
        rows[i]->setPosition({inner.width / 2, inner.height - pitch * static_cast<float>(i) - row.height});
    }

    const DailyManager& daily = DailyManager::getInstance();
    missionsShown_ = daily.getMissionDraw();
    auto* plate = addSprite(list_, "UI/frame_daily_timer.png", Anchor::Top, {inner.width / 2, inner.height});
    addText(plate, daily.getCurrentDailyMissionStatus(), 22, Anchor::Left, {0, plate->height() / 2});
    addText(plate, daily.getRefreshTime(), 22, Anchor::Right, {plate->width() - 5, plate->height() / 2});
}

void DailyAndAchievementMenu::createAchievementList(CurrentGameMode mode, int count) {
    std::vector<AchievementSlot*> rows;
    for (int i = 0; i < count; ++i) rows.push_back(list_->add<AchievementSlot>(i, mode));
    const Size row = rows.front()->getContentSize();
    const float pitch = row.height + ROW_GAP;
    setListMargins(ACHIEVEMENT_MARGINS);
    const Size inner = setListSize({row.width, row.height / 2 + pitch * static_cast<float>(count)});
    for (int i = 0; i < count; ++i) {
        rows[i]->setPosition({inner.width / 2, inner.height - pitch * static_cast<float>(i) - row.height / 2});
    }

    // Brings the first reward that waits into view.
    const auto waiting = std::ranges::find_if(rows, &AchievementSlot::isSlotCanGetReward);
    // The first row is in view already, and end() means that nothing waits and must not be
    // dereferenced below.
    if (waiting == rows.begin() || waiting == rows.end()) return;
    const float roomAbove = mode == CurrentGameMode::Normal ? row.height : row.height / 2;
    // The distance to scroll as a share of the distance that can be scrolled. With an inner height
    // of 2250, a list height of 450, a row at 1100 and 50 of room above, it is 100 * 1100 / 1800,
    // about 61. Rows near the bottom come out above 100, hence the cap below.
    const float percent =
        100 * (inner.height - (*waiting)->getPositionY() - roomAbove) / (inner.height - list_->height());
    list_->scrollToPercentVertical(std::min(percent, 100.0f), 0.2f, false);
}

}  // namespace quorravel
