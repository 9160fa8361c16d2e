// The opening story: the demon lord boasts that the hero cannot reach him, and learns that swords can be thrown.
#include "scenes/TitleScene.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/GameDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "scenes/StageSelectScene.h"
#include "scenes/story/Stagecraft.h"
#include "scenes/story/ThroneRoom.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

// Chooses normal mode before the story plays. The script says who speaks, with which face and
// when, while the words come from the opening text passed along with it.
void TitleScene::watchOpenning() {
    GameManager::getInstance().initGameMode(CurrentGameMode::Normal);
    playSfx(SOUND_SFX_UI_BUY_ENABLE);
    play(openingScript(), GameDataManager::getInstance().getOpeningText());
}

StoryScript TitleScene::openingScript() {
    using enum DemonLine::Pose;
    using enum CutInDemon::Style;
    // The blow and the end that follows it must use the same defeat, because both draw on one run
    // of pictures: the blow holds picture 0 and the end plays 0 to 6.
    constexpr auto defeat = CutInDemon::Defeat::Plain;
    return {
        act([this] {
            // The title needs one second to fade out, so waiting 1.4 seconds lets it vanish before
            // the candles come. This call also stops the buttons taking touches during the story.
            titleAnimation(false);
            return delay(1.4f);
        }),
        act([this] {
            demon().laugth();
            // The first candle picture removes itself after a second, while the second one, lit in
            // the next step, stays.
            return targeted(lightCandles(0), sequence(delay(1), removeSelf()));
        }),
        act([this] {
            lightCandles(1);
            return sequence(targeted(&demon(), fadeIn(0.3f)), delay(1));
        }),
        demonSays(),
        act([this] {
            demon().idle(CutInDemon::Face::Smug);
            return delay(1.5f);
        }),
        demonSays({Gloating},
                  [this] {
                      playSfx(SOUND_SFX_STORY_LIGHT);
                      // Undoes the black that `init()` gave the castle for a new game.
                      room_->upperCastle().runAction(tintTo(0.1f, Color::WHITE));
                  }),
        demonSays({Laughing}),
        demonSays(),
        heroSays({},
                 [this] {
                     demon().idle(CutInDemon::Face::Smug);
                     hero().runAction(tremble(5, 0.05f, 5));
                 }),
        demonSays({Smug}),
        demonSays(),
        demonSays({Laughing}),
        demonSays(),
        demonSays(),
        heroSays(),
        demonSays(),
        act([this] {
            heroCalls();
            return throwSword(sequence(moveTo(0.5f, demon().getPosition()), sound(SOUND_SFX_WEAPON[4])));
        }),
        act([this] {
            // Hides the actors and the room along with everything else on the layer, so that the
            // hit stands alone. A hidden demon still has his position.
            setLayerChildrenVisible(false);
            return showHit(demon().getPosition(), false);
        }),
        act([this] {
            setLayerChildrenVisible(true);
            return spawn(demon().dead(false, defeat),
                         targeted(&demon(), spawn(moveBy(0.1f, {0, 50}), tremble(5, 0.02f, 4))));
        }),
        demonSays({.style = Faltering}),
        demonSays({.style = Faltering}),
        demonSays({.style = Faltering}),
        demonSays({.style = Faltering}),
        act([this] { return spawn(demonCalls(), demon().dead(true, defeat)); }),
        act([this] { return hero().win(); }),
        heroSays({CutInHero::Bubble::Medium}),
        instantly([] {
            // The game counts as begun before the castle map is created, and only once the story
            // has reached its end.
            GameManager::getInstance().gameBegin();
            director().replaceScene(create<StageSelectScene>(), 0.4f);
        }),
    };
}

// Returns the sprite so that the caller can decide how long it stays. The sound plays as soon as
// this is called, not when an action runs.
Node* TitleScene::lightCandles(int picture) {
    playSfx(SOUND_SFX_STORY_CANDLE);
    return addSprite(titleLayer_, format("Story/opening/castle_candle_%02d.png", picture), Anchor::Top,
                     {Game::SCREEN_CENTER.x, Game::SCREEN_SAFE_TOP});
}

// Touches visibility and leaves opacity alone, so title elements that have faded out stay unseen
// when the layer's children are shown again.
void TitleScene::setLayerChildrenVisible(bool visible) {
    for (Node* child : titleLayer_->getChildren()) child->setVisible(visible);
}

}  // namespace quorravel
