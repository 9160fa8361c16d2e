// The clear stories about the barrier, which no sword can pass and any stone can.
#include "scenes/EndingScene.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/scene/DrawNode.h"
#include "scenes/story/Stagecraft.h"
#include "scenes/story/ThroneRoom.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

using enum DemonLine::Pose;
using enum CutInDemon::Style;

constexpr int GLARE_Z = 3000;
// Lets a later step find and stop the endless shaking.
constexpr int EARTHQUAKE_TAG = 1;
constexpr float IN_FRONT_OF_RAILING = 90;
/// The bubble slips aside as he reels.
constexpr Vec2 REELING{100, 96};

}  // namespace

// The one trick that works. The hero's second throw comes straight back at him.
StoryScript EndingScene::barrierStory() {
    // Each act takes a lambda, so positions are read and actions built when that lambda runs, not
    // while this list is put together. Plain calls in it, such as heroCalls, take effect at once;
    // only the returned action is timed.
    return {
        walkIn(),
        demonSays({Gloating}),
        act([this] { return spawn(demonCalls({.style = Shouting}), demon().barrier()); }),
        demonSays(),
        act([this] {
            heroCalls();
            return sequence(throwAtBarrier(moveTo(0.4f, nearDemon(0, -100)), glanceOff(Direction::Left)), delay(0.5f));
        }),
        demonSays(),
        heroSays({.facing = Direction::Up}),
        act([this] {
            heroCalls();
            // The flight back ends where the hero stands when this is built, so he must not move
            // before it lands.
            const Action back = sequence(sound(SOUND_SFX_WEAPON_HIT_WALL), moveTo(0.3f, hero().getPosition()));
            // showHit sits in a call so that the hit appears once the weapon is back, not when the
            // sequence is built. The tremble is targeted because it belongs to the hero, not to
            // whatever runs the sequence.
            return sequence(throwAtBarrier(bankShot(nearDemon(70, -60)), back), sound(SOUND_SFX_WEAPON[4]),
                            call([this] { showHit(hero().getPosition(), false); }),
                            targeted(&hero(), tremble(5, 0.02f, 6)), delay(0.3f));
        }),
        demonSays({.style = Shouting}),
        act([this] { return sequence(hero().lose(), delay(0.8f)); }),
        demonSays(),
        heroSays({CutInHero::Bubble::Medium}),
        theEnd(),
    };
}

