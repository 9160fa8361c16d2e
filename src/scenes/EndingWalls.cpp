// The clear stories in which the demon lord hides behind masonry.
#include "scenes/EndingScene.h"

#include "scenes/story/Stagecraft.h"

namespace quorravel {

using enum DemonLine::Pose;
using enum CutInDemon::Style;

// A wall with a door, in front only. The hero knocks three times, and then goes round by the side wall.
StoryScript EndingScene::doorStory() {
    constexpr auto defeat = CutInDemon::Defeat::BehindDoor;
    const auto knock = [this](Direction side) {
        // The sword strikes 100 below his middle, and `side` picks the wall it flies off to.
        return sequence(throwSword(moveTo(0.4f, nearDemon(0, -100)), glanceOff(side)), delay(0.4f));
    };
    return {
        walkIn(0,
               [this] {
                   // The cue runs ahead of the walk, so the door already stands when the hero
                   // comes in.
                   demon().spwanDoor(false, 0);
                   demon().idle(CutInDemon::Face::Gloating);
               }),
        demonSays(),
        heroSays(),
        demonSays({Smug}),
        act([=] { return sequence(knock(Direction::Left), delay(0.4f)); }),
        demonSays({Laughing}),
        act([=, this] {
            // A throw starts when throwSword() is called, so a third knock built straight into
            // this sequence would leave together with the second. The callback holds it back, and
            // the 1.2 s count from its start.
            return sequence(knock(Direction::Right), call([=, this] { runAction(knock(Direction::Left)); }),
                            delay(1.2f));
        }),
        demonSays({Gloating}),
        heroSays({.facing = Direction::Up}),
        demonSays({Smug}),
        heroSays({.facing = Direction::Right}),
        act([this] {
            demonCalls({Laughing, Shouting});
            const auto letFly = [this] {
                // The result is dropped because the call alone launches the sword. It comes off
                // the right wall to a point 30 to the right of his middle and 20 above, past the
                // door that covers just his front.
                throwSword(sequence(bankShot(nearDemon(30, 20)), sound(SOUND_SFX_WEAPON[4])));
            };
            return sequence(delay(0.7f), call(letFly), delay(0.8f));
        }),
        struck(defeat),
        demonSays({.style = Faltering}),
        dieCalling([this] { return demon().dead(true, defeat); }),
        heroWins(),
        heroSays(),
        theEnd(),
    };
}

// A wall all round, with no way out. The hero throws at one spot until it gives, while the demon lord's nerve goes.
StoryScript EndingScene::ringWallStory() {
    constexpr auto defeat = CutInDemon::Defeat::Plain;
    constexpr int throws = 46;
    constexpr int stagesOfDamage = 7;
    const std::array pleas{Gloating, Smug, Smug, Smug, Smug, Gloating, Gloating, Smug, Smug, Smug};

    StoryScript script{
        walkIn(0.5f, [this] { demon().spwanWall(false, 0); }),
        demonSays({Laughing}),
        heroSays(),
        act([this] {
            return sequence(throwSword(bankShot(nearDemon(135, -50)), glanceOff(Direction::Right)), delay(0.7f));
        }),
        demonSays({Gloating}),
        act([this] {
            return sequence(throwSword(moveTo(0.4f, nearDemon(0, -110)), glanceOff(Direction::Left)), delay(0.7f));
        }),
        demonSays({Laughing}),
        heroSays({.facing = Direction::Up}),
    };
    for (int i = 0; i < throws; ++i) {
        // Spreads `count` events evenly over the throws: the one that falls on this throw, if any.
        const auto due = [i](int count) -> std::optional<int> {
            // Integer division makes the event number step up at even distances. With 10 pleas in
            // 46 throws, throw 4 gives 40 / 46 = 0 and throw 5 gives 50 / 46 = 1, so plea 1 falls
            // on throw 5. `count` must not exceed `throws`, or numbers would be skipped.
            const int event = i * count / throws;
            // Throw 0 needs its own test: (0 - 1) * 10 / 46 also rounds to 0, and event 0 would be
            // lost.
            return i == 0 || event != (i - 1) * count / throws ? std::optional(event) : std::nullopt;
        };
        const auto plea = due(std::ssize(pleas));
        const auto damage = due(stagesOfDamage);
        const auto hammer = [=, this] {
            if (plea) demonCalls({pleas[*plea]});
            // Scatters the hits a little round one spot, in steps of 12: -24, 0, 24, -12, 12, and
            // over again.
            const Action flight = moveTo(0.2f, nearDemon(static_cast<float>(i * 7 % 5 - 2) * 12, -115));
            // `*damage` is read only when the callback runs, and this ending is chosen only where
            // `damage` holds a value.
            const Action stick =
                sequence(sound(SOUND_SFX_WEAPON_HIT_WALL), call([=, this] { demon().stickSword(false, *damage); }));
            // Seven of the throws stick and take the damage a stage further, the last of them
            // throw 40. The rest glance off, left and right by turns.
            const Action ending = damage ? stick : glanceOff(i % 2 ? Direction::Left : Direction::Right);
            return sequence(throwSword(flight, ending), demon().shake(1), delay(0.22f));
        };
        script.push_back({.perform = hammer, .keepsBubbles = i > 0});
    }
    // With the wall worn down, this throw goes to his very middle, where the others stopped 115
    // below it.
    const StoryScript finish{
        act([this] { return throwSword(sequence(moveTo(0.4f, nearDemon(0, 0)), sound(SOUND_SFX_WEAPON[4]))); }),
        struck(defeat),
        demonSays({.style = Faltering}),
        demonSays({.style = Faltering}),
        dieCalling([this] { return demon().dead(true, defeat); }),
        heroWins(),
        heroSays(),
        heroSays(),
        theEnd(),
    };
    script.insert(script.end(), finish.begin(), finish.end());
    return script;
}

}  // namespace quorravel
