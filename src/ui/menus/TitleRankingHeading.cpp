/*
 * Shows a rank per game mode by polling: showLeaderBoard asks for the ranks and schedules update,
 * which looks again on later frames until both have come and then stops itself.
 */
#include "ui/menus/TitleRankingHeading.h"

#include <algorithm>

#include "core/GameManager.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

void TitleRankingHeading::setup() {
    setSpriteFrame("UI/header_ranking.png");
    setCascadeOpacityEnabled(true);
    for (Rank& rank : ranks_) rank.digits = addDigits(this, "---", Anchor::Left, {rank.x, height() / 2});
    addButton(this, "UI/btn_ranking", Anchor::Left, {640, height() / 2}, [this] { showLeaderBoard(); });
}

void TitleRankingHeading::showLeaderBoard() {
    GameManager& game = GameManager::getInstance();
    for (const Rank& rank : ranks_) game.getGameCenterRankingReady(rank.mode);
    scheduleUpdate();
    game.showLeaderBoard(CurrentGameMode::Normal);
}

void TitleRankingHeading::update(float /*seconds*/) {
    for (Rank& rank : ranks_) {
        const int place = GameManager::getInstance().getGameCenterRanking(rank.mode);
        // A place below 1 counts as not known yet, so 0 leaves the dashes, while 57 is written
        // once; the flag keeps later frames from writing it again.
        if (rank.shown || place < 1) continue;
        rank.shown = true;
        rank.digits->setString(format("%d", place));
        shrinkToWidth(rank.digits, 130);
    }
    if (std::ranges::all_of(ranks_, &Rank::shown)) unscheduleUpdate();
}

}  // namespace quorravel
