/*
 * Shows dashes in place of the rank and asks GameManager for it every frame until it is there,
 * then stops.
 */
#include "ui/menus/missions/RankingButton.h"

#include "core/GameManager.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

void RankingButton::setup() {
    setSpriteFrame("UI/frame_ranking.png");
    rank_ = addDigits(this, "---", Anchor::Left, {width() / 2 + 10, height() / 2});
    addButton(this, "UI/btn_ranking", Anchor::Left, {10, height() / 2}, [this] { showLeaderBoard(); });
    if (GameManager::getInstance().isGameCenterLogin()) scheduleUpdate();
}

void RankingButton::showLeaderBoard() {
    GameManager& game = GameManager::getInstance();
    // A signed-in player needs no new polling here: setup has started it, and it may already have
    // ended with a rank.
    if (!game.isGameCenterLogin()) scheduleUpdate();
    game.showLeaderBoard(game.getCurrentGameMode());
}

void RankingButton::update(float /*seconds*/) {
    const GameManager& game = GameManager::getInstance();
    const int rank = game.getGameCenterRanking(game.getCurrentGameMode());
    // Ranks count from 1, so anything lower means none has come yet and the polling goes on.
    if (rank < 1) return;
    updateRanking(rank);
    unscheduleUpdate();
}

void RankingButton::updateRanking(int rank) {
    rank_->setString(format("%d", rank));
}

}  // namespace quorravel
