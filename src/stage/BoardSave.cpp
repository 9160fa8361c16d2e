#include <algorithm>

#include "core/GameManager.h"
#include "core/ZOrder.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "progression/WeaponManager.h"
#include "save/DataManager.h"
#include "stage/BoardManager.h"
#include "stage/BoardObjectManager.h"
#include "stage/GameScene.h"
#include "stage/MapManager.h"
#include "stage/SavedBattle.h"
#include "stage/objects/BoardBuff.h"
#include "stage/objects/BoardWeapon.h"
#include "stage/objects/Hero.h"
#include "stage/objects/Monster.h"
#include "stage/objects/StageObject.h"

namespace quorravel {
namespace {

/// Fills in what a saved obstacle lacks. False when the stage whose pictures it takes has none for it: in endless mode
/// that is any stage with this kind of obstacle, otherwise the stage being played.
bool complete(StageObjectData& object, bool endless) {
    const auto& tables = BoardObjectManager::getInstance();
    const std::optional<int> stage =
        endless ? randomEntry(tables.getStageContantType(object.objectType)) : GameManager::getInstance().getStage();
    if (!stage) return false;
    object.stage = *stage;
    object.variantCount = tables.getStageObjectCount(*stage, object.objectType);
    if (object.variantCount <= 0) return false;
    const bool keepsBoomType =
        !endless && object.objectType == StageObjectType::Bomb && object.boomType != BoomType::None;
    if (!keepsBoomType) object.boomType = tables.getBoomType(*stage, object.objectType);
    return true;
}

}  // namespace

void BoardManager::saveBoard() {
    std::string monsters, boxes, objects;
    for (const Monster* monster : monsters_) {
        // It stays on the list until the next move, and has been paid for: it must not come back with the save.
        if (monster->isDead()) continue;
        monsters += monsterRecord(monster->getMonsterData(), monster->getMaxHP().toString());
    }
    for (const BoardBuff* box : boxes_) {
        if (!box->isBuffGot()) boxes += boxRecord(box->getCell(), box->getBuffType());
    }
    for (const StageObject* object : stageObjects_) {
        if (object->isDestoryed()) continue;
        objects += stageObjectRecord(object->getCell(), object->getObjectType(), object->getBoomType());
    }
    auto& store = DataManager::getInstance();
    store.saveData(modeKey(gameMode_, SAVE_GAME_BOARD_MONSTER_KEY), monsters);
    store.saveData(modeKey(gameMode_, SAVE_GAME_BOARD_BUFF_KEY), boxes);
    store.saveData(modeKey(gameMode_, SAVE_GAME_BOARD_STAGE_OBJECT_KEY), objects);
    if (!map_->saveMap()) logError("board", "The map could not be saved");
}

void BoardManager::loadBoard() {
    loadPartner();
    auto& game = GameManager::getInstance();
    if (!game.isBattleSaved()) return boardObjectRound();
    map_->loadMap();

    const auto saved = [this](const char* key) {
        return DataManager::getInstance().loadData(modeKey(gameMode_, key), "");
    };
    const std::string monsters = saved(SAVE_GAME_BOARD_MONSTER_KEY);
    const std::string boxes = saved(SAVE_GAME_BOARD_BUFF_KEY);
    const std::string objects = saved(SAVE_GAME_BOARD_STAGE_OBJECT_KEY);
    if (monsters.empty() && boxes.empty() && objects.empty()) return boardObjectRound();

    for (const MonsterData& monster : readMonsters(monsters)) slideIn(*placeMonster(monster));
    for (const BuffData& box : readBoxes(boxes)) slideIn(*placeBox(box));
    for (StageObjectData& object : readStageObjects(objects)) {
        // Like a malformed record, it ends the list.
        if (!complete(object, isEndless())) break;
        slideIn(*placeStageObject(object));
    }
    game.battleLoaded();
    sortMonsterVector();
    updateEndLine();
    resetWeapon();
}

void BoardManager::loadPartner() {
    auto& stock = WeaponManager::getInstance();
    for (const WeaponEntry& entry : stock.getSavedPartner()) {
        if (entry.id == WeaponManager::NO_WEAPON || partners_.size() == MAX_PARTNERS) break;
        if (entry.id <= Hero::PLAYER_ID || entry.id >= PARTNER_WEAPON_COUNT) continue;
        auto* partner = scene_->addAt<Hero>(ZOrder::Partner, entry.id, scene_);
        partner->setPosition(partnerPlace(static_cast<int>(partners_.size())));
        partner->getPartnerWeapon()->setPosition(partner->getPosition());
        partner->getPartnerWeapon()->lockPartner(entry.locked);
        partners_.emplace_back(partner);
    }
    stock.finishLoadingPartner();
    stock.updatePartner(partners_, newPartners_);
}

void BoardManager::sortMonsterVector() {
    std::ranges::stable_sort(monsters_, {}, &Monster::getCell);
}

}  // namespace quorravel
