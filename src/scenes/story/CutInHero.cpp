/*
 * Animates the hero of the stories: he talks, walks, throws, and handles the holy stone and the
 * bag of stones. As with the demon, a call usually sets a pose at once and returns an `Action`
 * that the caller must run for the rest. The stone's glow is a separate sprite on his body, and
 * the methods that change it first stop whatever it was doing. The bag is a chain:
 * `placeBallBag()` creates it, `openTheBag()` lays out the stones, and `throwBall()` uses them up
 * one at a time.
 */
#include "scenes/story/CutInHero.h"

#include <array>
#include <cmath>

#include "core/SoundNames.h"
#include "engine/base/Format.h"
#include "scenes/story/Stagecraft.h"

namespace quorravel {
namespace {

constexpr const char* HERO_SPEAK_START_KEY = "HERO_SPEAK_START_KEY";

/// By `CutInHero::Bubble`.
constexpr std::array BUBBLE_IMAGES{"Story/bg_talk_hero_s.png", "Story/bg_talk_hero_m.png",
                                   "Story/stage04/bg_talk_hero_left.png"};
/// By `Direction`.
constexpr std::array SIDES{"back", "front", "left", "right"};

constexpr const char* WIN_FRAMES = "Story/hero_win_%02d.png";
constexpr const char* HOLDING_FRAMES = "Story/stage06/have_holystone_%02d.png";
constexpr const char* LIGHT_FRAMES = "Story/stage06/holystone_light_%02d.png";
constexpr const char* BAG_FRAMES = "Story/stage07/stone_bag_%02d.png";

std::string standingImage(Direction direction) {
    // `SIDES` is indexed by the enum value, so a new or moved direction needs its name at the same
    // place in that list.
    return format("Story/hero_%s.png", SIDES[toInt(direction)]);
}

// The longer axis wins, and a tie counts as vertical: (-5, 2) gives left, (3, -3) gives down. No
// movement at all gives up.
Direction directionOf(Vec2 way) {
    if (std::abs(way.x) > std::abs(way.y)) return way.x < 0 ? Direction::Left : Direction::Right;
    return way.y < 0 ? Direction::Down : Direction::Up;
}

Action holdUpStone(float secondsPerFrame) {
    auto frames = frameNames(HOLDING_FRAMES, 0, 3);
    // Repeats the first picture at the end, so he lowers the stone again: 0, 1, 2, 3, 0.
    frames.push_back(frames.front());
    return animate(frames, secondsPerFrame);
}

}  // namespace

void CutInHero::setup(std::function<void()> onSpoken) {
    build(standingImage(Direction::Up), HERO_SPEAK_START_KEY, std::move(onSpoken));
    // A child of the body, so it keeps its place on the stone when he moves.
    light_ = body_->add<Sprite>(format(LIGHT_FRAMES, 0));
    light_->setPosition({56, 81});
    light_->setVisible(false);
}

Action CutInHero::speak(const std::string& line, Bubble bubble, bool autoAdvance, Direction direction) {
    // Every direction other than right puts the bubble on the left.
    const bool toTheRight = direction == Direction::Right;
    const float outwards = toTheRight ? 1 : -1;
    openDialog(BUBBLE_IMAGES[toInt(bubble)], line, 22, bubble == Bubble::Side ? 30 : 15);
    if (bubble == Bubble::Side) {
        bubble_->setFlippedX(toTheRight);
        // The side bubble touches the edge of the body: with a body 80 wide, its near edge is at
        // 40 or -40. The two kinds are flipped the opposite way round, since their pictures face
        // different sides.
        bubble_->placeAt(toTheRight ? Anchor::Left : Anchor::Right, {outwards * body_->width() / 2, 0});
        placeArrow({toTheRight ? 30 : 24, 15}, autoAdvance);
    } else {
        bubble_->setFlippedX(!toTheRight);
        bubble_->placeAt(toTheRight ? Anchor::BottomLeft : Anchor::BottomRight, {outwards * -60, body_->height() - 50});
        placeArrow({10, 35}, autoAdvance);
    }
    return startTyping(0.1f, autoAdvance);
}

Action CutInHero::idle(Direction direction) {
    pose(standingImage(direction));
    return onBody(show());
}

Action CutInHero::walkTo(Vec2 point, float seconds) {
    // Taken from where he stands at the call, so the walk should be run before anything else moves
    // him.
    const Direction direction = directionOf(point - getPosition());
    loopFrames(format("Story/hero_%s_%%02d.png", SIDES[toInt(direction)]), 2, 0.1f);
    // The walking pictures loop without end, and `idle()` is what stops them on arrival. Its own
    // action is dropped here, as the pose is all that is needed.
    return targeted(this, sequence(sound(SOUND_SFX_STAGE_SELECT_WALK[0], seconds), moveTo(seconds, point),
                                   call([this, direction] { idle(direction); })));
}

float CutInHero::throwWeapon(bool withSound) {
    const Action swing = animate("Story/quorravel_%02d.png", 0, 2, 0.05f);
    pose("Story/quorravel_00.png");
    const Action recover = sequence(delay(0.15f), showFrame(standingImage(Direction::Up)));
    if (withSound) body_->runAction(sequence(sound(SOUND_SFX_WEAPON_THROW), swing, recover));
    // Covers the swing alone, three pictures of 0.05 seconds or 0.15 in all, without the return to
    // the standing pose.
    return swing.getDuration();
}

Action CutInHero::win() {
    return cheer(7, 0.1f);
}

Action CutInHero::lose() {
    return cheer(1, 0.2f);
}

Action CutInHero::cheer(int lastFrame, float secondsPerFrame) {
    const Action frames = animate(WIN_FRAMES, 0, lastFrame, secondsPerFrame);
    pose(format(WIN_FRAMES, 0));
    body_->runAction(frames);
    return onBody(frames);
}

Action CutInHero::showBall() {
    pose(format(HOLDING_FRAMES, 0));
    return onBody(sequence(animate(WIN_FRAMES, 0, 1, 0.1f), sound(SOUND_SFX_STORY_SHOW_HOLY_BALL), holdUpStone(0.1f)));
}

Action CutInHero::shiningBall(bool full) {
    if (full) return kindleLight(8);
    light_->stopAllActions();
    // Goes on flickering between the last two pictures until another method stops the light, so it
    // follows naturally on the full kindling, which ends on picture 8.
    light_->runAction(repeatForever(animate(LIGHT_FRAMES, 7, 8, 0.2f)));
    return targeted(light_, show());
}

Action CutInHero::shineBallAtStage7() {
    // Stops at a faint glow, the same picture from which `stopShineBallByDemon()` starts.
    return kindleLight(2);
}

// Stopping the light first keeps an earlier flicker from changing the pictures during the
// kindling. Up to picture 8 this takes 1.8 seconds, up to picture 2 only 0.6.
Action CutInHero::kindleLight(int lastFrame) {
    light_->stopAllActions();
    return targeted(light_,
                    sequence(show(), sound(SOUND_SFX_STORY_HOLY_LIGHT), animate(LIGHT_FRAMES, 0, lastFrame, 0.2f)));
}

Action CutInHero::stopShineBallByDemon() {
    light_->stopAllActions();
    light_->setSpriteFrame(format(LIGHT_FRAMES, 2));
    const Action lit = sequence(targeted(light_, show()), onBody(showFrame(format(HOLDING_FRAMES, 0))), delay(0.1f));
    const Action dark =
        sequence(targeted(light_, hide()), onBody(showFrame("Story/stage07/have_holystone_dark.png")), delay(0.1f));
    // The stone blinks three times, lights up once more, shrinks through pictures 2, 1 and 0, and
    // goes dark. Ending on `dark` leaves the light hidden and the hero holding the dark stone.
    return sequence(repeat(sequence(lit, dark), 3), lit, targeted(light_, animate(LIGHT_FRAMES, 2, 0, 0.2f)), dark);
}

Action CutInHero::stopBallShining() {
    light_->stopAllActions();
    return targeted(light_,
                    sequence(sound(SOUND_SFX_STORY_CLOSE_HOLY_BALL), animate(LIGHT_FRAMES, 8, 0, 0.2f), hide()));
}

Action CutInHero::dropBall() {
    pose("Story/stage07/hero_dead_no_weapon.png");
    // Added to his parent, not to him, so the stone stays where it falls when he moves, and one
    // order higher so that it is drawn over him.
    auto* stone = getParent()->addAt<Sprite>(getLocalZOrder() + 1, "Story/stage07/holystone_drop_00.png");
    stone->setPosition(getPosition() + Vec2{30, 0});
    return targeted(stone, animate("Story/stage07/holystone_drop_%02d.png", 0, 6, 0.2f));
}

Action CutInHero::placeBallBag() {
    stopBody();
    bag_ = add<Sprite>(format(BAG_FRAMES, 0));
    // To the left of him, 20 above his lower edge: for a body of 80 by 100, at (-50, -30).
    bag_->setPosition({-body_->width() / 2 - 10, 20 - body_->height() / 2});
    // Hidden until its turn in the sequence, because the sprite already exists when this method
    // returns.
    bag_->setVisible(false);
    return sequence(onBody(showFrame(standingImage(Direction::Left))), delay(0.2f),
                    targeted(bag_, sequence(show(), animate(BAG_FRAMES, 0, 1, 0.2f))), sound(SOUND_SFX_STORY_DROP_BAG),
                    delay(0.1f), onBody(showFrame(standingImage(Direction::Up))), delay(0.1f));
}

Action CutInHero::openTheBag() {
    // Without a bag there is nothing to open, and the short delay still gives the script an action
    // to run.
    if (!bag_) return delay(0.1f);
    stopBody();
    std::vector<Action> steps{onBody(showFrame(standingImage(Direction::Left))), delay(0.3f),
                              targeted(bag_, showFrame(format(BAG_FRAMES, 2))), delay(0.1f)};
    for (const Vec2 offset : {Vec2{0, 40}, Vec2{-60, -10}, Vec2{-60, 40}}) {
        auto* stone = add<Sprite>("Story/stage07/holystone_put.png");
        stone->setPosition(bag_->getPosition() + offset);
        stone->setVisible(false);
        // The stones are in the list as soon as the method is called, though each is shown only at
        // its turn. `throwBall()` takes them from the back, so the last one laid out goes first.
        stones_.push_back(stone);
        steps.push_back(sequence(targeted(stone, show()), sound(SOUND_SFX_STORY_BALL), delay(0.2f)));
    }
    steps.push_back(onBody(holdUpStone(0.2f)));
    return sequence(std::move(steps));
}

float CutInHero::throwBall() {
    // With no stone left he doesn't swing, and 0 tells the caller that there is no throw to wait
    // for. One opened bag is enough for three throws.
    if (stones_.empty()) return 0;
    // The sprite has to be removed before its pointer is dropped from the list.
    stones_.back()->removeFromParent();
    stones_.pop_back();
    return throwWeapon(true);
}

}  // namespace quorravel
