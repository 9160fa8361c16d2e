#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace quorravel {

/// Which side of the design size is kept when the surface has another shape; the other grows or shrinks to fill it.
enum class ResolutionPolicy { FixedWidth, FixedHeight };

/// The drawing surface as the game sees it: its size in pixels, and the design points that it shows.
class View {
public:
    explicit View(Size frameSize) : frameSize_(frameSize), designSize_(frameSize) {}

    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& getTitle() const { return title_; }

    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(Size size, ResolutionPolicy policy);
    /// The design size as the policy has stretched it, which is also what is visible.
    Size getDesignResolutionSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    Size getVisibleSize() const { return designSize_; }
    /// Pixels per design point.
    float getScale() const { return frameSize_.width / designSize_.width; }

    /// The part that no notch or system bar covers, in design points: all of it unless a host says otherwise.
    Rect getSafeAreaRect() const { return safeArea_.value_or(Rect{{}, designSize_}); }
    void setSafeAreaRect(Rect area) { safeArea_ = area; }

private:
    std::string title_;
    Size frameSize_;
    Size designSize_;
    std::optional<Rect> safeArea_;
};

}  // namespace quorravel
