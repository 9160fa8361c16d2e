#pragma once

#include <array>

#include "scenes/story/StoryScene.h"
#include "ui/widgets/ButtonGroup.h"

namespace quorravel {

class ThroneRoom;

/// The screen that the game opens on. It loads the saved game, asks a new player for a language, and offers the two
/// modes. For a new game the start button plays the opening story in place, and the castle map follows.
class TitleScene : public StoryScene {
public:
    void init();

private:
    void setupTitle();
    void addTitleElements();
    std::array<Node*, 5> titleElements() const;
    void startTitle();
    void titleAnimation(bool shown);
    void loadScene(CurrentGameMode mode);
    void showEndlessModeRule();
    void enterEndlessMode(Node& notice, bool go);

    // The opening story (TitleOpening.cpp).
    void watchOpenning();
    StoryScript openingScript();
    Node* lightCandles(int picture);
    void setLayerChildrenVisible(bool visible);

    Node* titleLayer_ = nullptr;
    ThroneRoom* room_ = nullptr;
    Node* logo_ = nullptr;
    Node* rankingHeading_ = nullptr;
    Node* notice_ = nullptr;
    Widget* startButton_ = nullptr;
    Widget* endlessButton_ = nullptr;
    ButtonGroup ruleButtons_;
};

}  // namespace quorravel
