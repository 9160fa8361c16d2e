/*
 * Lays a still of the running scene in the middle of this one, and leaves the scene empty if no
 * picture could be taken.
 */
#include "scenes/PauseScene.h"

#include "core/Game.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

void PauseScene::init() {
    UIManager::getInstance().setPauseScene(this);
    if (auto screenshot = director().captureScreen()) {
        add<Sprite>(SpriteFrame::whole(std::move(screenshot)))->setPosition(Game::SCREEN_CENTER);
    }
}

}  // namespace quorravel
