#pragma once

#include "scenes/story/StoryScene.h"

namespace quorravel {

class TitleScene : public StoryScene {
public:
    void init();
};

}  // namespace quorravel
