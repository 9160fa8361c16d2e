#pragma once

#include "engine/scene/Scene.h"

namespace quorravel {

/// The first scene. It shows nothing: it loads the sheets that the title needs and hands over to it at once.
class SplashScene : public Scene {
public:
    void init();
    void onEnter() override;
    void onExit() override;

private:
    void gotoTitle();
};

}  // namespace quorravel
