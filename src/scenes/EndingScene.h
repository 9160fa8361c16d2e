#pragma once

#include "scenes/story/StoryScene.h"

namespace quorravel {

class EndingScene : public StoryScene {
public:
    void init();
};

}  // namespace quorravel
