#pragma once

#include "engine/scene/Sprite.h"

namespace quorravel {

class Shield;

/// The dialog of the pause scene: back to the game, or to the title. The hero practises his throw meanwhile. Its card
/// says that the adventure is saved when it is.
class GameSaveMenu : public Sprite {
public:
    void setup(bool saved);
    void closeMenu(bool toTitle);
    void controlBtn(bool enabled);

private:
    void addPractisingHero();
    static void exit();

    Shield* shield_ = nullptr;
};

}  // namespace quorravel
