#pragma once

#include <functional>

#include "engine/widget/Button.h"
#include "ui/widgets/TransparencyMask.h"

namespace quorravel {

/// The button of every menu. It clicks only when the finger has hardly moved, and it knows a long press.
class SmartButton : public Button {
public:
    using Button::Button;

    /// Called once when the button has been held for the trigger time.
    void addLongPressEventOnceListener(std::function<void()> callback) { onLongPressOnce_ = std::move(callback); }
    /// Called in every frame after that, until the button is let go. Letting go still clicks.
    void addLongPressEventListener(std::function<void()> callback) { onLongPress_ = std::move(callback); }
    void setLongPressTriggerTime(float seconds) { longPressSeconds_ = seconds; }

    /// Makes the whole button, children included, grow by its zoom scale while it is held.
    void setSmartScale(bool enabled);

    /// Lets touches fall through the transparent pixels of the normal picture.
    void setPressIgnoreTransparent(bool ignore);
    /// The point is in the normal picture's space.
    bool isTransparentAtPoint(Vec2 point) const { return mask_.isTransparentAt(point); }
    void loadNormalTransparentInfoFromFile(const std::string& file) { mask_ = TransparencyMask::fromFile(file); }

    using Button::loadTextureNormal;
    void loadTextureNormal(SpriteFrame frame) override;
    bool hitTest(Vec2 point) const override;

protected:
    void onPressStateChanged(PressState state) override;
    void releaseUpEvent() override;

private:
    void countDownToLongPress(float seconds);

    std::function<void()> onLongPress_;
    std::function<void()> onLongPressOnce_;
    float longPressSeconds_ = 1;
    float longPressCountdown_ = 1;
    /// Set while the button has grown by itself.
    std::optional<float> scaleBeforePress_;
    bool smartScale_ = false;
    bool ignoresTransparent_ = false;
    TransparencyMask mask_;
};

}  // namespace quorravel
