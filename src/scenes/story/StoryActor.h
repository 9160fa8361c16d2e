#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"

namespace quorravel {

class SmartText;

/// What the two actors of the stories share: a body, and a speech bubble whose text is typed letter by letter.
///
/// An actor's operations change it at once and return an action with whatever takes time. Any node may run that action.
class StoryActor : public Node {
public:
    /// Completes the line that is being typed.
    void tapToFinish();
    void closeDialog();

protected:
    /// `onSpoken` is called when a line that waits for a tap is complete.
    void build(const std::string& bodyImage, const char* speakKey, std::function<void()> onSpoken);
    /// Shows the bubble with this picture and an untyped line, whose corner lies `textX` from the bubble's left edge.
    void openDialog(const std::string& bubbleImage, const std::string& line, float fontSize, float textX);
    /// Puts the "go on" arrow `inset.x` from the bubble's right edge and `inset.y` above its bottom.
    void placeArrow(Vec2 inset, bool wanted);
    /// Starts typing, and returns a wait as long as that takes.
    Action startTyping(float letterSeconds, bool autoAdvance);

    /// Stops whatever the body is doing and gives it this picture.
    void pose(const std::string& image);
    void stopBody();
    /// Stops the body and has it loop the frames from 0 to `last`.
    void loopFrames(std::string_view pattern, int last, float secondsPerFrame);
    Action onBody(Action action) const;

    Sprite* body_ = nullptr;
    Sprite* bubble_ = nullptr;
    SmartText* text_ = nullptr;

private:
    void speaking(bool autoAdvance);
    Node* nextUntypedLetter() const;

    Sprite* arrow_ = nullptr;
    std::function<void()> onSpoken_;
    const char* speakKey_ = nullptr;
    bool speaking_ = false;
};

}  // namespace quorravel
