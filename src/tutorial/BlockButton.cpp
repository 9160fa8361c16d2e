/*
 * Builds the blocker from five stretched buttons, one over the hole and four round it. Each change
 * of hole goes through layOut(), which places all five and sets whether the hole takes taps.
 * Darkness is separate: fadeShades() only returns an action, which does nothing until some node
 * runs it.
 */
#include "tutorial/BlockButton.h"

#include "core/Game.h"
#include "engine/action/Actions.h"
#include "tutorial/TutorialManager.h"

namespace quorravel {
namespace {

/// How far the shades reach past the screen, which shakes at a critical hit.
constexpr float OVERHANG = 20;

/// A piece's picture is one point square, so its scale is its size.
void cover(Node& piece, Vec2 from, Vec2 to) {
    piece.placeAt(Anchor::BottomLeft, from);
    piece.setScale(to.x - from.x, to.y - from.y);
    piece.setVisible(to.x > from.x && to.y > from.y);
}

}  // namespace

void BlockButton::setup() {
    setAnchorPoint(Anchor::BottomLeft);
    setContentSize(Game::SCREEN_SIZE);
    for (Button*& shade : shades_) shade = addPiece(10);
    hole_ = addPiece(0);
    hole_->setOpacity(0);
    setBlock({});
}

Button* BlockButton::addPiece(int zOrder) {
    auto* piece = addAt<Button>(zOrder, "Tutorial/dummy.png");
    piece->setZoomScale(0);
    piece->addClickEventListener([] { TutorialManager::getInstance().advanceOnTap(); });
    return piece;
}

void BlockButton::layOut(Rect hole, bool holeTakesTaps) {
    holeBox_ = hole;
    hole_->setTouchEnabled(holeTakesTaps);
    cover(*hole_, hole.origin, {hole.right(), hole.top()});

    // The side shades run the full height and the other two are only as wide as the hole, so none
    // overlap. With the hole empty at 0, 0 those two have no width and are hidden, and the right
    // shade alone covers the screen.
    const Vec2 low{-OVERHANG, -OVERHANG};
    const Vec2 high{width() + OVERHANG, height() + OVERHANG};
    cover(*shades_[0], {hole.left(), hole.top()}, {hole.right(), high.y});
    cover(*shades_[1], {hole.left(), low.y}, {hole.right(), hole.bottom()});
    cover(*shades_[2], low, {hole.left(), high.y});
    cover(*shades_[3], {hole.right(), low.y}, high);
}

Action BlockButton::fadeShades(int opacity) const {
    std::vector<Action> fades;
    for (Button* shade : shades_) fades.push_back(targeted(shade, fadeTo(0, opacity)));
    return spawn(std::move(fades));
}

}  // namespace quorravel
