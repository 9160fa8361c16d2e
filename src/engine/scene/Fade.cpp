/*
 * Draws whichever scene the elapsed time calls for, then a black rectangle over it whose alpha
 * peaks halfway through.
 */
#include "engine/scene/Fade.h"

#include "engine/render/DrawList.h"

namespace quorravel {

bool Fade::advance(float seconds) {
    elapsed_ += seconds;
    return elapsed_ >= seconds_ - TIME_TOLERANCE;
}

void Fade::draw(DrawList& list, const DrawContext& context) {
    const float progress = elapsed_ / seconds_;
    if (Scene* shown = progress < 0.5f ? from_ : to_) shown->visit(list);
    // At progress 0.25 this is 255 * 0.5, cut to 127.
    const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
    list.addRect(context.transform, {{}, getContentSize()}, {0, 0, 0, darkness});
}

}  // namespace quorravel
