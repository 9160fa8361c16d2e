#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/widget/Widget.h"

namespace quorravel {

/// A ball that is dragged along a track, as large as the track's picture. A touch anywhere on it moves the ball there.
class Slider : public Widget {
public:
    enum class Event { PercentageChanged, BallDown, BallUp, Cancel };
    struct Pictures {
        std::string track, progress, ball, ballPressed;
    };

    explicit Slider(const Pictures& pictures);

    void setMaxPercent(int maximum);
    int getMaxPercent() const { return maxPercent_; }
    /// Moves the ball without an event.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void addEventListener(std::function<void(Slider&, Event)> callback) { onEvent_ = std::move(callback); }

    bool hitTest(Vec2 point) const override;
    std::string getImageName() const override { return track_.name; }

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void draw(DrawList& list, const DrawContext& context) override;

private:
    void send(Event event);

    SpriteFrame track_, progress_, ball_, ballPressed_;
    std::function<void(Slider&, Event)> onEvent_;
    int percent_ = 0;
    int maxPercent_ = 100;
};

}  // namespace quorravel
