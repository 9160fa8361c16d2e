/*
 * Turns an invisible button into the shade of a pop-up, placed below the other children and faded
 * in and out.
 */
#include "ui/widgets/Shield.h"

#include "engine/action/Actions.h"

namespace quorravel {
namespace {

constexpr int FADE_TAG = 1;

}  // namespace

Shield::Shield() : Button("dummy.png") {
    setScale(20);
    setOpacity(0);
    setZoomScale(0);
}

Shield::Shield(Size size) : Button("Tutorial/dummy.png") {
    setScale(size.width, size.height);
    setOpacity(0);
    setZoomScale(0);
}

Shield* Shield::behind(Node* popUp, float fadeSeconds) {
    auto* shield = popUp->addAt<Shield>(-1);
    shield->appear(fadeSeconds);
    return shield;
}

void Shield::appear(float seconds) {
    if (seconds > 0) {
        runAction(fadeIn(seconds), FADE_TAG);
    } else {
        setOpacity(255);
    }
}

void Shield::vanish(float seconds) {
    // Ends a fade-in that is still running, so that two actions do not drive the opacity against
    // each other.
    stopActionByTag(FADE_TAG);
    runAction(fadeOut(seconds));
}

}  // namespace quorravel
