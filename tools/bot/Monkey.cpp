/*
 * Plays at random by way of a queue: a trick rolls its dice when it is drawn and appends small
 * actions to plan_, and each step() carries out one of them. Points are mostly chosen at planning
 * time, so the screen may have changed by the time a touch lands. The seed decides the whole
 * sequence of rolls, so adding, dropping or moving a roll changes what follows for the same seed.
 */
#include "bot/Monkey.h"

#include "engine/base/Calendar.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widget.h"
#include "host/phone/StandInPhone.h"

namespace quorravel {

namespace {

constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;

Rect screen() {
    return {{}, director().getView().getVisibleSize()};
}

}  // namespace

Monkey::Monkey(HeadlessGame& game, std::uint32_t seed) : game_(game), dice_(seed) {
    const std::pair<void (Monkey::*)(), int> shares[] = {
        {&Monkey::tapBlindly, 4},    {&Monkey::tapAWidget, 12},  {&Monkey::tapTwice, 3},     {&Monkey::tapTwoAtOnce, 3},
        {&Monkey::drumOnWidgets, 1}, {&Monkey::throwSwords, 10}, {&Monkey::dragAnywhere, 3}, {&Monkey::holdOrLetGo, 2},
        {&Monkey::wait, 6},          {&Monkey::goAway, 1},       {&Monkey::moveClock, 1},    {&Monkey::changeAds, 1}};
    // At least one entry goes in here, so tricks_ cannot end up empty even if each factor below
    // comes out as 0. The other shares add up to 47 and the factors average 2, which makes about
    // 94 entries: with 100 here, the monkey copies the keeper about half the time.
    tricks_.assign(dice_.pick(std::array{1, 30, 100, 300}), &Monkey::copyTheKeeper);
    for (const auto& [trick, share] : shares) {
        tricks_.insert(tricks_.end(), share * dice_.pick(std::array{0, 1, 1, 2, 6}), trick);
    }
}

// Draws until a trick has planned something, since changeAds acts at once and leaves the plan
// empty.
void Monkey::step() {
    while (plan_.empty()) (this->*dice_.pick(tricks_))();
    // The action is taken off after it has run, so an action must not clear the plan itself.
    plan_.front()();
    plan_.pop_front();
}

// The dropped plan may have held the return from the background or the end of a touch, so both are
// made up for here.
void Monkey::leave() {
    plan_.clear();
    held_.reset();
    game_.foreground();
    game_.engine().perform([] { director().cancelTouches(); });
}

void Monkey::tapBlindly() {
    planTap(anywhere());
}

void Monkey::tapAWidget() {
    planTap(onAWidget());
    planFrames(dice_.below(30));
}

void Monkey::tapTwice() {
    const Vec2 point = onAWidget();
    planTap(point);
    // Half the time the first factor is 0 and the second tap follows with no frames planned in
    // between; otherwise the gap is 0 to 19.
    planFrames(dice_.below(2) * dice_.below(20));
    planTap(point);
}

void Monkey::tapTwoAtOnce() {
    const std::array points{onAWidget(), onAWidget()};
    const bool inOneFrame = dice_.oneIn(2);
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        plan_.emplace_back([=, this] {
            director().handleTouch(phase, 0, points[0]);
            if (inOneFrame) director().handleTouch(phase, 1, points[1]);
            game_.frames();
        });
        // Kept apart, the order is finger 0 down, finger 1 down, finger 0 up, finger 1 up, so the
        // touches still overlap.
        if (!inOneFrame) planTouch(phase, points[1], 1);
    }
}

// A whole tap in every frame, as a slow machine delivers those that queued up.
void Monkey::drumOnWidgets() {
    // The point is picked when the action runs, so the drumming follows the widgets that earlier
    // taps brought up.
    plan_.insert(plan_.end(), dice_.between(2, 20), [this] {
        const Vec2 point = onAWidget();
        director().handleTouch(TouchPhase::Began, 0, point);
        game_.touch(TouchPhase::Ended, point);
    });
}

void Monkey::throwSwords() {
    const Vec2 from = screen().center();
    planDrag(from, from + dice_.pointIn({{-300, -100}, {600, 200}}));
    planFrames(dice_.below(60));
}

