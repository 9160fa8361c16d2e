/*
 * Pans, glides and zooms a container inside a fixed view. A touch goes from touchBegan through
 * touchMoved to pan for one finger or pinch for two, and touchEnded then starts a glide or pulls
 * the container back within its limits. Panning, gliding and zooming all move it through
 * setContentOffset, which ends a running animated scroll and tells the delegate. The fields
 * touches_, touchPoint_, touchLength_ and speed_ carry the gesture from one call to the next.
 */
#include "ui/widgets/SmartScrollView.h"

#include <algorithm>

#include "engine/Platform.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace quorravel {

namespace {

enum class Motion { Scroll, Zoom };
constexpr std::string_view GLIDE_KEY = "deaccelerateScrolling";
constexpr std::string_view ANIMATED_SCROLL_KEY = "performedAnimatedScroll";

constexpr float SETTLE_SECONDS = 0.15f;
/// How far a gliding container may pass an edge, as a share of the view.
constexpr float INSET_SHARE = 0.2f;
constexpr float ELASTIC_PULL = 0.35f;
constexpr float GLIDE_KEEPS = 0.85f;
constexpr float SLOWEST_GLIDE = 1;
constexpr float PINCH_OVERSHOOT = 0.3f;
constexpr float SHORTEST_DRAG_INCHES = 7.0f / 160;
constexpr int MOST_FINGERS = 2;

/// Takes a copy, since the callback may replace the delegate.
void tell(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

void SmartScrollView::initWithViewSize(Size viewSize, Node* container) {
    setViewSize(viewSize);
    setTouchEnabled(true);
    setContainer(container ? container : create<Layer>().get());
}

void SmartScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    // Has to come before the swap, since the scroll action runs on the old container.
    stopAnimatedContentOffset();
    // The base class is named here and below because this class's own overrides hand children on
    // to the container.
    Node::removeChild(container_);
    container_ = container;
    container->setIgnoreAnchorPointForPosition(false);
    container->placeAt(Anchor::BottomLeft, {});
    Node::addChild(container, 0);
}

std::optional<Rect> SmartScrollView::getClipRect() const {
    return clips_ ? std::optional(viewRect()) : std::nullopt;
}

bool SmartScrollView::isNodeVisible(const Node* node) const {
    return container_->getNodeToParentTransform().apply(node->getBoundingBox()).intersects(viewRect());
}

void SmartScrollView::pause() {
    if (container_->isRunning()) container_->onExit();
}

void SmartScrollView::resume() {
    if (isRunning() && !container_->isRunning()) container_->onEnter();
}

Vec2 SmartScrollView::minContainerOffset() const {
    // A view 200 wide on a container 500 wide gives -300 at scale 1 and -550 at scale 1.5.
    return {getViewSize().width - width() * container_->getScaleX(),
            getViewSize().height - height() * container_->getScaleY()};
}

Vec2 SmartScrollView::clampedOffset(Vec2 offset) const {
    // For a container smaller than the view the limits cross, and it rests in the corner.
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // The upper limit is applied last and so wins when the limits cross: a container of 100 in a
    // view of 200 has low 100 and high 0, and ends at 0. std::clamp does not allow crossed limits.
    return {std::min(std::max(offset.x, low.x), high.x), std::min(std::max(offset.y, low.y), high.y)};
}

Vec2 SmartScrollView::alongDirection(Vec2 movement) const {
    return {direction_ == Direction::Vertical ? 0 : movement.x, direction_ == Direction::Horizontal ? 0 : movement.y};
}

void SmartScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (!bounceable_) offset = clampedOffset(offset);
    if (animated) return setContentOffsetInDuration(offset, SETTLE_SECONDS);
    stopAnimatedContentOffset();
    container_->setPosition(offset);
    tell(delegate_.didScroll);
}

void SmartScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopAnimatedContentOffset();
    container_->runAction(sequence(moveTo(seconds, offset), call([this] { stoppedAnimatedScroll(); })), Motion::Scroll);
    // The action moves the container without passing through setContentOffset, so the delegate is
    // told from here in every frame until the scroll stops.
    schedule(ANIMATED_SCROLL_KEY, EVERY_FRAME, [this] { performedAnimatedScroll(); });
}

void SmartScrollView::stopAnimatedContentOffset() {
    if (container_) container_->stopActionByTag(Motion::Scroll);
    unschedule(ANIMATED_SCROLL_KEY);
}

void SmartScrollView::performedAnimatedScroll() {
    tell(delegate_.didScroll);
}

void SmartScrollView::stoppedAnimatedScroll() {
    unschedule(ANIMATED_SCROLL_KEY);
    tell(delegate_.didScroll);
}

void SmartScrollView::setZoomScale(float scale, bool animated) {
    if (animated) return setZoomScaleInDuration(scale, SETTLE_SECONDS);
    // Zoom actions run on the view itself, scroll actions on the container, so each is stopped on
    // its own node.
    stopActionByTag(Motion::Zoom);
    zoomTo(scale, MAX_SCALE);
}

void SmartScrollView::setZoomScaleInDuration(float scale, float seconds) {
    stopActionByTag(Motion::Zoom);
    const auto zoom = [this](float now) { zoomTo(now, MAX_SCALE + PINCH_OVERSHOOT); };
    // The target is capped at MAX_SCALE, but the steps may lie above it, so that a pinch that
    // overshot shrinks back smoothly.
    runAction(sequence(tween(seconds, getZoomScale(), std::min(scale, MAX_SCALE), zoom),
                       call([this] { relocateContainer(true); })),
              Motion::Zoom);
}

