#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

/// A row of the shop list, placed by its middle. The video's row counts down to its next reward.
class ShopSlot : public Node {
public:
    /// Also the row's number in its text table.
    enum class Kind { Gacha, VideoDiamonds };

    void setup(Kind kind);
    SmartButton* getButton() const { return button_; }
    void setButtonCallBack(Callback callback) { button_->addClickEventListener(std::move(callback)); }
    void update(float seconds) override;

private:
    SmartText* note_ = nullptr;
    SmartButton* button_ = nullptr;
    Node* badge_ = nullptr;
};

}  // namespace quorravel
