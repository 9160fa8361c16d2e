#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/ButtonGroup.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

/// The number is that of the items.
enum class GatChaType { One = 1, Ten = 10 };

/// Turns diamonds into items: a box drops and bursts, and the items fly out of it one after another. They are paid for
/// and handed over before any of that is shown.
class GatChaMenu : public Node {
public:
    /// The shop's panel shrinks away while the gacha is open.
    void setup(Node* shopPanel, Callback onClosed);

    /// Does nothing without the diamonds for it.
    void startGatCha(GatChaType type);
    void showRateList(Widget* sender);
    void returnToMenu();
    void controlBtn(bool enabled) { buttons_.setTouchEnabled(enabled); }

private:
    void addPriceLine(GatChaType type, int textIndex, Vec2 anchor, float y);
    SmartButton* addDrawButton(GatChaType type, const char* stem, float side);
    void diamondCheck();
    static int getItem();
    /// Returns the action that flies the item from the box to its place and uncovers it.
    Action addDrawnItem(int id, Vec2 place, const Node* box);
    void getItemDialog(GatChaType type, int item);

    Weak<Node> shopPanel_;
    Callback onClosed_;
    Sprite* frame_ = nullptr;
    SmartText* title_ = nullptr;
    Sprite* tradeBackground_ = nullptr;
    SmartButton* oneDraw_ = nullptr;
    SmartButton* tenDraws_ = nullptr;
    ButtonGroup buttons_;
    bool drawing_ = false;
};

}  // namespace quorravel
