#include "engine/scene/View.h"

namespace quorravel {

void View::setDesignResolutionSize(Size size, ResolutionPolicy policy) {
    // Whole points, rounded up so that the picture leaves no sliver of the surface bare.
    const auto stretched = [](double side, double along, double across) { return std::ceil(side * across / along); };
    designSize_ = policy == ResolutionPolicy::FixedWidth
                      ? Size{size.width, stretched(size.width, frameSize_.width, frameSize_.height)}
                      : Size{stretched(size.height, frameSize_.height, frameSize_.width), size.height};
}

}  // namespace quorravel
