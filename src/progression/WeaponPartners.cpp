/*
 * Holds the partners in two lists, on the board and waiting, and lets callers see them as one.
 * `partnerAt` joins the two under a single index, and the listing, locking and counting go through
 * it. The lock itself lives in the partner's weapon, so a partner without one cannot be locked.
 */
#include <algorithm>

#include "data/RecordAt.h"
#include "progression/ItemManager.h"
#include "progression/WeaponManager.h"
#include "stage/objects/BoardWeapon.h"
#include "stage/objects/Hero.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

bool isLocked(const Hero* partner) {
    return partner && partner->getPartnerWeapon() && partner->getPartnerWeapon()->isPartnerLocked();
}

}  // namespace

void WeaponManager::updatePartner(const Partners& onBoard, const Partners& waiting) {
    partners_ = onBoard;
    waitingPartners_ = waiting;
    for (const Hero* partner : partners_) {
        if (BoardWeapon* weapon = partner->getPartnerWeapon()) weapon->updateAttack();
    }
    // Covers the waiting partners too, so a kind is unlocked before its partner has joined.
    for (const WeaponEntry& partner : getPartnerList()) {
        if (!isUnlocked(WeaponType::Partner, partner.id)) unlockWeapon(WeaponType::Partner, partner.id);
    }
    UIManager::getInstance().updateWeaponNumber();
}

WeaponManager::Partners WeaponManager::getOnBoardPartnerAtResetWeapon() {
    partners_.insert(partners_.end(), waitingPartners_.begin(), waitingPartners_.end());
    waitingPartners_.clear();
    // The waiting ones were appended, so the oldest are met first. With 10 on the board and 4
    // waiting, the first two unlocked of the 14 go. Locked ones are stepped over, so the party
    // stays above the maximum if too few are unlocked.
    for (auto partner = partners_.begin(); partner != partners_.end() && getPartnerNumber() > MAX_PARTNERS;) {
        partner = isLocked(*partner) ? partner + 1 : partners_.erase(partner);
    }
    UIManager::getInstance().updateWeaponNumber();
    return partners_;
}

std::vector<WeaponEntry> WeaponManager::getPartnerList() const {
    std::vector<WeaponEntry> entries;
    // The first index without a partner ends the loop, so neither list may contain a null entry.
    for (int index = 0; const Hero* partner = partnerAt(index); ++index) {
        entries.push_back({partner->getPartnerID(), isLocked(partner)});
    }
    return entries;
}

Hero* WeaponManager::partnerAt(int index) const {
    if (hasRecord(partners_, index)) return partners_[index];
    // With 5 on the board, index 6 becomes 1, the second waiting partner.
    index -= getPartnerNumber();
    return hasRecord(waitingPartners_, index) ? waitingPartners_[index].get() : nullptr;
}

void WeaponManager::lockPartner(int index) {
    const Hero* partner = partnerAt(index);
    if (!partner || !partner->getPartnerWeapon()) return;
    partner->getPartnerWeapon()->lockPartner(!isLocked(partner));
    UIManager::getInstance().updateWeaponNumber();
}

bool WeaponManager::isPartnerLocked(int index) const {
    return isLocked(partnerAt(index));
}

int WeaponManager::getPartnerLockedCount() const {
    return static_cast<int>(std::ranges::count_if(getPartnerList(), &WeaponEntry::locked));
}

bool WeaponManager::isPartnerLockEnabled() const {
    // Waiting partners count as well. `lockPartner` does not test this limit, so its caller has to
    // ask here before locking.
    return getPartnerLockedCount() < ItemManager::getInstance().getPartnerLockCount();
}

}  // namespace quorravel
