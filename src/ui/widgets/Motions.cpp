/*
 * Builds the shared motions of pop-ups; the slides are relative, so where a node ends depends on
 * where it stood.
 */
#include "ui/widgets/Motions.h"

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "services/AudioManager.h"

namespace quorravel {

float safeHeight() {
    return Game::SCREEN_SAFE_TOP - Game::SCREEN_SAFE_BOTTOM;
}

Action slideDown(float seconds) {
    return moveBy(seconds, {0, -safeHeight()});
}

Action slideUp(float seconds) {
    return moveBy(seconds, {0, safeHeight()});
}

Action slideRight(float seconds) {
    return moveBy(seconds, {Game::SCREEN_SIZE.width, 0});
}

Action slideLeft(float seconds) {
    return moveBy(seconds, {-Game::SCREEN_SIZE.width, 0});
}

// The scale is set before the action runs, so that the node is not seen at full size first.
void popIn(Node* node, float fromScale, float seconds) {
    node->setScale(fromScale);
    node->runAction(scaleTo(seconds, 1));
}

Action sound(const std::string& name) {
    return AudioManager::getInstance().playSfxWithAction(name);
}

}  // namespace quorravel