void Monkey::dragAnywhere() {
    const Vec2 from = dice_.oneIn(2) ? anywhere() : onAWidget();
    // A mouse goes on dragging outside its window.
    planDrag(from, dice_.pointIn({{-100, -100}, screen().size + Size{200, 200}}));
}

void Monkey::holdOrLetGo() {
    // The held finger has index 2, while the other tricks use 0 and 1, so they can go on
    // meanwhile.
    if (held_) return planTouch(TouchPhase::Ended, *std::exchange(held_, std::nullopt), FINGERS - 1);
    held_ = dice_.oneIn(3) ? anywhere() : onAWidget();
    planTouch(TouchPhase::Began, *held_, FINGERS - 1);
    // Far enough to be an aim, and near enough to stay on a button.
    if (dice_.oneIn(2)) planTouch(TouchPhase::Moved, *held_ += Vec2{16, 0}, FINGERS - 1);
}

// Without a little sense a monkey would hardly ever see a boss, or the far end of the tutorial.
void Monkey::copyTheKeeper() {
    if (const auto point = keeper_.nextTap()) {
        planTap(*point);
        planFrames(dice_.below(30));
    } else {
        throwSwords();
    }
}

void Monkey::wait() {
    planFrames(dice_.between(1, dice_.pick(std::array{5, 20, 90})));
}

void Monkey::goAway() {
    plan_.emplace_back([this] { game_.background(); });
    if (dice_.oneIn(2)) moveClock();
    if (dice_.oneIn(4)) tapBlindly();
    // Planned last, so the clock change and the tap above reach the game while it is in the
    // background.
    plan_.emplace_back([this] { game_.foreground(); });
}

void Monkey::moveClock() {
    const int distance = dice_.below(dice_.pick(std::array{60, HOUR, 3 * HOUR, 2 * DAY, 2 * DAY, 40 * DAY}));
    plan_.emplace_back([this, seconds = dice_.oneIn(3) ? -distance : distance] {
        calendar().advance(seconds);
        game_.frames();
    });
}

void Monkey::changeAds() {
    using enum AdOutcome;
    game_.phone().setAdOutcome(dice_.pick(std::array{Reward, Reward, Close, Fail, None}));
}

void Monkey::planTouch(TouchPhase phase, Vec2 point, int finger) {
    plan_.emplace_back([=, this] { game_.touch(phase, point, finger); });
}

void Monkey::planTap(Vec2 point) {
    planTouch(TouchPhase::Began, point);
    planTouch(dice_.oneIn(30) ? TouchPhase::Cancelled : TouchPhase::Ended, point);
}

void Monkey::planDrag(Vec2 from, Vec2 to) {
    planTouch(TouchPhase::Began, from);
    const int moves = dice_.between(1, 6);
    for (int move = 1; move <= moves; ++move) {
        // With three moves the finger is seen at a third, at two thirds and at the end itself, so
        // it lifts where it last moved.
        planTouch(TouchPhase::Moved, from + (to - from) * static_cast<float>(move) / static_cast<float>(moves));
    }
    planTouch(TouchPhase::Ended, to);
}

void Monkey::planFrames(int count) {
    plan_.insert(plan_.end(), count, [this] { game_.frames(); });
}

Vec2 Monkey::anywhere() {
    return dice_.pointIn(screen());
}

Vec2 Monkey::onAWidget() {
    std::vector<Widget*> widgets = game_.findAll<Widget>();
    std::erase_if(widgets, [](const Widget* widget) { return !widget->isTouchable(); });
    if (widgets.empty()) return anywhere();

    const Widget* widget = dice_.pick(widgets);
    // In seven of eight calls, up to 12 more picks look for a widget that a tap would reach. If
    // none turns up, the last pick is used, covered or not.
    for (int tries = dice_.oneIn(8) ? 0 : 12; tries > 0 && !game_.canTap(widget); --tries) widget = dice_.pick(widgets);
    const Rect box = widget->getWorldBox();
    const Vec2 point = dice_.oneIn(2) ? box.center() : dice_.pointIn(box);
    // A widget may reach beyond the screen, and a finger cannot.
    return screen().contains(point) ? point : anywhere();
}

}  // namespace quorravel