// The holy stone shakes the earth and floods the room with light, to no effect at all. So the hero throws it.
StoryScript EndingScene::holyStoneStory() {
    // The seconds are captured by copy because the inner lambda outlives this call. The three uses
    // below hold the wailing for at least 1.7 + 1.7 + 3 = 6.4 seconds.
    const auto wailsFor = [this](float seconds) {
        return act([=, this] { return sequence(demonCalls({.style = Shouting}), delay(seconds)); });
    };
    // One step, listed six times below; each turn runs the lambda anew and builds a new action.
    // The delays alone add up to 7.2 seconds.
    const StoryStep fromBeyond = act([this] {
        const DemonLine how{.bubble = CutInDemon::Bubble::Tiny, .position = Vec2{0, -280}};
        return sequence(demonCalls(how), delay(1.2f));
    });
    return {
        walkIn(),
        demonSays({Laughing}),
        heroSays(),
        act([this] { return demon().barrier(); }),
        demonSays(),
        act([this] { return throwAtBarrier(moveTo(0.4f, nearDemon(0, -100)), glanceOff(Direction::Left)); }),
        act([this] {
            return sequence(throwAtBarrier(bankShot(nearDemon(70, -60)), glanceOff(Direction::Right)), delay(0.4f));
        }),
        demonSays(),
        heroSays({.facing = Direction::Up}),
        act([this] { return sequence(hero().showBall(), delay(0.5f)); }),
        demonSays({.style = Shouting}),
        heroSays(),
        demonSays(),
        heroSays(),
        act([this] {
            AudioManager::getInstance().playSfx(SOUND_SFX_STORY_EARTHQUAKE, true);
            // The rattle has no end, so it runs on the layer by itself, and the step returns only
            // a delay. As part of the returned action it would never finish.
            storyLayer_->runAction(repeatForever(rattle(5, 0.03f, 1)), EARTHQUAKE_TAG);
            return delay(1);
        }),
        demonSays({.style = Shouting}),
        act([this] { return sequence(hero().shiningBall(true), whiteOut()); }),
        wailsFor(1.7f),
        wailsFor(1.7f),
        wailsFor(3),
        act([this] {
            // Undoes the earthquake step: sound, shaking and position. The rattle can be stopped
            // in mid-swing, hence the move back to the origin after it.
            AudioManager::getInstance().stopSfx(SOUND_SFX_STORY_EARTHQUAKE);
            storyLayer_->stopActionByTag(EARTHQUAKE_TAG);
            storyLayer_->setPosition({});
            // The sheet is removed once it has faded; the second flood of light below makes a new
            // one.
            return sequence(hero().shiningBall(false), targeted(glare_, sequence(fadeOut(1.5f), removeSelf())),
                            delay(1));
        }),
        demonSays(),
        heroSays(),
        demonSays(),
        act([this] { return sequence(hero().stopBallShining(), delay(0.5f)); }),
        heroSays(),
        demonSays({.style = Shouting}),
        demonSays(),
        heroSays(),
        demonSays(),
        heroSays(),
        demonSays({.style = Shouting}),
        act([this] {
            heroCalls();
            // Unlike throwAtBarrier, this is given no rebound: the stone gets through, and the
            // next step brings the barrier down.
            return throwStone(hero().throwWeapon(true), nearDemon(0, -40));
        }),
        act([this] { return sequence(demon().barrierDead(true), delay(0.5f)); }),
        demonSays({.style = Faltering, .position = REELING}),
        demonSays({.position = REELING}),
        heroSays({.facing = Direction::Up}),
        demonSays({.style = Faltering, .position = REELING}),
        dieCalling([this] { return demon().barrierDead(false); }),
        heroWins(),
        heroSays(),
        act([this] { return sequence(whiteOut(), delay(0.5f)); }),
        fromBeyond,
        fromBeyond,
        fromBeyond,
        fromBeyond,
        fromBeyond,
        fromBeyond,
        act([this] {
            // The white sheet has faded in by now, so the room and the hero can vanish unseen
            // before the layer fades.
            room_->setVisible(false);
            hero().setVisible(false);
            return targeted(storyLayer_, fadeOut(1));
        }),
        theEnd(),
    };
}

// Adds the sheet at once, invisible, and returns only the two-second fade, so in a sequence the
// sheet exists before its turn comes. The pointer stays in glare_ for the step that takes the
// light away.
Action EndingScene::whiteOut() {
    auto* glare = storyLayer_->addAt<DrawNode>(GLARE_Z);
    // Wider than the screen, which shakes.
    glare->drawSolidRect({{-20, 0}, Game::SCREEN_SIZE + Size{40, 0}}, Color::WHITE);
    glare->setOpacity(0);
    // The demon gets the sheet as his dialogue layer, for the cries that go on while white covers
    // the room.
    demon().setGlobalDialogLayer(*glare);
    glare_ = glare;
    return targeted(glare, fadeIn(2));
}

