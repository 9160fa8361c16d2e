#pragma once

#include <string>
#include <vector>

#include "core/GameConstant.h"
#include "engine/scene/Node.h"
#include "tutorial/SpeakBubble.h"

namespace quorravel {

class BlockButton;
class BoardManager;
class PointingArrow;
class TutorialFinger;

/// A part of the screen that the player is sent to.
struct TutorialArea {
    Rect box;
    Vec2 fingerPosition;
};

/// The tutorial's pieces, which lie over everything on the stage, and the verbs in which its script is written.
/// Each verb returns the overlay, so that a step reads as one sentence.
class TutorialOverlay : public Node {
public:
    void setup(BoardManager* board, std::vector<std::string> lines);

    const BlockButton& blocker() const { return *blocker_; }
    BoardManager& board() const { return *board_; }

    // When the next step may come.

    TutorialOverlay& enable();
    TutorialOverlay& enableAfter(float seconds);
    TutorialOverlay& goOnAfter(float seconds);
    /// The party walks on by one round.
    TutorialOverlay& walkThenGoOn(float seconds);
    TutorialOverlay& countRound();

    // The next line. The next step is enabled `pauseSeconds` after it has been typed.

    /// In the shade, if there is one.
    TutorialOverlay& heroSays(float pauseSeconds = 0.1f);
    TutorialOverlay& heroSaysOverShade(float pauseSeconds = 0.1f);
    TutorialOverlay& guideSays();
    /// Keeps the bubble under the board's top row, which on a tall screen lies where the guide speaks.
    TutorialOverlay& clearTopRow();
    TutorialOverlay& liftBubble();
    TutorialOverlay& hideBubble();

    // What may be touched, and whether the rest is dark.

    /// Taps anywhere go to the tutorial.
    TutorialOverlay& blockAll();
    /// The same, with one spot lit.
    TutorialOverlay& spotlight(Rect box, float afterSeconds = 0);
    /// Touches there reach the game.
    TutorialOverlay& open(Rect box);
    TutorialOverlay& openScreen();
    TutorialOverlay& openThrowBand();
    TutorialOverlay& shade();
    TutorialOverlay& unshade();

    // Pointing.

    TutorialOverlay& arrowUpAt(Vec2 tip, float afterSeconds = 0);
    TutorialOverlay& arrowDownAt(Vec2 tip);
    TutorialOverlay& hideArrow();
    /// Lights a cell of the board's top row and points at it.
    TutorialOverlay& pointAtCell(int column, float side);
    /// Opens the area alone, and has the hand tap on it.
    TutorialOverlay& offer(const TutorialArea& area);
    TutorialOverlay& tapAt(Vec2 position);
    TutorialOverlay& demonstrateDrag();
    TutorialOverlay& hideFinger();

private:
    TutorialOverlay& say(SpeakBubble::Face face, bool overShade, float pauseSeconds);
    TutorialOverlay& bobArrow(Vec2 tip, bool down, float afterSeconds);
    TutorialOverlay& runOnBlocker(Action action);

    BoardManager* board_ = nullptr;
    BlockButton* blocker_ = nullptr;
    SpeakBubble* bubble_ = nullptr;
    TutorialFinger* finger_ = nullptr;
    PointingArrow* aimingGuide_ = nullptr;
    Sprite* arrow_ = nullptr;
    std::vector<std::string> lines_;
    std::size_t linesSaid_ = 0;
};

/// A box by its middle.
constexpr Rect boxAround(Vec2 center, Size size) {
    return {center - size.center(), size};
}

}  // namespace quorravel
