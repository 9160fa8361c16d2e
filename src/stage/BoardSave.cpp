#include <algorithm>

#include "core/GameManager.h"
#include "core/ZOrder.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "progression/WeaponManager.h"
#include "save/DataManager.h"
#include "stage/BoardManager.h"
#include "stage/BoardObjectManager.h"
#include "stage/GameScene.h"
#include "stage/InputManager.h"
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

/// The save caught no round under way: the board waits for a throw, and no boss is left to be counted.
bool isRoundOver(const SavedRound& round, bool bossesToCount) {
    return round.state == GameStatus::WaitingForThrow && !bossesToCount;
}

}  // namespace

void BoardManager::saveBoard() {
    std::string monsters, fallen, boxes, objects;
    for (const Monster* monster : monsters_) {
        const std::string record = monsterRecord(monster->getMonsterData(), monster->getMaxHP().toString());
        // The dead stay listed until the next move. A monster was paid for as it died, and must not come back; a boss
        // that the phoenix has struck is counted only as the phoenix leaves, and so is saved to be counted then.
        if (!monster->isDead()) {
            monsters += record;
        } else if (std::ranges::find(bosses_, monster, &Ref<Monster>::get) != bosses_.end()) {
            fallen += record;
        }
    }
    for (const BoardBuff* box : boxes_) {
        if (!box->isBuffGot()) boxes += boxRecord(box->getCell(), box->getBuffType());
    }
    for (const StageObject* object : stageObjects_) {
        if (object->isDestoryed()) continue;
        objects += stageObjectRecord(object->getCell(), object->getObjectType(), object->getBoomType());
    }
    // The rest of a round under way. A game over or a cleared stage has nothing left of it.
    const GameStatus state = GameManager::getInstance().getStatus();
    const SavedRound round{gameOver_ || stageCleared_ ? GameStatus::WaitingForThrow : state, monsterKilled_};

    auto& store = DataManager::getInstance();
    store.saveData(modeKey(gameMode_, SAVE_GAME_BOARD_MONSTER_KEY), monsters);
    store.saveData(modeKey(gameMode_, SAVE_GAME_BOARD_BUFF_KEY), boxes);
    store.saveData(modeKey(gameMode_, SAVE_GAME_BOARD_STAGE_OBJECT_KEY), objects);
    store.saveData(modeKey(gameMode_, SAVE_GAME_BOARD_FALLEN_BOSS_KEY), fallen);
    store.saveData(modeKey(gameMode_, SAVE_GAME_BOARD_ROUND_STATE_KEY), roundRecord(round));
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
    const std::vector<MonsterData> fallen = readMonsters(saved(SAVE_GAME_BOARD_FALLEN_BOSS_KEY));
    const SavedRound round = readRound(saved(SAVE_GAME_BOARD_ROUND_STATE_KEY));
    if (monsters.empty() && boxes.empty() && objects.empty() && isRoundOver(round, !fallen.empty())) {
        return boardObjectRound();
    }

    for (const MonsterData& monster : readMonsters(monsters)) slideIn(*placeMonster(monster));
    for (const BuffData& box : readBoxes(boxes)) slideIn(*placeBox(box));
    for (StageObjectData& object : readStageObjects(objects)) {
        // Like a malformed record, it ends the list.
        if (!complete(object, isEndless())) break;
        slideIn(*placeStageObject(object));
    }
    List<Monster> fallenBosses;
    for (const MonsterData& data : fallen) {
        // Only a boss can have fallen and not been counted.
        if (data.position.sizeType != BoardObjectSizeType::Big) break;
        Monster* boss = placeMonster(data);
        slideIn(*boss);
        boss->hit(boss->getHP());
        fallenBosses.emplace_back(boss);
    }
    game.battleLoaded();
    sortMonsterVector();
    updateEndLine();
    resetWeapon();
    resumeRound(round, fallenBosses);
}

void BoardManager::resumeRound(const SavedRound& round, const List<Monster>& fallen) {
    monsterKilled_ = round.monsterKilled;
    if (gameOver_ || isRoundOver(round, !fallen.empty())) return;
    // Until the round is over it stands as it was saved, and so would a save made meanwhile.
    setRoundState(round.state);
    InputManager::getInstance().lock(round.state == GameStatus::WeaponsInFlight ? InputLockingType::WeaponsInFlight
                                                                                : InputLockingType::BoardMoving);
    runAction(call([this, state = round.state, fallen] { finishRound(state, fallen); }));
}

void BoardManager::finishRound(GameStatus state, const List<Monster>& fallen) {
    // As the phoenix would have done on leaving.
    for (Monster* boss : fallen) bossKilled(*boss);
    if (stageCleared_) return;
    switch (state) {
        // As though every sword had come back.
        case GameStatus::WeaponsInFlight: return scene_->finishThrow();
        case GameStatus::BoardMoving: return boardObjectMove();
        case GameStatus::WaitingForThrow: return InputManager::getInstance().release(InputLockingType::BoardMoving);
    }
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
