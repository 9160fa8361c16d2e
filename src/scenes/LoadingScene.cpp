/*
 * Keeps the player company for a fixed number of frames, then offers the button that leads on.
 * init() loads the sheets before it starts the bar, so the bar counts frames and does not measure
 * any work. Each frame calls progressUpdate(), which at the full count stops itself and swaps the
 * bar for the button. A tap there hides the rectangle ad and runs the scene change.
 */
#include "scenes/LoadingScene.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/SoundNames.h"
#include "data/GameDataManager.h"
#include "engine/scene/ProgressTimer.h"
#include "scenes/story/CutInWeapon.h"
#include "scenes/story/ThroneRoom.h"
#include "services/AdsManager.h"
#include "stage/GameScene.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

constexpr const char* PROGRESS_BAR_UPDATE = "PROGRESS_BAR_UPDATE";
// Six seconds at 60 frames a second; a lower frame rate makes the wait longer.
constexpr int FRAMES_TO_FILL = 360;

/// Japanese devices get the rectangle from their banner network.
void showRectangleAd(bool shown) {
    auto& ads = AdsManager::getInstance();
    // Showing and hiding ask the same question, so the ad that is taken down is the one that was
    // put up.
    if (platform().deviceLanguage() == LanguageType::Japanese) {
        shown ? ads.showBanner(AdsManager::RECTANGLE_AD) : ads.hideBanner(AdsManager::RECTANGLE_AD);
    } else {
        shown ? ads.showNativeRectAT(AdsManager::RECTANGLE_AD) : ads.hideNativeRectAT(AdsManager::RECTANGLE_AD);
    }
}

}  // namespace

void LoadingScene::init() {
    GameDataManager::getInstance().loadGameTexture(TexturePlist::Story);
    GameDataManager::getInstance().loadGameTexture(TexturePlist::Weapon);
    GameScene::loadSheets();

    const Vec2 heroPosition{Game::SCREEN_CENTER.x, 300};
    addAt<ThroneRoom>(-2);
    addThrowingHero(heroPosition);

    frame_ = addSprite(this, "UI/loading_frame.png", Anchor::Center, heroPosition - Vec2{0, 100});
    frame_->setCascadeOpacityEnabled(true);
    bar_ = frame_->add<ProgressTimer>("UI/loading_progress.png");
    bar_->setPosition(frame_->getContentSize().center());
    schedule(PROGRESS_BAR_UPDATE, EVERY_FRAME, [this] { progressUpdate(); });

    AdsManager::getInstance().showBanner(AdsManager::BOTTOM_BANNER);
    showRectangleAd(true);
}

void LoadingScene::addThrowingHero(Vec2 position) {
    auto* hero = addSprite(this, "Story/quorravel_00.png", Anchor::Center, position);
    // At -1 the sword passes behind the hero but in front of the room, which lies at -2.
    auto* sword = addAt<CutInWeapon>(-1);
    sword->setPosition(position);

    const float reach = Game::SCREEN_CENTER.x;
    const Action roundTheScreen = shake({{reach, 100}, {-reach, 100}, {-reach, -100}, {reach, -100}}, 0.4f);
    // The hero's own sequence drives the sword through `targeted`, so each flight waits for his
    // throwing frames and all three rounds stay in step.
    const Action flight = targeted(sword, sequence(show(), roundTheScreen, hide(), delay(0.5f)));
    hero->runAction(repeat(sequence(animate("Story/quorravel_%02d.png", 0, 2, 0.1f), flight), 3));
}

void LoadingScene::progressUpdate() {
    bar_->setPercentage(100.0f * static_cast<float>(framesFilled_) / FRAMES_TO_FILL);
    // The count goes up after the test: calls that find 0 to 359 return here, and the one that
    // finds 360 has just drawn the bar at 100 percent and goes on.
    if (framesFilled_++ < FRAMES_TO_FILL) return;

    // Must stop before the button is made, or each further frame would add another.
    unschedule(PROGRESS_BAR_UPDATE);
    frame_->runAction(fadeOut(0.5f));
    bar_->runAction(fadeOut(0.5f));
    showGoButton();
}

void LoadingScene::showGoButton() {
    const bool japanese = GameDataManager::getInstance().getCurrentLanguage() == LanguageType::Japanese;
    auto* button = addButton(this, japanese ? "UI/btn_go" : "UI/btn_play", Anchor::Center, frame_->getPosition(), {});
    button->addClickEventListener([this, button] { goToNextScene(*button); });
    button->setOpacity(0);
    // The button takes the frame's place, and waits 0.6 s so that the frame's fade of 0.5 s is
    // over first.
    button->runAction(sequence(delay(0.6f), fadeIn(0.3f)));
}

void LoadingScene::goToNextScene(Widget& button) {
    // A second tap must not start the scene change again.
    button.setTouchEnabled(false);
    playSfx(SOUND_SFX_UI_BUTTON);
    showRectangleAd(false);
    runAction(GameManager::getInstance().getSceneTransition());
}

}  // namespace quorravel
