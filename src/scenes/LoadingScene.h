#pragma once

#include "engine/scene/Scene.h"

namespace quorravel {

class ProgressTimer;
class Widget;

/// The breather before the game: the hero throws a sword round the screen while a bar fills in six seconds, and then a
/// button leads on to the saved battle or the castle map.
class LoadingScene : public Scene {
public:
    void init();

private:
    void addThrowingHero(Vec2 position);
    void progressUpdate();
    void showGoButton();
    void goToNextScene(Widget& button);

    Node* frame_ = nullptr;
    ProgressTimer* bar_ = nullptr;
    int framesFilled_ = 0;
};

}  // namespace quorravel
