/*
 * Stacks the backdrop, the upper castle and the landing, tying the last two to the safe edges of
 * the screen.
 */
#include "scenes/story/ThroneRoom.h"

#include "core/Game.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

void ThroneRoom::setup() {
    setCascadeOpacityEnabled(true);
    const float x = Game::SCREEN_CENTER.x;
    addSprite(this, "Story/backdrop.png", Anchor::Bottom, {x, 0});
    upperCastle_ = addSprite(this, "Story/demon_castle_upper.png", Anchor::Top, {x, Game::SCREEN_SAFE_TOP});
    const Node* landing =
        addSprite(this, "Story/demon_castle_lower.png", Anchor::Bottom, {x, Game::SCREEN_SAFE_BOTTOM + 100});
    // Follows the landing's top edge: a top at 600 puts the mark at 550.
    heroMark_ = {x, landing->getBoundingBox().top() - 50};
}

}  // namespace quorravel
