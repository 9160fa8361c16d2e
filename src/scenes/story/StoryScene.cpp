/*
 * Plays a script one step at a time with a hero and a demon lord. play resets the counters and
 * calls nextStep, which performs a step and then either chains itself behind the step's action or
 * leaves the going on to a tap. For a spoken step, the actor's callback sets waitsForTap_ once the
 * line is typed, and onTouchEnded clears it and calls nextStep. addHero and addDemon must both
 * come before play, as steps and taps use both actors unchecked.
 */
#include "scenes/story/StoryScene.h"

#include "core/SoundNames.h"
#include "engine/action/Actions.h"
#include "scenes/story/CutInWeapon.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

StoryScene::StoryScene() {
    TouchListener listener;
    listener.began = [this](const Touch&) { return onTouchBegan(); };
    listener.ended = [this](const Touch&) { onTouchEnded(); };
    setTouchListener(std::move(listener));
}

void StoryScene::addHero(Node& parent, Ordinal zOrder, Vec2 position) {
    hero_ = parent.addAt<CutInHero>(zOrder, [this] { enableNextStep(true); });
    hero_->setPosition(position);
}

void StoryScene::addDemon(Node& parent, Ordinal zOrder, Vec2 position) {
    demon_ = parent.addAt<CutInDemon>(zOrder, [this] { enableNextStep(true); });
    demon_->setPosition(position);
}

Action StoryScene::launch(Node* missile, float throwSeconds, const Action& flight, const Action& ending) {
    // Position and parent are both the hero's, so the missile starts from him in the same
    // coordinates.
    missile->setPosition(hero_->getPosition());
    missile->setVisible(false);
    hero_->getParent()->addChild(missile, ACTOR_Z + 1);
    // With a throw of 0.6 s and a flight of 0.5 s, the missile appears after 0.3 s and the
    // returned wait is 0.8 s. The ending is left out of that wait, so the next action can begin
    // while it still plays.
    missile->runAction(sequence(delay(throwSeconds / 2), show(), flight, ending, removeSelf()));
    return delay(throwSeconds / 2 + flight.getDuration());
}

Action StoryScene::throwSword(const Action& flight, const Action& ending) {
    return launch(create<CutInWeapon>(), hero_->throwWeapon(true), flight, ending);
}

Action StoryScene::showHit(Vec2 position, bool mirrored) {
    const Action burst = animate("Weapon/Effect/Left/00_effect_%02d.png", 0, 2, 0.2f);
    auto* effect =
        addSprite(hero_->getParent(), "Weapon/Effect/Left/00_effect_00.png", Anchor::Center, position, ACTOR_Z + 1);
    effect->setFlippedX(mirrored);
    effect->runAction(sequence(burst, removeSelf()));
    return delay(burst.getDuration());
}

void StoryScene::play(StoryScript script, std::vector<std::string> lines) {
    script_ = std::move(script);
    lines_ = std::move(lines);
    stepsDone_ = linesTaken_ = 0;
    nextStep();
}

void StoryScene::nextStep() {
    if (!isPlayingStory()) return;
    // The count goes up before the step is performed, so during the last step isPlayingStory() is
    // already false: taps are ignored, and the nextStep that follows does nothing.
    const StoryStep& step = script_[stepsDone_++];
    if (!step.keepsBubbles) {
        hero_->closeDialog();
        demon_->closeDialog();
    }
    const Action action = step.perform();
    // A step that waits for a tap runs its action alone; chaining nextStep to it as well would
    // skip ahead when the typing ends.
    runAction(step.waitsForTap ? action : sequence(action, call([this] { nextStep(); })));
}

std::string StoryScene::takeLine() {
    const std::size_t index = linesTaken_++;
    // Too short a list of lines gives empty bubbles, and the story still runs to its end.
    return index < lines_.size() ? lines_[index] : std::string();
}

template <class Line>
StoryStep StoryScene::speech(Line how, Cue cue) {
    // The step is performed long after this function has returned, so it keeps its own copies. The
    // cue runs before the line, whose pose therefore has the last word.
    const auto perform = [this, how, cue = std::move(cue)] {
        if (cue) cue();
        return speak(how, true);
    };
    return {.perform = perform, .waitsForTap = true};
}

StoryStep StoryScene::demonSays(DemonLine how, Cue cue) {
    return speech(how, std::move(cue));
}

StoryStep StoryScene::heroSays(HeroLine how, Cue cue) {
    return speech(how, std::move(cue));
}

StoryStep StoryScene::instantly(Cue cue) {
    return act([cue = std::move(cue)] {
        cue();
        // An empty action leaves nothing to wait for, so nextStep goes straight on.
        return Action();
    });
}

Action StoryScene::speak(const DemonLine& how, bool waitsForTap) {
    switch (how.pose) {
        case DemonLine::Pose::Unchanged: break;
        case DemonLine::Pose::Smug: demon_->idle(CutInDemon::Face::Smug); break;
        case DemonLine::Pose::Inspired: playSfx(SOUND_SFX_STORY_DEMON_NOTICE); [[fallthrough]];
        case DemonLine::Pose::Gloating: demon_->idle(CutInDemon::Face::Gloating); break;
        case DemonLine::Pose::Laughing: demon_->laugth(); break;
    }
    const Action typing = demon_->speak(takeLine(), how.bubble, waitsForTap, waitsForTap, how.style, how.direction);
    // Set after the line has been opened, so that this position is the one that stands.
    if (how.position) demon_->setDialogPosition(*how.position);
    return typing;
}

Action StoryScene::speak(const HeroLine& how, bool waitsForTap) {
    if (how.facing) hero_->idle(*how.facing);
    return hero_->speak(takeLine(), how.bubble, waitsForTap, how.direction);
}

bool StoryScene::onTouchBegan() {
    if (!isPlayingStory()) return false;
    hero_->tapToFinish();
    demon_->tapToFinish();
    // A tap that has just completed a line still gives false here, because the flag is set by a
    // later tick of the typing timer.
    return waitsForTap_;
}

void StoryScene::onTouchEnded() {
    // Two fingers may have come down on one line; only the first to lift goes on.
    if (!waitsForTap_) return;
    // Cleared before the next step is performed: clearing it afterwards would undo an
    // enableNextStep(true) made by that step.
    waitsForTap_ = false;
    nextStep();
    playSfx(SOUND_SFX_UI_STORY);
}

}  // namespace quorravel
