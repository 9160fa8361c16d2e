#pragma once

#include "engine/scene/Node.h"

namespace quorravel {

class Shield;
class SmartButton;
class Sprite;

/// Asks the player for a review. A "no" turns it into a second page, which asks for a mail about what is wrong.
class ReviewRewardDialog : public Node {
public:
    void setup();
    void review();
    void cancel();
    void email();
    void btnEnable(bool enabled);
    void deleteSelf();

private:
    Sprite* background_ = nullptr;
    Shield* shield_ = nullptr;
    SmartButton* leftButton_ = nullptr;
    SmartButton* rightButton_ = nullptr;
    bool secondPage_ = false;
};

}  // namespace quorravel
