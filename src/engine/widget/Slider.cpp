/*
 * Maps a finger's position along the track to a whole number from 0 to maxPercent_, and draws the
 * bar and ball from that number. Touches arrive through onTouch, which updates percent_ and
 * reports through send; setPercent changes the value silently.
 */
#include "engine/widget/Slider.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"

namespace quorravel {

Slider::Slider(const Pictures& pictures)
    : track_(spriteFrames().get(pictures.track)),
      progress_(spriteFrames().get(pictures.progress)),
      ball_(spriteFrames().get(pictures.ball)),
      ballPressed_(spriteFrames().get(pictures.ballPressed)) {
    Widget::setContentSize(track_.rect.size);
    setTouchEnabled(true);
}

void Slider::setMaxPercent(int maximum) {
    maxPercent_ = std::max(1, maximum);
    // Clamps the current value again, in case the maximum fell below it.
    setPercent(percent_);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
}

bool Slider::hitTest(Vec2 point) const {
    // The track is thin, so the ball's whole way counts.
    const Size reach{width() + ball_.rect.size.width, std::max(height(), ball_.rect.size.height)};
    // A 200 by 10 track with a 30 by 30 ball accepts x from -15 to 215 and y from -10 to 20.
    return Rect{getContentSize().center() - reach.center(), reach}.contains(convertToNodeSpace(point)) &&
           !isClipped(point);
}

void Slider::onTouch(TouchPhase phase, const Touch& touch) {
    // Leaves before the position is read, because Widget::letGo cancels with an empty touch that
    // would move the ball.
    if (phase == TouchPhase::Cancelled) return send(Event::Cancel);
    if (phase == TouchPhase::Began) send(Event::BallDown);

    const float along = convertToNodeSpace(touch.location).x / width();
    // Positions left of the track give 0 and those beyond its right end the maximum. On a width of
    // 200 with a maximum of 100, x = 50 gives 25.
    const int percent =
        along > 0 ? static_cast<int>(std::lround(std::min(along, 1.0f) * static_cast<float>(maxPercent_))) : 0;
    // The value is stored first, so a listener that calls getPercent sees the new one.
    if (std::exchange(percent_, percent) != percent) send(Event::PercentageChanged);
    if (phase == TouchPhase::Ended) send(Event::BallUp);
}

void Slider::send(Event event) {
    if (const auto callback = onEvent_) callback(*this, event);
}

void Slider::draw(DrawList& list, const DrawContext& context) {
    const float fraction = static_cast<float>(percent_) / static_cast<float>(maxPercent_);
    const float barHeight = progress_.rect.size.height;
    list.addCentered(context.transform, getContentSize().center(), track_, context.tint);
    list.addBar(context.transform, {{0, (height() - barHeight) / 2}, {width(), barHeight}}, progress_, fraction,
                context.tint);
    list.addCentered(context.transform, {width() * fraction, height() / 2},
                     isHighlighted() && ballPressed_.texture ? ballPressed_ : ball_, context.tint);
}

}  // namespace quorravel
