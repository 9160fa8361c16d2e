#pragma once

#include "ui/menus/results/ResultSheet.h"

namespace quorravel {

/// The results of a cleared stage, a video for more coins, and the way back to the castle map.
class GameClearMenu : public ResultSheet {
public:
    GameClearMenu();
    void setup();
    void moneyRewardCallback() { requestVideo(VideoType::StageClearCoins); }
    void changeSceneCallback();
};

}  // namespace quorravel
