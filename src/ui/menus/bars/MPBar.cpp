/*
 * Shows the current and the maximum MP as two texts on one frame. setup fills them from
 * SkillManager once; later changes have to be passed in through updateMP.
 */
#include "ui/menus/bars/MPBar.h"

#include "progression/SkillManager.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

void MPBar::setup() {
    frame_ = add<Sprite>("UI/frame_mp.png");
    setContentSize(frame_->getContentSize());
    maximum_ = addText(frame_, {}, 22, Anchor::Right, {width() - 10, height() / 2});
    current_ = addText(frame_, {}, 22, Anchor::Right, {width() / 2 + 10, height() / 2});
    const SkillManager& skills = SkillManager::getInstance();
    updateMP(skills.getMp(), skills.getMaxMp());
}

// The texts are children of the frame, so anchoring the frame shifts the whole picture together.
void MPBar::setAnchorPoint(Vec2 anchor) {
    frame_->setAnchorPoint(anchor);
}

void MPBar::updateMP(int mp, int maximum) {
    for (const auto& [text, value] : {std::pair{current_, mp}, std::pair{maximum_, maximum}}) {
        text->setString(format(" {tag=\"max\"}%d{/tag}", value));
        text->setTextColor("max", mp == maximum ? Color::ORANGE : Color::WHITE);
    }
}

}  // namespace quorravel