// He has learnt a spell that puts out the holy light, and it works every time. The light was never what hurt.
StoryScript EndingScene::finalStory() {
    // The shout and the spell run together, and the pause follows both. The steps that use this
    // lambda copy it, since they run after finalStory has returned.
    const auto putOutTheLight = [this](const Action& spell) {
        return sequence(spawn(demonCalls({.style = Shouting}), spell), delay(0.4f));
    };
    const StoryStep dropTheStone = act([this] { return hero().dropBall(); });
    // The x shifts the aim: the three throws below go to -40, 40 and then the middle. The shake
    // follows the throw in the sequence, so he shakes only when the stone has arrived.
    const auto pelt = [this](float x) {
        return act([=, this] {
            heroCalls();
            return sequence(throwStone(hero().throwBall(), nearDemon(x, -50)), demon().shake(6), delay(0.4f));
        });
    };
    const auto idleInBarrier = [this] { demon().barrierIdle(); };
    return {
        walkIn(),
        demonSays({Gloating}),
        demonSays({Smug}),
        heroSays(),
        act([this] { return hero().showBall(); }),
        act([this] { return sequence(hero().shineBallAtStage7(), delay(0.5f)); }),
        demonSays({Laughing}),
        demonSays({Smug}),
        demonSays({},
                  [this] {
                      demon().prepareForUseMagic();
                      // This sound goes on beyond the line; the next step stops it before the
                      // spell starts.
                      AudioManager::getInstance().playSfx(SOUND_SFX_STORY_PREPAIR_MAGIC, true);
                  }),
        act([=, this] {
            AudioManager::getInstance().stopSfx(SOUND_SFX_STORY_PREPAIR_MAGIC);
            return putOutTheLight(demon().useMagic());
        }),
        act([this] { return sequence(hero().stopShineBallByDemon(), delay(0.4f)); }),
        heroSays(),
        demonSays({Laughing, Shouting}),
        dropTheStone,
        heroSays(),
        demonSays({Gloating}),
        act([this] { return demon().barrier(); }),
        heroSays({.facing = Direction::Up}),
        act([this] {
            return sequence(throwAtBarrier(moveTo(0.4f, nearDemon(0, -100)), glanceOff(Direction::Right)), delay(0.4f));
        }),
        demonSays(),
        demonSays({.style = Shouting}),
        heroSays({.facing = Direction::Up}),
        act([this] {
            // He stays at the railing for two of the demon's lines; a later step walks him back to
            // his mark, and there he puts down the bag.
            return sequence(hero().walkTo({-80, IN_FRONT_OF_RAILING}, 1.4f), delay(1));
        }),
        demonSays(),
        demonSays(),
        act([this] { return hero().walkTo(room_->heroMark(), 2.2f); }),
        act([this] { return hero().placeBallBag(); }),
        heroSays(),
        act([this] { return sequence(hero().showBall(), hero().shineBallAtStage7()); }),
        demonSays({.style = Shouting}),
        heroSays(),
        demonSays(),
        act([=, this] { return sequence(putOutTheLight(demon().useMagicInBarrier()), hero().stopShineBallByDemon()); }),
        dropTheStone,
        demonSays({}, idleInBarrier),
        demonSays(),
        act([this] { return sequence(hero().openTheBag(), delay(0.4f)); }),
        demonSays({.style = Shouting}),
        heroSays(),
        demonSays(),
        heroSays(),
        demonSays(),
        heroSays({CutInHero::Bubble::Medium}),
        pelt(-40),
        pelt(40),
        pelt(0),
        act([this] { return sequence(demon().barrierBreakByManyStone(), delay(0.7f)); }),
        demonSays({.style = Faltering, .position = REELING}),
        demonSays({.position = REELING}),
        heroSays({.facing = Direction::Up}),
        demonSays({.position = REELING}),
        demonSays({.position = REELING}),
        heroSays(),
        demonSays({.style = Faltering, .position = REELING}),
        dieCalling([this] { return demon().deadByManyStone(); }),
        heroWins(),
        heroSays({CutInHero::Bubble::Medium}),
        heroSays({CutInHero::Bubble::Medium}),
        act([this] { return targeted(storyLayer_, fadeOut(0.2f)); }),
        {.perform = [this] { return showEpilogue(); }, .waitsForTap = true},
        theEnd(),
    };
}

// Adds the text to the scene itself, not to the story layer, which the step before has faded out.
// The step waits for a tap, and enableNextStep comes only after 0.5 + 1 seconds, when the text is
// fully shown.
Action EndingScene::showEpilogue() {
    const Vec2 corner{GameManager::getInstance().getPedding(), Game::SCREEN_SIZE.height - 200};
    Node* epilogue = addText(this, takeLine(), 48, Anchor::TopLeft, corner);
    epilogue->setOpacity(0);
    return sequence(targeted(epilogue, fadeIn(0.5f)), delay(1), call([this] { enableNextStep(true); }));
}

}  // namespace quorravel
