#pragma once

#include "ui/menus/results/ResultSheet.h"

namespace quorravel {

/// The end of a run. While continues are left it first offers one for a video; then it shows the run's results and the
/// way back to the castle map or, in endless mode, to the title or into a new run.
class GameOverMenu : public ResultSheet {
public:
    GameOverMenu();
    void setup();

    void continueCallback() { requestVideo(VideoType::Continue); }
    /// For half the run's coins again. Neither the stages nor endless mode offer it.
    void watchVideo() { requestVideo(VideoType::GameOverCoins); }
    /// The player gives up.
    void closeContinue();
    /// Fades out, and play goes on.
    void closeMenu();
    /// Starts endless mode anew.
    void gameOverCallback();
    void backStageCallback();

private:
    /// Slides a new page down, and then calls back.
    void dropPage(const char* picture, std::function<void()> onArrived);
    void continueSetup();
    /// Ends the run, and shows its results.
    void showResults();
    void gameOverSetup();
    void addLeaveButtons();
    void showGameOverNotice();
    void onSequenceStarted() override;
    void onSequenceFinished() override { scheduleUpdate(); }
};

}  // namespace quorravel
