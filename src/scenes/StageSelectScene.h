#pragma once

#include "scenes/story/StoryScene.h"

namespace quorravel {

class StageSelectScene : public StoryScene {
public:
    void init();
};

}  // namespace quorravel
