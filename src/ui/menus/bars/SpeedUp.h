#pragma once

#include "engine/scene/Sprite.h"
#include "ui/widgets/ButtonGroup.h"

namespace quorravel {

class Shield;
class SmartButton;
class SmartText;

/// The corner of the top bar that offers a speed-up, or shows how long the running one lasts.
class SpeedUpBtn : public Node {
public:
    void setup();
    void setAnchorPoint(Vec2 anchor) override;

    /// Slides the button down into the bar, or up out of sight.
    void btnEnabled(bool enabled);
    void startSpeedUp() { plate_->setVisible(true); }
    void closeSpeedUp() { plate_->setVisible(false); }
    void updateTime(int seconds);

private:
    bool shown_ = false;
    SmartButton* button_ = nullptr;
    Sprite* plate_ = nullptr;
    SmartText* time_ = nullptr;
};

/// Offers a speed-up for a video. It slides down from where it is put.
class SpeedUpPop : public Sprite {
public:
    void setup(Widget* opener);
    void watchVideo();
    void closePop();
    void controlBtn(bool enabled) { buttons_.setTouchEnabled(enabled); }

private:
    Shield* shield_ = nullptr;
    Opener opener_;
    ButtonGroup buttons_;
};

}  // namespace quorravel