void SmartScrollView::zoomTo(float scale, float largest) {
    scale = std::clamp(scale, MIN_SCALE, largest);
    if (scale == getZoomScale()) return;
    const Vec2 center = touchLength_ > 0 ? touchPoint_ : getViewSize().center();
    // Scales the distance from the fixed point to the corner. With the centre at 100, the offset
    // at -50 and a zoom from 1 to 1.5, the new offset is 100 - 150 * 1.5 = -125, and the content
    // at 150 stays under the centre.
    const Vec2 offset = center + (getContentOffset() - center) * (scale / getZoomScale());
    container_->setScale(scale);
    // At this moment the delegate sees the new scale with the old offset; didScroll follows once
    // the offset is corrected.
    tell(delegate_.didZoom);
    setContentOffset(offset);
}

void SmartScrollView::deaccelerateScrolling() {
    setContentOffset(getContentOffset() + speed_);
    // A speed of 20 drops to 17, then 14.45, and is below 1 after 19 frames.
    speed_ = speed_ * GLIDE_KEEPS;

    const Vec2 beyond = alongDirection(getContentOffset() - clampedOffset(getContentOffset()));
    const Size inset = getViewSize() * INSET_SHARE;
    const bool slow = std::abs(speed_.x) <= SLOWEST_GLIDE && std::abs(speed_.y) <= SLOWEST_GLIDE;
    // In a view 200 wide, the glide is also cut short once it is more than 40 points past an edge.
    if (slow || std::abs(beyond.x) > inset.width || std::abs(beyond.y) > inset.height) {
        unschedule(GLIDE_KEY);
        relocateContainer(true);
    }
}

void SmartScrollView::relocateContainer(bool animated) {
    const Vec2 back = alongDirection(clampedOffset(getContentOffset()) - getContentOffset());
    if (back != Vec2{}) setContentOffset(getContentOffset() + back, animated);
}

void SmartScrollView::setTouchEnabled(bool enabled) {
    if (enabled) {
        return setTouchListener({[this](const Touch& touch) { return touchBegan(touch); },
                                 [this](const Touch& touch) { touchMoved(touch); },
                                 [this](const Touch& touch) { touchEnded(touch, true); },
                                 [this](const Touch& touch) { touchEnded(touch, false); }, swallows_});
    }
    setTouchListener({});
    touches_.clear();
    touchLength_ = 0;
    dragging_ = touchMoved_ = false;
}

void SmartScrollView::setSwallowTouches(bool swallow) {
    swallows_ = swallow;
    // An active listener was made with the old setting, so it is made again.
    if (isTouchEnabled()) setTouchEnabled(true);
}

bool SmartScrollView::touchBegan(const Touch& touch) {
    // Once a pan has begun, further fingers are refused, so a drag cannot turn into a pinch
    // halfway.
    if (touch.id < 0 || touch.id >= MOST_FINGERS || touchMoved_ || !isVisibleInTree() ||
        !viewRect().contains(convertToNodeSpace(touch.location))) {
        return false;
    }
    // Keeps one entry for each id, so there are at most two, and a second entry is a second
    // finger.
    std::erase_if(touches_, [&](const Touch& held) { return held.id == touch.id; });
    touches_.push_back(touch);
    unschedule(GLIDE_KEY);
    speed_ = {};
    dragging_ = touches_.size() == 1;
    touchPoint_ = dragging_ ? fingerPoint(0) : (fingerPoint(0) + fingerPoint(1)) / 2;
    // Dividing by the scale lets pinch get an absolute scale back: fingers 100 apart at scale 0.5
    // store 200, and moving them to 150 apart gives 0.75.
    touchLength_ = dragging_ ? 0 : fingerPoint(0).distance(fingerPoint(1)) / getZoomScale();
    return true;
}

void SmartScrollView::touchMoved(const Touch& touch) {
    const auto held = std::ranges::find(touches_, touch.id, &Touch::id);
    if (held == touches_.end()) return;
    *held = touch;
    if (dragging_) pan(fingerPoint(0));
    if (touchLength_ > 0) pinch();
}

void SmartScrollView::pan(Vec2 point) {
    Vec2 delta = alongDirection(point - touchPoint_);
    const float inches = delta.length() * director().getView().getScale() / platform().dotsPerInch();
    // touchPoint_ stays put until the threshold is passed, so small moves add up instead of being
    // lost.
    if (!touchMoved_ && inches < SHORTEST_DRAG_INCHES) return;
    touchMoved_ = true;
    touchPoint_ = point;

    const Vec2 offset = getContentOffset(), within = clampedOffset(offset);
    // Past an edge the container follows the finger only in part: a move of 20 shifts it by 7.
    if (offset.x != within.x) delta.x *= ELASTIC_PULL;
    if (offset.y != within.y) delta.y *= ELASTIC_PULL;
    speed_ = delta;
    setContentOffset(offset + delta);
}

void SmartScrollView::pinch() {
    stopActionByTag(Motion::Zoom);
    zoomTo(fingerPoint(0).distance(fingerPoint(1)) / touchLength_, MAX_SCALE + PINCH_OVERSHOOT);
}

void SmartScrollView::touchEnded(const Touch& touch, bool glides) {
    if (std::erase_if(touches_, [&](const Touch& held) { return held.id == touch.id; }) == 0) return;
    // With one of two fingers lifted, the other neither pans nor pinches until a second one joins
    // it again.
    touchLength_ = 0;
    if (!touches_.empty()) return;

    // A cancelled touch, or one that never became a drag, does not glide but settles at once.
    if (glides && touchMoved_) {
        schedule(GLIDE_KEY, EVERY_FRAME, [this] { deaccelerateScrolling(); });
    } else {
        relocateContainer(true);
    }
    dragging_ = touchMoved_ = false;
    if (getZoomScale() > MAX_SCALE) setZoomScaleInDuration(MAX_SCALE, SETTLE_SECONDS);
}

}  // namespace quorravel
