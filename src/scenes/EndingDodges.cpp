// The clear stories in which no throw is any good, and the demon lord loses all the same.
#include "scenes/EndingScene.h"

#include "core/Game.h"
#include "scenes/story/CutInWeapon.h"
#include "scenes/story/Stagecraft.h"

namespace quorravel {
namespace {

using enum DemonLine::Pose;
using enum CutInDemon::Style;

/// Time to read a line that no tap ends.
constexpr float READING_SECONDS = 1.2f;

/// A point just above the screen.
Vec2 overhead(float x) {
    // The point lies 60 above the top edge, so a sword bound for it or starting from it is out of
    // sight there.
    return {x, Game::SCREEN_SIZE.height + 60};
}

void append(StoryScript& script, const StoryScript& more) {
    script.insert(script.end(), more.begin(), more.end());
}

}  // namespace

// He cannot be seen, so sixteen swords sail off the top of the screen. Then they come down again.
StoryScript EndingScene::invisibilityStory() {
    constexpr auto defeat = CutInDemon::Defeat::WhileInvisible;
    // Counts the throws up and the swords down alike: one falls alone when he is found, and the
    // rain brings the other fifteen.
    constexpr int throws = 16;
    const auto voice = [](Vec2 position) {
        return DemonLine{.bubble = CutInDemon::Bubble::Tiny, .position = position};
    };
    const auto callsFrom = [=, this](Vec2 position, Direction heroLooks) {
        // The step runs long after this function has returned, so its callables hold copies of the
        // locals. A capture by reference would dangle.
        return act([=, this] {
            return sequence(
                spawn(demonCalls(voice(position)), sequence(delay(0.4f), call([=, this] { hero().idle(heroLooks); }))),
                delay(READING_SECONDS));
        });
    };
    // A sword falls on him from above the screen, and bounces off his head.
    const auto dropSword = [this](float afterSeconds, float x) {
        // The sword is made and set going as soon as dropSword() is called, and hangs above the
        // screen until its delay is over.
        auto* sword = storyLayer_->addAt<CutInWeapon>(ACTOR_Z + 1);
        sword->setPosition(overhead(nearDemon(x, 0).x));
        // Swords close in on him as they fall: one that starts 90 to his right lands 30 to his
        // right, 70 above his middle.
        const Action fall = sequence(delay(afterSeconds), eased(Ease::In, moveTo(0.35f, nearDemon(x / 3, 70))));
        // It bounces off to the side it came from. One that falls straight down, with x at 0, goes
        // to the right.
        const Action bounce = spawn(jumpBy(0.4f, {x < 0 ? -150 : 150, -120}, 80, 1), fadeOut(0.4f));
        sword->runAction(sequence(fall, sound(SOUND_SFX_STORY_DEMON_HIT), bounce, removeSelf()));
        // The sword runs its own action, so the caller gets just a wait until the hit:
        // `afterSeconds` + 0.35. The bounce goes on after that.
        return delay(fall.getDuration());
    };

    StoryScript script{
        walkIn(),
        demonSays({Gloating}),
        heroSays(),
        demonSays({Smug}),
        act([this] { return sequence(spawn(demonCalls({.style = Shouting}), demon().invisible()), delay(0.6f)); }),
        callsFrom({-120, -300}, Direction::Left),
        callsFrom({0, 80}, Direction::Up),
        callsFrom({120, -300}, Direction::Right),
        heroSays({.facing = Direction::Up}),
    };
    for (int i = 0; i < throws; ++i) {
        const auto miss = [=, this] {
            const float side = i % 2 ? 1 : -1;
            // He calls out on throws 0, 4, 8 and 12, to the left and right by turns and lower each
            // time: {-100, 0}, {100, -80}, {-100, -160}, {100, -240}.
            if (i % 4 == 0) demonCalls(voice({i % 8 ? 100 : -100, -20 * i}));
            // Even throws go left and odd ones right, 170 to 329 from his middle, so none passes
            // through him. Throw 1 gives 170 + 53 = 223 to the right, throw 4 gives 170 + 212 %
            // 160 = 222 to the left.
            const float x = nearDemon(side * static_cast<float>(170 + i * 53 % 160), 0).x;
            return sequence(throwSword(moveTo(0.42f, overhead(x))), delay(0.15f));
        };
        // The flag is off for the first throw alone, which parts the volley from the talk before
        // it. The calls come on just four of the throws, and the flag carries them over the throws
        // between.
        script.push_back({.perform = miss, .keepsBubbles = i > 0});
    }
    append(script,
           {
               callsFrom({0, 80}, Direction::Up),
               heroSays(),
               act([=, this] {
                   // dead() is put off to a callback, since he must not show himself while the
                   // sequence is still being put together. Running it on the scene lets the wait
                   // that follows overlap it.
                   const auto appear = [this] { runAction(sequence(demon().dead(false, defeat), demon().shake(6))); };
                   // dropSword() is called while the sequence is built, so its sword hits at 0.2 +
                   // 0.35 = 0.55 s. The sequence spends 0.2 + 0.55 = 0.75 s before he appears, a
                   // moment after the hit.
                   return sequence(delay(0.2f), dropSword(0.2f, 0), call(appear), delay(0.9f));
               }),
               demonSays({.style = Faltering}),
               heroSays(),
               act([=, this] {
                   Action rain;
                   // Each pass overwrites `rain`, and the last wait is the longest: 15 * 0.1 +
                   // 0.35 = 1.85 s. The starting points are scattered from -90 to 89: -23, 44, -69
                   // and so on.
                   for (int i = 1; i < throws; ++i)
                       rain = dropSword(0.1f * static_cast<float>(i), static_cast<float>(i * 67 % 180 - 90));
                   const auto fall = [this] { runAction(demon().dead(true, defeat)); };
                   demonCalls({.style = Shouting});
                   // The shaking starts at 0.45 s, when the first sword of the rain lands (0.1 +
                   // 0.35). His fall waits at least until the last one has hit.
                   return sequence(spawn(rain, sequence(delay(0.45f), demon().shake(35))), call(fall), delay(2.4f));
               }),
               heroWins(),
               heroSays(),
               heroSays(),
               theEnd(),
           });
    return script;
}

// He dodges thirteen throws on the wing. Told that the wind has spoilt his hair, he flies on with his eyes on his
// mirror.
StoryScript EndingScene::flightStory() {
    constexpr auto defeat = CutInDemon::Defeat::WhileFlying;
    constexpr HeroLine aside{CutInHero::Bubble::Side};
    // A little lower than usual, since he is higher up.
    const DemonLine airy{.style = Airy, .position = Vec2{60, 85}};
    // He slips from where the sword is aimed to `x` from the middle of the room.
    const auto dodge = [this](float x, float seconds) {
        return act([=, this] {
            // Read when the step runs, because the dodge before has moved him.
            const Vec2 from = demon().getPosition();
            const Vec2 to{Game::SCREEN_CENTER.x + x, from.y};
            // The flight is half as long again as the way to him, so the sword passes his old
            // place after two thirds of it, at 0.28 s of 0.42, and sails on. He has then all but
            // finished his own move, which takes 0.7 of the time.
            const Action sword = throwSword(moveBy(seconds, (from - hero().getPosition()) * 1.5f));
            return spawn(sword, demon().flyIdle(to.x < from.x ? Direction::Left : Direction::Right, false, true),
                         targeted(&demon(), eased(Ease::Out, moveTo(seconds * 0.7f, to))));
        });
    };
    const auto faceTheHero = [this] { demon().flyIdle(Direction::Down, false, true); };
    const StoryStep takeABow = act([=] { return sequence(call(faceTheHero), delay(0.35f)); });

    StoryScript script{
        walkIn(),        demonSays({Gloating}),
        heroSays(),      act([this] { return sequence(demon().flyIdle(Direction::Up, true, true), delay(0.4f)); }),
        demonSays(airy), heroSays(aside),
    };
    // The rounds differ in length, hence the vectors. Both end on 0, so he is back in the middle
    // of the room when he speaks.
    for (const auto& round : {std::vector{-170.0f, 170.0f, 0.0f}, std::vector{190.0f, -60.0f, -200.0f, 0.0f}}) {
        for (const float x : round) append(script, {dodge(x, 0.42f), takeABow});
        append(script, {demonSays(airy), heroSays(aside)});
    }
    // Six quicker throws with no bow between them bring the count to 3 + 4 + 6 = 13. The last
    // again leaves him in the middle.
    for (const float x : {-180.0f, 180.0f, -180.0f, 180.0f, -180.0f, 0.0f}) script.push_back(dodge(x, 0.3f));

    const float crashX = Game::SCREEN_SIZE.width - 75;
    const DemonLine fromTheWall{.style = Faltering, .position = Vec2{60, 90}};
    append(script,
           {
               demonSays(airy, faceTheHero),
               heroSays(aside),
               demonSays({.style = Shouting, .position = airy.position}),
               act([=, this] {
                   // He drifts to 110 short of the crash and 100 lower than he is now. The height
                   // is read as the step starts.
                   const Action drift = moveTo(2.6f, {crashX - 110, nearDemon(0, -100).y});
                   return spawn(demonCalls(airy), demon().flyIdle(Direction::Right, false, true),
                                targeted(&demon(), drift));
               }),
               act([=, this] {
                   // These 110 are the ones the drift left over, so he ends at `crashX`. Change
                   // one and the other must follow.
                   return spawn(heroCalls(aside), targeted(&demon(), eased(Ease::In, moveBy(1.1f, {110, -20}))));
               }),
               act([this] { return spawn(sound(SOUND_SFX_WEAPON[4]), showHit(nearDemon(50, 20), true)); }),
               struck(defeat),
               demonSays(fromTheWall),
               dieCalling([this] { return demon().dead(true, defeat); }),
               heroWins(),
               heroSays({CutInHero::Bubble::Medium}),
               heroSays({CutInHero::Bubble::Medium}),
               theEnd(),
           });
    return script;
}

}  // namespace quorravel
