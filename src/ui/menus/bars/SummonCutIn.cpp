/*
 * Plays a summon's entrance as one sequence that runs on the cut-in node and steers its children
 * through targeted actions. All nodes are laid out first, with the plate off the right edge and
 * the picture and letters transparent. The callback comes after plate and shade are gone, just
 * before the node removes itself.
 */
#include "ui/menus/bars/SummonCutIn.h"

#include "core/Game.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {
namespace {

/// Hides the letters of a text, and returns the action that brings them in one after another.
Action spellOut(const SmartText* text) {
    std::vector<Action> strands;
    // Each letter waits 0.05 seconds per index, so letter 10 starts at 0.5 and is full at 0.6.
    // Places without a letter are skipped but still take up their time.
    for (int i = 0; i < text->getStringLength(); ++i) {
        Node* letter = text->getLetter(i);
        if (!letter) continue;
        letter->setOpacity(0);
        strands.push_back(targeted(letter, sequence(delay(0.05f * static_cast<float>(i)), fadeIn(0.1f))));
    }
    return spawn(std::move(strands));
}

}  // namespace

void SummonCutIn::setup(SummonKind summon, std::function<void()> onDone) {
    const Vec2 center = Game::SCREEN_CENTER;
    auto* shield = add<Shield>();
    shield->setPosition(center);

    auto* plate = add<Sprite>(format("Skills/summon_%02d_cutin.png", summon));
    plate->setPosition({Game::SCREEN_SIZE.width + plate->width(), center.y});
    // The doubled percent sign comes out of this format as a plain %02d, which frameNames then
    // fills with the frame numbers.
    const auto frames = frameNames(format("Skills/summon_%02d_cutin_%%02d.png", summon), 0, 2);
    auto* picture = addSprite(plate, frames.front(), Anchor::BottomLeft, {});
    picture->setOpacity(0);
    const auto* line = addText(plate, gameText("ACTIVE_SKILL_SHOW_TEXT_DATA", toInt(summon)), 24, Anchor::Top,
                               {plate->width() / 2, 0});

    const Action pose = spawn(targeted(plate, moveBy(1.5f, {-20, 0})), spellOut(line),
                              targeted(picture, sequence(fadeIn(0.5f), animate(frames, 0.2f))));
    // The plate stops 20 to the right of the centre, and the pose's slow drift of -20 brings it
    // exactly there.
    runAction(sequence(
        targeted(shield, fadeIn(0.2f)), targeted(plate, moveTo(0.1f, center + Vec2{20, 0})),
        sound(SOUND_SFX_ACTIVE_SKILL_CUTIN), pose, targeted(plate, sequence(slideLeft(0.2f), removeSelf())),
        targeted(shield, sequence(fadeOut(0.2f), removeSelf())), delay(0.4f), call(std::move(onDone)), removeSelf()));
}

}  // namespace quorravel
