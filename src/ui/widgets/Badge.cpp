/*
 * Shows the notice picture and starts its endless wiggle at once, even while hidden.
 */
#include "ui/widgets/Badge.h"

#include "engine/action/Actions.h"

namespace quorravel {
namespace {

// The turns cancel out, as in 20 - 40 + 20 = 0, so endless repeats do not drift.
Action swing(float degrees, float seconds, float rest) {
    return repeatForever(sequence(rotateBy(seconds, degrees), rotateBy(2 * seconds, -2 * degrees),
                                  rotateBy(seconds, degrees), delay(rest)));
}

}  // namespace

Badge::Badge(Vec2 position, Wiggle wiggle) : Sprite("UI/icon_notice.png") {
    setPosition(position);
    setVisible(false);
    runAction(wiggle == Wiggle::Quick ? swing(20, 0.1f, 0.5f) : swing(-30, 0.2f, 0.4f));
}

}  // namespace quorravel
