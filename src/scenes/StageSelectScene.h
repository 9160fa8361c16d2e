#pragma once

#include <array>

#include "scenes/CastleRoutes.h"
#include "scenes/story/StoryScene.h"

namespace quorravel {

class ScrollView;
class Widget;

/// The castle map. Cleared castles can be played again; the next one is revealed, the first time, with a glimpse of
/// the demon lord hatching his new trick. Nothing can be touched until the hero has come out, nor once he has set off.
class StageSelectScene : public StoryScene {
public:
    void init();

private:
    void addMap();
    void addCastle(int stage);
    void placeHero();
    void scrollToNextCastle();
    bool allCleared() const { return nextStage_ == STAGE_COUNT; }

    void stageReadyAnimation(bool withStory);
    void heroReadyAnimation();
    void openMap();
    void callEndlessModeNotice();
    void callBackToTitle();

    void enterStage(int stage);
    void enterStageAnimation(std::size_t leg);
    void setBtnTouch(bool enabled);

    // The stories (StageOpenings.cpp).
    void stageAnimation();
    StoryScript rebirth(float afterBirth, float afterLaugh);
    Action lookUpTheMap();

    ScrollView* map_ = nullptr;
    CastleLayout layout_;
    std::array<Widget*, STAGE_COUNT> castles_{};
    std::array<Node*, STAGE_COUNT> nextArrows_{};
    /// The window on the throne room in which the stories play.
    Node* vision_ = nullptr;
    Widget* backButton_ = nullptr;
    int nextStage_ = 0;
    int currentCastle_ = NO_CASTLE;
    std::vector<RouteLeg> route_;
};

}  // namespace quorravel
