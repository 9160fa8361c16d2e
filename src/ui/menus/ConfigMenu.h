#pragma once

#include "core/GameConstant.h"
#include "engine/Platform.h"
#include "engine/widget/Slider.h"
#include "ui/widgets/ButtonGroup.h"

namespace quorravel {

class Shield;
class SmartButton;
class SmartText;
class Sprite;

/// The settings: the way of aiming, the volumes and the language, and the links for a review and for help. It lays
/// itself out in the screen's space.
class ConfigMenu : public Node {
public:
    void setup(Widget* opener);

    void changeControlMethod(ControlMode mode);
    /// A volume is heard while its slider is dragged, and saved when the slider is let go.
    static void bgmVolumeCallback(const Slider& slider, Slider::Event event);
    static void sfxVolumeCallback(const Slider& slider, Slider::Event event);
    /// Saves, and leaves the stage for the loading scene.
    void changeLanguagePackage(LanguageType language);
    void review();
    void email();
    void exit();
    void controlAllBtn(bool enabled) { buttons_.setTouchEnabled(enabled); }

private:
    SmartText* addCaption(int index, Vec2 position);
    void addControlModes();
    void showControlMode(ControlMode mode);
    Slider* addVolume(int caption, float y, float volume);
    void addLanguages();

    Opener opener_;
    Shield* shield_ = nullptr;
    Sprite* background_ = nullptr;
    SmartButton* followButton_ = nullptr;
    SmartButton* reverseButton_ = nullptr;
    ButtonGroup buttons_;
};

}  // namespace quorravel
