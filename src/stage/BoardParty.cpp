/*
 * Keeps the hero's swords and the partners at his side, and readies them between throws. A new
 * partner waits in `newPartners_` until `sortOutPartners`, at the start of the board's turn,
 * settles who stays in `partners_`. `resetParty` comes later, once the board has moved: it evens
 * out the number of swords and lays the weapons to rest at their places. WeaponManager decides the
 * numbers and who stays.
 */
#include <algorithm>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ZOrder.h"
#include "engine/base/Random.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/ItemManager.h"
#include "progression/WeaponManager.h"
#include "stage/BoardManager.h"
#include "stage/GameScene.h"
#include "stage/objects/BoardObject.h"
#include "stage/objects/BoardWeapon.h"
#include "stage/objects/Hero.h"
#include "ui/menus/UIManager.h"

namespace quorravel {
namespace {

constexpr int ENDLESS_STARTING_SWORDS = 3;

void makeReady(BoardWeapon& weapon, Vec2 position) {
    weapon.rest();
    weapon.recoverDurability();
    weapon.resetHitEndEdgeCount();
    weapon.setPosition(position);
}

}  // namespace

void BoardManager::addWeapon(int count) {
    auto& stock = WeaponManager::getInstance();
    for (int i = 0; i < count; ++i) {
        const int id = stock.addWeaponToBoard();
        if (id != WeaponManager::NO_WEAPON) createSword(id);
    }
    stock.updateWeapon(weapons_);
}

// At the limit the oldest sword, at the front of the list, makes way for the new one. The stock is
// not told here, so callers report with `updateWeapon` once they are done.
void BoardManager::createSword(int id) {
    if (weapons_.size() >= MAX_WEAPONS) {
        weapons_.front()->deleteContent();
        weapons_.erase(weapons_.begin());
    }
    auto* sword = scene_->addAt<BoardWeapon>(ZOrder::Weapon, WeaponType::Player, id);
    sword->setPosition(heroStart_);
    weapons_.emplace_back(sword);
}

void BoardManager::reduceWeapon(int count) {
    // The captured count runs down as the swords are tested: a count of 2 removes the first two
    // asked about, and zero or less removes none.
    deleteIf(weapons_, [&](const BoardWeapon&) { return count-- > 0; });
    WeaponManager::getInstance().updateWeapon(weapons_);
}

std::vector<BoardWeapon*> BoardManager::allWeapons() const {
    std::vector<BoardWeapon*> all;
    all.reserve(weapons_.size() + partners_.size());
    all.assign(weapons_.begin(), weapons_.end());
    for (const Hero* partner : partners_) all.push_back(partner->getPartnerWeapon());
    return all;
}

void BoardManager::addPartner(Hero* partner) {
    newPartners_.emplace_back(partner);
    AchievementManager::getInstance().helpPartner(partner->getPartnerID());
    DailyManager::getInstance().clearDailyMissionHelpPartner(1);
    if (partners_.size() + newPartners_.size() > MAX_PARTNERS) {
        UIManager::getInstance().popMaximumMessage(MaximumKind::Partners);
    }
    WeaponManager::getInstance().updatePartner(partners_, newPartners_);
    GameManager::getInstance().addStagePartner(1);
}

// The remainder wraps the index, so a partner numbered MAX_PARTNERS shares the first place. Index
// 2 stands 250 - 60 = 190 points left of the centre.
Vec2 BoardManager::partnerPlace(int index) const {
    return {Game::SCREEN_CENTER.x - 250 + 30 * static_cast<float>(index % MAX_PARTNERS), heroStart_.y - 20};
}

Vec2 BoardManager::getPartnerEmptySpace() const {
    return partnerPlace(randomBelow(MAX_PARTNERS));
}

// Partners the stock does not name lose their weapon and leave. The order of the stock's answer
// becomes the order of `partners_`, from which `resetParty` takes the index of a place.
void BoardManager::sortOutPartners() {
    List<Hero> staying = WeaponManager::getInstance().getOnBoardPartnerAtResetWeapon();
    for (Hero* partner : takePartners()) {
        if (std::ranges::find(staying, partner, &Ref<Hero>::get) != staying.end()) continue;
        partner->getPartnerWeapon()->deleteContent();
        partner->leave();
    }
    partners_ = std::move(staying);
}

BoardManager::List<Hero> BoardManager::takePartners() {
    List<Hero> all = std::exchange(partners_, {});
    all.insert(all.end(), newPartners_.begin(), newPartners_.end());
    newPartners_.clear();
    return all;
}

void BoardManager::resetParty() {
    auto& stock = WeaponManager::getInstance();
    addWeapon(stock.getWeaponNumberToAdd());
    reduceWeapon(stock.getWeaponNumberToReduce());
    if (weapons_.empty()) {
        const auto count =
            isEndless() ? ENDLESS_STARTING_SWORDS + ItemManager::getInstance().getPlayerWeaponAddBuff() : 1;
        for (int i = 0; i < count; ++i) createSword(WeaponManager::PLAIN_SWORD);
    }
    for (BoardWeapon* sword : weapons_) makeReady(*sword, heroStart_);
    for (int i = 0; i < std::ssize(partners_); ++i) resetPartner(*partners_[i], i);
    stock.updateWeapon(weapons_);
    stock.updatePartner(partners_, newPartners_);

    firstWeaponBack_ = false;
    speedLimitRaised_ = false;
    restTimer_ = REST_SECONDS;
}

// A partner at the right height and between `left_` and `right_` stays where it is; one at another
// height goes to its own place, one at or past a side to a random place. Old actions stop before
// the walk begins, since stopping them later would end the walk too. The weapon is set down at the
// destination at once.
void BoardManager::resetPartner(Hero& partner, int index) {
    Vec2 place = partner.getPosition();
    if (place.y != partnerPlace(index).y) {
        place = partnerPlace(index);
    } else if (place.x <= left_ || place.x >= right_) {
        place = getPartnerEmptySpace();
    }
    partner.stopAllActions();
    if (place != partner.getPosition()) partner.walkTo(place, 0.5f);
    makeReady(*partner.getPartnerWeapon(), place);
}

}  // namespace quorravel
