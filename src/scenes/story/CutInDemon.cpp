/*
 * Turns the demon's poses, tricks and defeats into picture changes on his body and actions for the
 * story script to wait on. Most methods work in two parts: the call itself changes the pose or
 * stops the body at once, and the returned `Action` carries the rest, which happens only if the
 * caller runs it. Endless loops are started directly on the body or the bubble, so they go on
 * after the returned action has ended. `setup()` has to come before the other methods, because it
 * builds the body and the walls they use.
 */
#include "scenes/story/CutInDemon.h"

#include <array>
#include <cmath>

#include "core/SoundNames.h"
#include "engine/base/Format.h"
#include "scenes/story/Stagecraft.h"
#include "ui/widgets/SmartText.h"

namespace quorravel {
namespace {

constexpr const char* DEMON_SPEAK_START_KEY = "DEMON_SPEAK_START_KEY";

constexpr const char* FACE_FRAMES = "Story/demon_%02d.png";
constexpr const char* STUCK_SWORD_FRAMES = "Story/stage02/stick_sword_%02d.png";
// The pictures run from 0 to 6, and any higher index means that no swords are shown.
constexpr int LAST_STUCK_SWORD = 6;
constexpr const char* BARRIER_FRAMES = "Story/stage05/demon_barrier_%02d.png";
constexpr const char* HAND_FRAMES = "Story/stage07/demon_hand_%02d.png";
constexpr const char* ONE_STONE_FRAMES = "Story/stage06/demon_dead06_%02d.png";
constexpr const char* MANY_STONES_FRAMES = "Story/stage07/demon_dead07_%02d.png";

struct BubbleLayout {
    const char* image;
    /// How far the edge with the tail lies beside him.
    float tailX;
    float arrowY;
};
/// By `CutInDemon::Bubble`.
constexpr std::array<BubbleLayout, 3> BUBBLES{{{"Story/bg_talk_demon_ss.png", 0, 15},
                                               {"Story/bg_talk_demon_s.png", 60, 35},
                                               {"Story/bg_talk_demon_m.png", 160, 35}}};

// The rows are found by the number of the enum value, so their order must follow `Defeat`. `last`
// is the number of the last picture, not a count: 6 stands for seven pictures.
struct DefeatFrames {
    const char* pattern;
    int last;
};
/// By `CutInDemon::Defeat`.
constexpr std::array<DefeatFrames, 4> DEFEATS{{{"Story/stage01/demon_dead01_%02d.png", 6},
                                               {"Story/demon_dead00_%02d.png", 6},
                                               {"Story/stage03/demon_dead03_%02d.png", 3},
                                               {"Story/stage04/demon_dead04_%02d.png", 4}}};

// Without animation the wall becomes opaque at once and the action only makes it visible. With it,
// the number of rattles is rounded up from the time: one second gives 1 / 0.4 = 2.5, so 3.
Action raiseWall(Sprite* wall, bool animated, float seconds) {
    if (!animated) {
        wall->setOpacity(255);
        return targeted(wall, show());
    }
    return targeted(wall, spawn(fadeIn(seconds), rattle(10, 0.05f, static_cast<int>(std::ceil(seconds / 0.4f)))));
}

}  // namespace

void CutInDemon::setup(std::function<void()> onSpoken) {
    // Comes first because the height of the body decides where the door goes: for a body 100 high,
    // at -20 - 50 = -70.
    build(format(FACE_FRAMES, Face::Smug), DEMON_SPEAK_START_KEY, std::move(onSpoken));

    const auto addWall = [this](int zOrder, const char* image, float y) {
        auto* wall = addAt<Sprite>(zOrder, image);
        wall->setPositionY(y);
        // The walls exist from the start but are transparent until `raiseWall()` brings them in.
        wall->setOpacity(0);
        return wall;
    };
    door_ = addWall(1, "Story/stage01/demon_wall00.png", -20 - body_->height() / 2);
    backWall_ = addWall(-1, "Story/stage02/demon_wall01_back.png", -30);
    frontWall_ = addWall(1, "Story/stage02/demon_wall01_front.png", -30);
    // A child of the front wall, so the swords move and hide together with it.
    stuckSwords_ = frontWall_->add<Sprite>(format(STUCK_SWORD_FRAMES, 0));
    stuckSwords_->setPositionX(frontWall_->width() / 2);
    stuckSwords_->setVisible(false);
}

Action CutInDemon::speak(const std::string& line, Bubble bubble, bool autoAdvance, bool showArrow, Style style,
                         Direction direction) {
    const BubbleLayout& layout = BUBBLES[toInt(bubble)];
    openDialog(layout.image, line, style == Style::Shouting ? 26 : 22, 15);
    placeArrow({10, layout.arrowY}, showArrow);

    // The bubble is mirrored around him. A medium one has its lower right corner at x = 160 when
    // it reaches left, and its lower left corner at -160 when it reaches right. The tiny one is
    // centred on him either way.
    const bool toTheRight = direction == Direction::Right;
    const Vec2 corner = toTheRight ? Anchor::BottomLeft : Anchor::BottomRight;
    bubble_->setFlippedX(toTheRight);
    bubble_->placeAt(bubble == Bubble::Tiny ? Anchor::Bottom : corner,
                     {toTheRight ? -layout.tailX : layout.tailX, body_->height() - 90});

    switch (style) {
        case Style::Faltering:
            // Runs on the bubble apart from the typing, so the returned action can end although
            // the trembling has no end of its own.
            bubble_->runAction(repeatForever(tremble(2.5f, 0.05f, 1)));
            return startTyping(0.3f, autoAdvance);
        case Style::Shouting: bubble_->runAction(tremble(5, 0.05f, 4)); return startTyping(0.01f, autoAdvance);
        // `Plain` and `Airy` are typed alike.
        default: return startTyping(0.1f, autoAdvance);
    }
}

// A node at global order 5 puts the bubble at 6. The order is read once, so a later change to the
// node isn't followed.
void CutInDemon::setGlobalDialogLayer(const Node& node) {
    bubble_->setGlobalZOrder(node.getGlobalZOrder() + 1);
}

Action CutInDemon::idle(Face face) {
    pose(format(FACE_FRAMES, face));
    return onBody(fadeIn(0.2f));
}

Action CutInDemon::laugth() {
    // The two face pictures, smug and gloating, take turns as the laugh. The loop outlasts the
    // half second returned below, which only tells a script how long to wait.
    loopFrames(FACE_FRAMES, 1, 0.2f);
    return delay(0.5f);
}

Action CutInDemon::birth() {
    pose("Story/open_stage/demon_rebirth_00.png");
    // He may have been hidden before, as at the end of `invisible()`, and the pictures alone
    // wouldn't bring him back.
    body_->setVisible(true);
    return onBody(animate("Story/open_stage/demon_rebirth_%02d.png", 0, 7, 0.2f));
}

Action CutInDemon::shake(int times) {
    return onBody(rattle(5, 0.01f, times));
}

Action CutInDemon::spwanDoor(bool animated, float seconds) {
    stopBody();
    return raiseWall(door_, animated, seconds);
}

Action CutInDemon::spwanWall(bool animated, float seconds) {
    stopBody();
    return spawn(raiseWall(backWall_, animated, seconds), raiseWall(frontWall_, animated, seconds));
}

// The animated form plays on the body itself and leaves the sprite on the wall alone. The other
// form is finished when it returns, hence the empty action. Index 6 shows the last picture and 7
// hides the swords.
Action CutInDemon::stickSword(bool animated, int index) {
    if (animated) {
        pose(format(STUCK_SWORD_FRAMES, 0));
        return onBody(animate(STUCK_SWORD_FRAMES, 0, LAST_STUCK_SWORD, 0.2f));
    }
    stopBody();
    stuckSwords_->setVisible(index <= LAST_STUCK_SWORD);
    if (index <= LAST_STUCK_SWORD) stuckSwords_->setSpriteFrame(format(STUCK_SWORD_FRAMES, index));
    return {};
}

Action CutInDemon::invisible() {
    return sequence(playFrames(SOUND_SFX_STORY_DEMON_INVISIBLE, "Story/stage03/demon_invisible_%02d.png", 0, 5, 0.2f),
                    onBody(hide()));
}

Action CutInDemon::flyIdle(Direction direction, bool rise, bool animated) {
    const char* side = direction == Direction::Right ? "right" : direction == Direction::Left ? "left" : "front";
    // The pattern is formatted twice: the doubled percent sign survives the first pass, so left
    // gives "demon_float_left_%02d.png", ready for a picture number. Directions other than left
    // and right use the front view.
    const std::string pattern = format("Story/stage04/demon_float_%s_%%02d.png", side);
    if (rise || animated) {
        loopFrames(pattern, 2, 0.2f);
    } else {
        pose(format(pattern, 0));
    }
    // Rising moves the whole actor, so his bubble and walls go with him, and it always flaps,
    // whatever `animated` says.
    if (rise) return targeted(this, sequence(sound(SOUND_SFX_STORY_DEMON_FLY, 0.8f), moveBy(0.8f, {0, 40})));
    AudioManager::getInstance().playSfx(SOUND_SFX_STORY_DEMON_FLY);
    return onBody(show());
}

Action CutInDemon::barrier() {
    idle(Face::Gloating);
    // Made beforehand so that its duration can be given to the sound.
    const Action raising = animate(BARRIER_FRAMES, 0, 13, 0.2f);
    // The idling starts last, or its frames would show the finished barrier while it is still growing.
    return sequence(shake(12), sound(SOUND_SFX_STORY_DEMON_BARRIER, raising.getDuration()), onBody(raising),
                    call([this] { barrierIdle(); }), delay(0.4f), onBody(show()));
}

// Two loops run side by side: the bobbing takes 0.8 seconds a round, the glimmer of the last six
// barrier pictures 1.8, so they keep shifting against each other.
Action CutInDemon::barrierIdle() {
    stopBody();
    body_->runAction(repeatForever(sequence(moveBy(0.2f, {0, -10}), delay(0.2f), moveBy(0.2f, {0, 10}), delay(0.2f))));
    body_->runAction(repeatForever(sequence(delay(0.4f), animate(BARRIER_FRAMES, 8, 13, 0.2f), delay(0.2f))));
    return onBody(show());
}

Action CutInDemon::reflect() {
    pose("Story/stage05/demon_barrier_reflect.png");
    // `barrierIdle()` is called while the sequence is being built, so its loops start right away.
    // Its pictures wait 0.4 seconds before they change, just as long as the two delays that show
    // the reflection.
    return sequence(delay(0.2f), onBody(showFrame(format(BARRIER_FRAMES, 6))), delay(0.2f), barrierIdle());
}

void CutInDemon::prepareForUseMagic() {
    pose(format(HAND_FRAMES, 0));
}

Action CutInDemon::useMagic() {
    return castSpell(HAND_FRAMES);
}

Action CutInDemon::useMagicInBarrier() {
    // `castSpell()` stops the body as soon as it is called, so the idling in the barrier ends
    // before the preparing sound is heard.
    return sequence(sound(SOUND_SFX_STORY_PREPAIR_MAGIC), castSpell("Story/stage07/demon_barrier_hand_%02d.png"));
}

Action CutInDemon::castSpell(const char* pattern) {
    stopBody();
    return onBody(sequence(showFrame(format(pattern, 0)), wobble(4), sound(SOUND_SFX_STORY_USE_MAGIC),
                           showFrame(format(pattern, 1))));
}

// The two falling defeats spin and shrink away, while the others play their pictures and then
// fade. `Plain`, for example, shows seven pictures in 1.4 seconds and fades for 0.9.
Action CutInDemon::dead(bool animated, Defeat defeat) {
    const auto [pattern, last] = DEFEATS[toInt(defeat)];
    const bool falls = defeat == Defeat::WhileInvisible || defeat == Defeat::WhileFlying;
    if (animated && !falls) {
        return sequence(playFrames(SOUND_SFX_STORY_DEMON_DEAD, pattern, 0, last, 0.2f), onBody(fadeOut(0.9f)));
    }

    pose(format(pattern, 0));
    if (animated) {
        // An endless turn can't be part of the returned action, which would then never finish. At
        // 0.4 seconds a turn he spins five times during the two second fall.
        body_->runAction(repeatForever(rotateBy(0.4f, 360)));
        return onBody(spawn(sound(SOUND_SFX_STORY_DEMON_FALL, 2), animate(pattern, 0, last, 0.2f), scaleTo(2, 0.4f),
                            moveBy(2, {0, -50}), fadeOut(2)));
    }
    if (defeat == Defeat::WhileFlying) return targeted(this, moveBy(0.1f, {0, 50}));
    return falls ? onBody(show()) : sequence(onBody(show()), sound(SOUND_SFX_STORY_DEMON_HIT));
}

// Both halves share one run of pictures: 0 to 3 break the barrier, 4 to 7 finish him. The second
// half is meant to follow the first.
Action CutInDemon::barrierDead(bool firstHalf) {
    if (firstHalf) return playFrames(SOUND_SFX_STORY_DEMON_BARRIER_BREAK, ONE_STONE_FRAMES, 0, 3, 0.2f);
    return sequence(playFrames(SOUND_SFX_STORY_DEMON_DEAD, ONE_STONE_FRAMES, 4, 7, 0.2f), onBody(fadeOut(0.9f)));
}

Action CutInDemon::barrierBreakByManyStone() {
    return playFrames(SOUND_SFX_STORY_DEMON_BARRIER_BREAK, MANY_STONES_FRAMES, 0, 3, 0.1f);
}

Action CutInDemon::deadByManyStone() {
    // Starts with picture 3, the one on which `barrierBreakByManyStone()` ends, so there is no
    // jump between the two.
    return sequence(playFrames(SOUND_SFX_STORY_DEMON_DEAD, MANY_STONES_FRAMES, 3, 8, 0.2f), onBody(fadeOut(0.2f)));
}

Action CutInDemon::playFrames(const char* soundName, const char* pattern, int first, int last, float secondsPerFrame) {
    // Shows the first picture at the call, even if the returned action runs later.
    pose(format(pattern, first));
    return sequence(sound(soundName), onBody(animate(pattern, first, last, secondsPerFrame)));
}

}  // namespace quorravel
