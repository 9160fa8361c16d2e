// The stories on the castle map: the demon lord, alone, thinks up the trick for the castle that has just appeared.
#include "scenes/StageSelectScene.h"

#include "core/GameManager.h"
#include "data/GameDataManager.h"
#include "engine/action/Actions.h"
#include "engine/widget/ScrollView.h"

namespace quorravel {
namespace {

using enum DemonLine::Pose;
using enum CutInDemon::Style;
using enum CutInDemon::Bubble;

/// The pauses after the rebirth and after the laugh that follows it.
struct Rebirth {
    // Both pauses are in seconds.
    float afterBirth;
    float afterLaugh;
};

struct Opening {
    /// None where he has survived the story before.
    std::optional<Rebirth> rebirth;
    // Empty where the castle has no story.
    std::vector<DemonLine> lines;
};

// Looks up the story for one castle, counted from 0. The index is not checked, so `stage` must be
// below STAGE_COUNT; stageReadyAnimation() turns off before this point once all castles are
// cleared.
Opening openingOf(int stage) {
    constexpr DemonLine plain{}, smug{Smug}, gloating{Gloating}, idea{Inspired};
    constexpr DemonLine laugh{Laughing, Shouting}, bigLaugh{Laughing, Shouting, Medium}, shout{Unchanged, Shouting};
    const std::array<Opening, STAGE_COUNT> openings{{
        {Rebirth{0.2f, 0.8f}, {plain, plain, plain, idea, laugh, gloating, laugh}},
        {Rebirth{0.2f, 0.7f}, {plain, plain, plain, plain, idea, plain, laugh, smug, laugh}},
        {Rebirth{0.2f, 0.8f}, {plain, plain, plain, {Inspired, Shouting, Medium}, gloating, bigLaugh, idea, laugh}},
        {Rebirth{0.4f, 0.5f}, {idea, smug, idea, smug, idea, bigLaugh, shout}},
        {Rebirth{0.2f, 0.5f}, {plain, idea, smug, plain, idea, laugh, shout}},
        {std::nullopt, {{Laughing}, smug, plain, smug, plain, idea, laugh}},
        {std::nullopt, {smug, plain, plain, gloating, smug, idea, laugh, laugh}},
        {},
    }};
    return openings[stage];
}

}  // namespace

void StageSelectScene::stageAnimation() {
    const Opening opening = openingOf(nextStage_);
    StoryScript script;
    // Castles 0 to 4 open with a rebirth and castles 5 and 6 with a look up the map. Castle 7 has
    // neither, which leaves just the closing step.
    if (opening.rebirth) {
        script = rebirth(opening.rebirth->afterBirth, opening.rebirth->afterLaugh);
    } else if (!opening.lines.empty()) {
        script = {act([this] { return lookUpTheMap(); })};
    }
    for (const DemonLine& line : opening.lines) script.push_back(demonSays(line));
    // The closing step is added even to an empty story, for it alone sends the hero on his way,
    // and he in turn opens the map to touches.
    script.push_back(instantly([this] {
        // Runs on the vision itself, so the hero appears while it is still fading.
        vision_->runAction(sequence(fadeOut(1), hide()));
        heroReadyAnimation();
        GameManager::getInstance().stageOpeningAnimationWatched(nextStage_);
    }));
    play(std::move(script), GameDataManager::getInstance().getStageOpeningStoryText(nextStage_));
}

StoryScript StageSelectScene::rebirth(float afterBirth, float afterLaugh) {
    // The vision is shown first, because the demon lord is its child and would be reborn unseen.
    return {
        act([this] { return targeted(vision_, sequence(show(), delay(0.7f))); }),
        act([this, afterBirth] { return sequence(demon().birth(), delay(afterBirth)); }),
        act([this, afterLaugh] { return sequence(demon().laugth(), delay(afterLaugh)); }),
        act([this] { return sequence(demon().idle(CutInDemon::Face::Smug), delay(1)); }),
    };
}

Action StageSelectScene::lookUpTheMap() {
    // 0 is the top of the map and 100 the bottom. With eight castles, castle 5 gives (1 - 6 / 8) *
    // 100 = 25, a quarter of the way down.
    map_->scrollToPercentVertical((1 - static_cast<float>(nextStage_ + 1) / STAGE_COUNT) * 100, 0.2f, true);
    // init() hid him, and this way in has no birth() to bring him on. The vision is still hidden,
    // so he does not show yet.
    demon().textureVisibleEnabled(true);
    // The wait of 0.45 s outlasts the scroll of 0.2 s, so the map comes to rest before the vision
    // covers it.
    return targeted(vision_, sequence(delay(0.45f), show(), delay(0.5f)));
}

}  // namespace quorravel
