/*
 * Pays out what boxes, coffins and item boxes hold. itemHit turns an item into a sword, a diamond,
 * coins or MP, and passes partners to freePartner and item boxes to itemBoxHit, which lays out new
 * items through placeBox and revealItem. A coffin enters through breakCoffin, which hides it and
 * turns its collisions off before the partner appears in its place.
 */
#include <array>

#include "core/GameManager.h"
#include "core/StageRules.h"
#include "core/ZOrder.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "services/AudioManager.h"
#include "stage/BoardManager.h"
#include "stage/BoardRules.h"
#include "stage/GameScene.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/Hero.h"
#include "tutorial/TutorialManager.h"

namespace quorravel {
namespace {

constexpr int TUTORIAL_COINS = 300;
/// By `BuffType`: the word in the names of the frames with which an item comes out of an item box.
constexpr std::array ITEM_WORDS{"", "sword", "", "diamond", "money", "mp"};

TrillionNumber coinsInBag() {
    if (TutorialManager::getInstance().isTutorialStarting()) return TUTORIAL_COINS;
    const auto& game = GameManager::getInstance();
    // In stage 4 with 5000 stage coins this is 500 plus 5 times 1000, so 5500 before the two
    // multipliers; the tutorial's 300 skips them.
    return (game.getStageCoin() * 0.1f + (game.getStage() + 1) * 1000) * SkillManager::getInstance().getCoinEffect() *
           ItemManager::getInstance().getCoinBuff();
}

}  // namespace

void BoardManager::itemHit(BuffType type, BoardBuff& box) {
    if (type == BuffType::None) return;
    if (type == BuffType::Partner) return freePartner(box.getCenter());
    AudioManager::getInstance().playSfx(SOUND_SFX_BUFF.at(toInt(type)));
    // itemBoxHit starts the box's animation itself, so this returns before the call below would
    // start it a second time.
    if (type == BuffType::ItemBox) return itemBoxHit(box);

    box.getBuffAnimation();
    switch (type) {
        case BuffType::Sword:
            WeaponManager::getInstance().addWeapon(box.getSwordId(), true);
            AchievementManager::getInstance().addWeapon();
            DailyManager::getInstance().clearDailyMissionSword(1);
            break;
        case BuffType::Diamond: GameManager::getInstance().addDiamond(1); break;
        case BuffType::Coins: GameManager::getInstance().addCoin(coinsInBag(), true); break;
        case BuffType::MP: SkillManager::getInstance().addMP(); break;
        default: break;
    }
}

void BoardManager::breakCoffin(BoardBuff& coffin) {
    coffin.getBuff();
    coffin.setVisible(false);
    coffin.setCollisionEnable(false);
    itemHit(BuffType::Partner, coffin);
}

void BoardManager::freePartner(Vec2 position) {
    auto* partner = scene_->addAt<Hero>(ZOrder::Partner, WeaponManager::getInstance().getPartnerWeaponID(), scene_);
    addPartner(partner);
    partner->setPosition(position);
    // The partner's place is looked up now, right after addPartner, and not when the walk begins.
    partner->runAction(sequence(delay(partner->birth() + 0.1f),
                                call([partner, place = getPartnerEmptySpace()] { partner->walkTo(place, 1.75f); })));
}

void BoardManager::itemBoxHit(BoardBuff& box) {
    AchievementManager::getInstance().checkItemBoxHit(1);
    DailyManager::getInstance().clearDailyMissionGetItemBox(1);
    const float opening = box.getBuffAnimation();

    const auto& game = GameManager::getInstance();
    const bool tutorial = TutorialManager::getInstance().isTutorialStarting();
    const int progress = isEndless() ? static_cast<int>(game.getRound() / ENDLESS_BOSS_INTERVAL) : game.getStage();
    // Progress 3 gives one to four items; too few free cells cut the count to one.
    int count = randomBelow(progress + 1) + 1;
    if (tutorial || std::ssize(getFreeCells(LOWEST_ITEM_ROW)) < count) count = 1;

    for (int i = 0; i < count; ++i) {
        const BuffType type = tutorial ? BuffType::Coins : itemBoxContent(randomBelow(100));
        // The free cells are asked for again each time, since the item just placed has used one
        // up. A count of 4 means that at least four were free: the first item takes at most one,
        // which leaves three for the rest.
        const BoardCell cell = i == 0 ? box.getCell() : *randomEntry(getFreeCells(LOWEST_ITEM_ROW));
        revealItem(*placeBox({positionAt(cell), type}), opening);
    }
}

void BoardManager::revealItem(BoardBuff& item, float wait) {
    item.setVisible(false);
    item.runAction(sequence(delay(wait), show()));
    // For a wait of 0.5 seconds the item shows at 0.5, can be hit at 0.7 and moves a waiting
    // tutorial on at 0.8.
    item.enableCollisionAfter(wait + 0.2f);
    if (item.isCoffin()) return;

    // format turns %%02d into %02d, which leaves a place for the frame number.
    const auto frames = frameNames(format("Item/item_%s_%%02d.png", ITEM_WORDS.at(toInt(item.getBuffType()))), 0, 2);
    // A child of the item, so that it follows when the board moves meanwhile.
    auto* sparkle = item.addAt<Sprite>(-1, frames.front());
    sparkle->placeAt(Anchor::Bottom, {CELL / 2, 0});
    sparkle->runAction(sequence(delay(wait), animate(frames, 0.1f), removeSelf()));
    // Run by the board, so the step comes even if the item has been removed by then.
    runAction(sequence(delay(wait + 0.3f),
                       call([] { TutorialManager::getInstance().advanceIfWaiting(TutorialStep::ItemBoxOpened); })));
}

}  // namespace quorravel
