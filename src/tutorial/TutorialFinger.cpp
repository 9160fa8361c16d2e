#include "tutorial/TutorialFinger.h"

#include "engine/action/Actions.h"
#include "stage/objects/PointingArrow.h"

namespace quorravel {
namespace {

constexpr const char* DRAG_HORIZONTAL_KEY = "DRAG_HORIZONTAL_KEY";
constexpr const char* RELEASED = "Tutorial/hand_swipe_00.png";
constexpr const char* PRESSED = "Tutorial/hand_swipe_01.png";
constexpr float FRAMES_PER_SLIDE = 60;

}  // namespace

void TutorialFinger::setup() {
    setSpriteFrame(RELEASED);
}

void TutorialFinger::tap() {
    stopAllActions();
    setSpriteFrame("Tutorial/hand_tap_00.png");
    runAction(repeatForever(animate("Tutorial/hand_tap_%02d.png", 0, 2, 0.2f)));
}

void TutorialFinger::drag(float distance, PointingArrow* arrow) {
    startX_ = getPositionX();
    endX_ = startX_ + distance;
    step_ = distance / FRAMES_PER_SLIDE;
    if (arrow) arrow_ = arrow;
    startSliding();
}

void TutorialFinger::stopDrag() {
    unschedule(DRAG_HORIZONTAL_KEY);
}

void TutorialFinger::startSliding() {
    setSpriteFrame(PRESSED);
    schedule(DRAG_HORIZONTAL_KEY, EVERY_FRAME, [this] { dragging(); });
}

void TutorialFinger::dragging() {
    if (!isVisible()) return;
    if (step_ > 0 ? getPositionX() > endX_ : getPositionX() < startX_) {
        step_ = -step_;
        setSpriteFrame(RELEASED);
        // The pause is under the drag's own key, so that stopping the drag also ends the pause.
        scheduleOnce(DRAG_HORIZONTAL_KEY, 0.3f, [this] { startSliding(); });
        return;
    }
    setPositionX(getPositionX() + step_);
    // The guide swings the other way: a new player aims by pulling back.
    if (arrow_) arrow_->setFirstReboundPoint(Vec2{startX_ + endX_ - getPositionX(), getPositionY() * 1.2f});
}

void TutorialFinger::setDragVisible(bool visible) {
    setVisible(visible);
    if (arrow_) arrow_->setVisible(visible);
}

}  // namespace quorravel
