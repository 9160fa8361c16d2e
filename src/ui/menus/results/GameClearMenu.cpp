/*
 * Lays out the results of a cleared stage on a frame that starts transparent, fades it in, and
 * only then lets the inherited sequence reveal the rows. The video button has to be added before
 * the share button, which takes its place from it.
 */
#include "ui/menus/results/GameClearMenu.h"

#include "core/GameManager.h"
#include "engine/scene/Director.h"
#include "progression/AchievementManager.h"
#include "scenes/StageSelectScene.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {
namespace {

constexpr const char* MY_GAME_CLEAR_COUNTING_KEY = "MY_GAME_CLEAR_COUNTING_KEY";

/// The two halves of the last castle share one achievement, which the second earns.
void announceAchievement(int stage) {
    if (stage == FIRST_CASTLE_STAGE) return;
    // A stage past FIRST_CASTLE_STAGE is reported under that number, so one above it gives
    // FIRST_CASTLE_STAGE, while one below keeps its own.
    AchievementManager::getInstance().popUpMessageCall(std::min(stage, FIRST_CASTLE_STAGE), CurrentGameMode::Normal);
}

}  // namespace

GameClearMenu::GameClearMenu() : ResultSheet(MY_GAME_CLEAR_COUNTING_KEY, CurrentGameMode::Normal) {}

void GameClearMenu::setup() {
    Shield::behind(this, 0.3f);
    frame_ = add<Sprite>("UI/bg_clear.png");
    frame_->setCascadeOpacityEnabled(true);
    frame_->setOpacity(0);

    const float middle = frame_->width() / 2;
    // This sprite is made only to be measured: half its width moves the centred video button
    // right, so that its left edge lies at middle + 120, in line with the totals.
    const float videoWidth = create<Sprite>("UI/btn_movie_result_off.png")->width();
    addRank({middle + 144, frame_->height() - 119});
    addTotals({middle + 120, frame_->height() - 150});
    addVideoButton({middle + 120 + videoWidth / 2, 165}, 60, true, [this] { moneyRewardCallback(); });
    addShareButton(Anchor::Center);
    addWayOut({buttons_.add(
        addButton(frame_, "UI/btn_go", Anchor::Center, {middle, 100}, [this] { changeSceneCallback(); }))});

    announceAchievement(GameManager::getInstance().getStage());
    playSfx(SOUND_SFX_UI_GAME_CLEAR);
    frame_->runAction(sequence(fadeIn(0.3f), call([this] {
                                   allowSkipping();
                                   startSequence();
                               })));
    scheduleUpdate();
}

void GameClearMenu::changeSceneCallback() {
    // Turned off first, so that a second press during the change of scene does not start another.
    btnControl(false);
    playSfx(SOUND_SFX_UI_CLOSE);
    GameManager::getInstance().releaseScene();
    director().replaceScene(create<StageSelectScene>(), 0.3f);
}

}  // namespace quorravel
