/*
 * Stages what follows a cleared stage: init() builds the room and both actors on one layer, then
 * plays the full story or, once that has been watched, a short cheer. A story is a list of steps
 * put together beforehand, whose callables run later, one step after another. Positions must
 * therefore be read inside a step, as the demon lord moves. The small builders here give the
 * stories their common beats, from walkIn() to theEnd(), which opens the results and records the
 * story as watched.
 */
#include "scenes/EndingScene.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/GameDataManager.h"
#include "scenes/story/Stagecraft.h"
#include "scenes/story/ThroneRoom.h"
#include "ui/menus/UIManager.h"

namespace quorravel {
namespace {

// The cheer and the interlude end here directly. Recording a story as watched is left to theEnd().
void openResults() {
    GameManager::getInstance().clearStoryShown();
    UIManager::getInstance().popGameClear();
}

}  // namespace

void EndingScene::init() {
    auto& game = GameManager::getInstance();
    auto& data = GameDataManager::getInstance();
    stage_ = game.getStage();
    data.loadGameTexture(TexturePlist::Story);
    data.loadGameTexture(TexturePlist::Weapon);
    AudioManager::getInstance().playBgm(SOUND_BGM_STORY);
    setTag(SCENE_TYPE::Story);
    game.initScene(this);

    storyLayer_ = add<Layer>();
    // Lets the room and the actors fade along with the layer.
    storyLayer_->setCascadeOpacityEnabled(true);
    room_ = storyLayer_->add<ThroneRoom>();
    addHero(*storyLayer_, ACTOR_Z, {Game::SCREEN_CENTER.x, 0});
    addDemon(*storyLayer_, ACTOR_Z, {Game::SCREEN_CENTER.x, Game::SCREEN_SAFE_TOP - 270});

    // The steps carry no words of their own; the stage's text is handed over beside the script.
    play(game.isStageEndingAnimationPlayed() ? stageAnimationWatched() : stageAnimation(),
         data.getStageClearStoryText(stage_));
}

StoryScript EndingScene::stageAnimation() {
    // The order is that of the stages, from 0: stage 2 plays invisibilityStory(), stage 6 the
    // interlude. at() throws if `stage_` is outside the table.
    constexpr std::array stories{&EndingScene::doorStory,         &EndingScene::ringWallStory,
                                 &EndingScene::invisibilityStory, &EndingScene::flightStory,
                                 &EndingScene::barrierStory,      &EndingScene::holyStoneStory,
                                 &EndingScene::interlude,         &EndingScene::finalStory};
    return (this->*stories.at(stage_))();
}

StoryScript EndingScene::stageAnimationWatched() {
    return {
        walkIn(0, [this] { demon().textureVisibleEnabled(false); }),
        act([this] { return sequence(hero().win(), delay(1)); }),
        instantly(openResults),
    };
}

// The halls are only the first half of the last castle: there is nobody to meet yet.
StoryScript EndingScene::interlude() {
    return {
        act([this] {
            // Hides the room and both actors at one stroke, as they all hang on this layer.
            storyLayer_->setVisible(false);
            return delay(0.2f);
        }),
        instantly(openResults),
    };
}

StoryStep EndingScene::walkIn(float pauseSeconds, Cue setTheScene) {
    return act([=, this] {
        // The cue comes before the first step of the walk, so whatever it sets up is there as the
        // hero enters. It may be empty.
        if (setTheScene) setTheScene();
        return sequence(hero().walkTo(room_->heroMark(), 1.3f), delay(pauseSeconds));
    });
}

StoryStep EndingScene::struck(CutInDemon::Defeat defeat) {
    return act([this, defeat] { return sequence(demon().dead(false, defeat), demon().shake(6), delay(0.6f)); });
}

StoryStep EndingScene::dieCalling(std::function<Action()> death) {
    // `death` is a function and not a ready action, so that it acts on the demon lord when the
    // step runs and not while the script is being built.
    return act([this, death = std::move(death)] { return sequence(spawn(demonCalls(), death()), delay(0.7f)); });
}

StoryStep EndingScene::heroWins() {
    return act([this] { return sequence(hero().win(), delay(0.3f)); });
}

StoryStep EndingScene::theEnd() {
    return instantly([this] {
        openResults();
        GameManager::getInstance().stageEndingAnimationWatched(stage_);
    });
}

Vec2 EndingScene::nearDemon(float x, float y) const {
    return demon().getPosition() + Vec2{x, y};
}

Action EndingScene::bankShot(Vec2 target) const {
    // The sword turns 20 short of the right edge and 170 below the target, so the second leg
    // climbs back to the left.
    const Vec2 wall{Game::SCREEN_SIZE.width - 20, target.y - 170};
    return sequence(moveTo(0.42f, wall), sound(SOUND_SFX_WEAPON_HIT_WALL), moveTo(0.3f, target));
}

Action EndingScene::glanceOff(Direction side) const {
    const float padding = GameManager::getInstance().getPedding();
    const Vec2 wall{side == Direction::Left ? padding : Game::SCREEN_SIZE.width - padding, Game::SCREEN_CENTER.y - 200};
    return sequence(sound(SOUND_SFX_WEAPON_HIT_WALL), moveTo(0.3f, wall), fadeOut(0.1f));
}

Action EndingScene::throwAtBarrier(const Action& flight, const Action& rebound) {
    // The reflection runs on the scene, outside this sequence. The wait is thus set by the
    // rebound, however long the reflection takes.
    return sequence(throwSword(flight, rebound), call([this] { runAction(demon().reflect()); }),
                    delay(rebound.getDuration()));
}

Action EndingScene::throwStone(float throwSeconds, Vec2 target) {
    // The stone makes one and a half turns (540 degrees) over the whole of the lob.
    const Action lob = spawn(jumpTo(0.6f, target, 60, 1), rotateBy(0.6f, 540));
    const Action drop = spawn(sound(SOUND_SFX_STORY_DEMON_HIT), jumpBy(0.5f, {70, -140}, 70, 1), fadeOut(0.5f));
    return launch(create<Sprite>("Story/stage06/holystone.png"), throwSeconds, lob, drop);
}

}  // namespace quorravel
