#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameConstant.h"
#include "engine/scene/Node.h"
#include "ui/widgets/ButtonGroup.h"

namespace quorravel {

class DigitLabel;
class SmartButton;
class SmartText;
class Sprite;

/// What the game-over and the stage-clear screens share: a sheet whose rows appear one after another, each number
/// counting up by one a frame, and whose buttons work once the last row is there. A tap shows everything at once.
///
/// The whole sheet is laid out first, hidden, so a tap at any moment has only to show what is left.
class ResultSheet : public Node {
public:
    /// The coin video has paid: its button goes, and the coins pulse.
    void updateStageCoin();
    void watchVideoFail() { btnControl(true); }
    void btnControl(bool enabled) { buttons_.setTouchEnabled(enabled); }
    void showLeaderBoard();
    void share();
    /// Watches for the player's rank.
    void update(float seconds) override;

protected:
    static constexpr float FADE_SECONDS = 0.2f;

    struct Piece {
        Piece(Node* node, float fadeSeconds = FADE_SECONDS) : node(node), fadeSeconds(fadeSeconds) {}
        Node* node;
        float fadeSeconds;
    };
    struct Step {
        std::vector<Piece> pieces;
        /// Before its count, or the next step, starts.
        float seconds = FADE_SECONDS;
        DigitLabel* counter = nullptr;
        std::int64_t value = 0;
        /// What the counter shows while it fades in.
        const char* zero = "00";
    };

    ResultSheet(const char* countingKey, CurrentGameMode rankMode) : countingKey_(countingKey), rankMode_(rankMode) {}

    // Laying out on the frame. Each call adds its steps.

    void addStep(Step step);
    /// The digits are laid out at the width of their final value.
    DigitLabel* addCounter(std::int64_t value, Vec2 anchor, Vec2 position);
    void addRank(Vec2 position);
    /// Monsters, swords, partners, time and coins, from `top` down. `withFirstRow` appears with the monsters.
    void addTotals(Vec2 top, std::vector<Piece> withFirstRow = {});
    /// The button's balloon starts `balloonOffset` left of its middle.
    void addVideoButton(Vec2 position, float balloonOffset, bool offered, std::function<void()> onClick);
    void addShareButton(Vec2 anchor);
    /// The last step.
    void addWayOut(std::vector<Piece> buttons);

    /// The buttons stay off until the result is in.
    void requestVideo(VideoType purpose);

    /// From now on the first tap finishes the sheet.
    void allowSkipping();
    /// Starts the sequence, unless a tap has already run through it.
    void startSequence();
    virtual void onSequenceStarted() {}
    virtual void onSequenceFinished() {}

    Sprite* frame_ = nullptr;
    SmartText* stageCoin_ = nullptr;
    ButtonGroup buttons_;

private:
    void uiAnimation();
    void countingAnimation();
    void nextStep();
    void skip();
    void finish();

    const char* countingKey_;
    CurrentGameMode rankMode_;
    DigitLabel* rank_ = nullptr;
    SmartButton* videoButton_ = nullptr;
    std::vector<Step> steps_;
    std::size_t step_ = 0;
    std::int64_t counted_ = 0;
    bool started_ = false;
};

}  // namespace quorravel
