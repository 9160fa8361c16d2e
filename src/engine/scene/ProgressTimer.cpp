/*
 * Draws a bar in place of the sprite's picture, filled by the stored percentage.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace quorravel {

void ProgressTimer::setPercentage(float percentage) {
    // A NaN fails the comparison and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressTimer::draw(DrawList& list, const DrawContext& context) {
    list.addBar(context.transform, {{}, getContentSize()}, getSpriteFrame(), percentage_ / 100, context.tint);
}

}  // namespace quorravel
