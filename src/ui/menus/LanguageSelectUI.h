#pragma once

#include <functional>

#include "engine/Platform.h"
#include "engine/scene/Sprite.h"

namespace quorravel {

/// The choice of language on the first launch. It fades out, calls back and removes itself.
class LanguageSelectUI : public Sprite {
public:
    void setup(std::function<void()> onChosen);
    void selectLanguage(LanguageType language);

private:
    void runNextStep();

    std::function<void()> onChosen_;
};

}  // namespace quorravel
