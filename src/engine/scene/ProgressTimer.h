#pragma once

#include "engine/scene/Sprite.h"

namespace quorravel {

/// A bar: a picture of which only a part shows, growing from its left edge. It starts at 0 percent.
class ProgressTimer : public Sprite {
public:
    using Sprite::Sprite;

    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

protected:
    void draw(DrawList& list, const DrawContext& context) override;

private:
    float percentage_ = 0;
};

}  // namespace quorravel
