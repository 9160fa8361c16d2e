#pragma once

#include "core/GameConstant.h"
#include "scenes/story/StoryActor.h"

namespace quorravel {

/// The demon lord of the stories, with all his tricks and all his ways of losing.
class CutInDemon : public StoryActor {
public:
    /// The tiny one has no tail: it is for a voice from nowhere.
    enum class Bubble { Tiny, Small, Medium };
    enum class Style { Plain, Faltering, Shouting, Airy };
    enum class Face { Smug, Gloating };
    /// How he is beaten. The last two end in a spinning fall.
    enum class Defeat { BehindDoor, Plain, WhileInvisible, WhileFlying };

    void setup(std::function<void()> onSpoken);

    /// Types a line. The bubble reaches out to the left of him unless the direction is right.
    Action speak(const std::string& line, Bubble bubble, bool autoAdvance, bool showArrow, Style style,
                 Direction direction);
    void setDialogPosition(Vec2 position) { bubble_->setPosition(position); }
    /// Draws the bubble above this node, wherever that is in the scene.
    void setGlobalDialogLayer(const Node& node);
    Sprite* getTexture() const { return body_; }
    void textureVisibleEnabled(bool visible) { body_->setVisible(visible); }

    Action idle(Face face);
    Action laugth();
    Action birth();
    Action shake(int times);

    // His tricks.

    Action spwanDoor(bool animated, float seconds);
    Action spwanWall(bool animated, float seconds);
    /// Shows the swords in the wall as they are at `index`, none past the last; or, animated, plays all on the body.
    Action stickSword(bool animated, int index);
    Action invisible();
    Action flyIdle(Direction direction, bool rise, bool animated);
    Action barrier();
    Action barrierIdle();
    Action reflect();
    void prepareForUseMagic();
    Action useMagic();
    Action useMagicInBarrier();

    // His defeats.

    /// The blow, or animated the end that follows it.
    Action dead(bool animated, Defeat defeat);
    /// The barrier's breaking, or the end that follows it.
    Action barrierDead(bool firstHalf);
    Action barrierBreakByManyStone();
    Action deadByManyStone();

private:
    Action castSpell(const char* pattern);
    Action playFrames(const char* soundName, const char* pattern, int first, int last, float secondsPerFrame);

    Sprite* door_ = nullptr;
    Sprite* backWall_ = nullptr;
    Sprite* frontWall_ = nullptr;
    Sprite* stuckSwords_ = nullptr;
};

}  // namespace quorravel
