/*
 * Builds the settings dialog, slides it in from the left and applies each choice as soon as it is
 * made. `setup` lays everything out on `background_`, with texts taken by index from one table,
 * and keeps the group in `buttons_` off until the slide is over. The controls write straight to
 * the game, audio and language managers, so there is nothing to confirm. The dialog ends either
 * through `exit`, which slides it out and releases the opener, or through a change of language,
 * which replaces the whole scene.
 */
#include "ui/menus/ConfigMenu.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/scene/Director.h"
#include "scenes/LoadingScene.h"
#include "services/AudioManager.h"
#include "stage/InputManager.h"
#include "ui/menus/SupportMail.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {
namespace {

constexpr const char* TEXTS = "CONFIG_TEXT_DATA";
// The values are indices into the text table, from 0 for `Title` to 7 for `Mail`. Their order has
// to match the table; an entry put in the middle would shift every caption after it.
enum Caption { Title, Aiming, Volume, Music, Effects, Language, Review, Mail };

/// The chosen mode's button is the disabled one, and looks lit.
ButtonLook modeLook(const std::string& stem) {
    // The stem `UI/btn_follow` gives `UI/btn_follow_off_off.png` first, and the `_on_off` picture
    // goes last, to the disabled state.
    return {stem + "_off_off.png", stem + "_off_on.png", stem + "_on_off.png"};
}

// Takes the real right edge, so it works whatever the piece's anchor is. A piece ending at x 200
// on height 535 gives {210, 535}.
Vec2 rightOf(const Node* piece) {
    return {piece->getBoundingBox().right() + 10, piece->getPositionY()};
}

void applyVolume(void (AudioManager::*setVolume)(float, bool), const Slider& slider, Slider::Event event) {
    const bool released = event == Slider::Event::BallUp;
    // Other slider events, such as the first press, change nothing. Dragging passes false for
    // `released`, and letting go passes true.
    if (!released && event != Slider::Event::PercentageChanged) return;
    // Both sides are cast, since dividing integers would give 0 for everything below the maximum:
    // 50 of 100 becomes 0.5.
    const float volume = static_cast<float>(slider.getPercent()) / static_cast<float>(slider.getMaxPercent());
    (AudioManager::getInstance().*setVolume)(volume, released);
}

}  // namespace

void ConfigMenu::setup(Widget* opener) {
    opener_.hold(opener);
    shield_ = Shield::behind(this);
    background_ = add<Sprite>("UI/bg_config.png");
    // The menu takes over the size of its background first, because every `width()` and `height()`
    // below relies on it.
    setContentSize(background_->getContentSize());
    // Starts off the left side: with a screen centre at x 320 and a width of 600, at -920.
    background_->setPosition({-Game::SCREEN_CENTER.x - width(), Game::SCREEN_CENTER.y});

    buttons_.add(addCloseButton(background_, {width() - 50, height() - 40}, [this] { exit(); }));
    addText(background_, gameText(TEXTS, Title), 28, Anchor::Center, {width() / 2, 624});
    addControlModes();

    AudioManager& audio = AudioManager::getInstance();
    addCaption(Volume, {75, 462});
    // The listener is added after `addVolume` has set the slider, so showing the stored volume
    // does not count as a change by the player.
    addVolume(Music, 410, audio.getBgmVolume())->addEventListener(bgmVolumeCallback);
    addVolume(Effects, 370, audio.getSfxVolume())->addEventListener(sfxVolumeCallback);
    addLanguages();

    addCaption(Review, {70, 146});
    buttons_.add(addButton(background_, "UI/btn_review", Anchor::Right, {width() - 10, 146}, [this] { review(); }));
    addCaption(Mail, {70, 50});
    buttons_.add(addButton(background_, "UI/btn_mail", Anchor::Right, {width() - 10, 50}, [this] { email(); }));

    controlAllBtn(false);
    // The group takes touches after 0.5 seconds: 0.2 of waiting, 0.2 of sliding and 0.1 of rest.
    background_->runAction(
        sequence(delay(0.2f), moveTo(0.2f, Game::SCREEN_CENTER), delay(0.1f), call([this] { controlAllBtn(true); })));
}

SmartText* ConfigMenu::addCaption(int index, Vec2 position) {
    return addText(background_, gameText(TEXTS, index), 24, Anchor::Left, position);
}

// Each piece is placed from the end of the one before, caption, follow, reverse, so a longer
// caption in another language pushes the buttons along instead of running under them.
void ConfigMenu::addControlModes() {
    const auto addMode = [this](ControlMode mode, const char* stem, const Node* neighbour) {
        return buttons_.add(addButton(background_, modeLook(stem), Anchor::Left, rightOf(neighbour),
                                      [this, mode] { changeControlMethod(mode); }));
    };
    followButton_ = addMode(ControlMode::Follow, "UI/btn_follow", addCaption(Aiming, {75, 535}));
    reverseButton_ = addMode(ControlMode::Reverse, "UI/btn_reverse", followButton_);
    // Needs both buttons, so it comes after they are made.
    showControlMode(GameManager::getInstance().getGameControlMode());
}

// Disabling the button of the current mode both lights it and keeps it from being chosen again.
void ConfigMenu::showControlMode(ControlMode mode) {
    followButton_->setEnabled(mode != ControlMode::Follow);
    reverseButton_->setEnabled(mode != ControlMode::Reverse);
}

void ConfigMenu::changeControlMethod(ControlMode mode) {
    GameManager::getInstance().setGameControlMode(mode);
    showControlMode(mode);
}

Slider* ConfigMenu::addVolume(int caption, float y, float volume) {
    addCaption(caption, {40, y});
    auto* bar = addSprite(background_, "UI/slidbar.png", Anchor::Right, {width() - 50, y});
    auto* slider = bar->add<Slider>(Slider::Pictures{"UI/slidprogress_dummy.png", "UI/slidprogress.png",
                                                     "UI/slidball_nomal.png", "UI/slidball_nomal.png"});
    slider->setPosition(bar->getContentSize().center());
    // The volume runs from 0 to 1 and the slider in whole percent; the cast drops the rest, so
    // 0.759 shows as 75.
    slider->setPercent(static_cast<int>(volume * 100));
    return slider;
}

void ConfigMenu::bgmVolumeCallback(const Slider& slider, Slider::Event event) {
    applyVolume(&AudioManager::setBgmVolume, slider, event);
}

void ConfigMenu::sfxVolumeCallback(const Slider& slider, Slider::Event event) {
    applyVolume(&AudioManager::setSfxVolume, slider, event);
}

void ConfigMenu::addLanguages() {
    addCaption(Language, {70, 305});
    const auto addLanguage = [this](LanguageType language, const char* look, Vec2 anchor, float x) {
        return addButton(background_, look, anchor, {x, 240}, [this, language] { changeLanguagePackage(language); });
    };
    // The middle button comes first because its edges place the other two. If it spans 200 to 340,
    // the right one starts at 350 and the left one ends at 190.
    const Rect middle =
        addLanguage(LanguageType::SimplifiedChinese, "UI/btn_sh", Anchor::Center, width() / 2)->getBoundingBox();
    addLanguage(LanguageType::TraditionalChinese, "UI/btn_zh", Anchor::Left, middle.right() + 10);
    addLanguage(LanguageType::Japanese, "UI/btn_jp", Anchor::Right, middle.left() - 10);
}

void ConfigMenu::changeLanguagePackage(LanguageType language) {
    // Saving has to come before `releaseScene`, while the stage is still there. The language is
    // set before the loading scene is created, so that scene already starts in the new one.
    GameManager::getInstance().saveGame();
    GameManager::getInstance().releaseScene();
    GameDataManager::getInstance().setCurrentLanguage(language);
    director().replaceScene(create<LoadingScene>(), 0.3f);
}

void ConfigMenu::review() {
    playSfx(SOUND_SFX_UI_BUTTON);
    Game::getInstance().review();
}

void ConfigMenu::email() {
    playSfx(SOUND_SFX_UI_BUTTON);
    writeSupportMail();
}

void ConfigMenu::exit() {
    // Off at once, so that a second tap on the close button cannot start the exit again.
    controlAllBtn(false);
    playSfx(SOUND_SFX_UI_CLOSE);
    InputManager::getInstance().erasePopUI();
    background_->runAction(moveBy(0.2f, {-Game::SCREEN_CENTER.x - width(), 0}));
    shield_->vanish(0.2f);
    // Waits 0.3 seconds, longer than the 0.2 of the slide and the shield, since removing the menu
    // takes the background with it. The opener is released before `removeSelf`, while the menu
    // still exists.
    runAction(sequence(delay(0.3f), call([this] { opener_.release(); }), removeSelf()));
}

}  // namespace quorravel
