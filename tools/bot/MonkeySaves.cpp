/*
 * Makes a late save by running the game once. Progress and skills are written as raw keys before
 * the launch; mode, stage, rounds, swords and money go through the managers once the title scene
 * is up. A battle scene is then put in place, and the game is sent to the background before the
 * host is destroyed. The order in writeLateSave() matters, since each part builds on the one
 * before.
 */
#include "bot/MonkeySaves.h"

#include "bot/MonkeyKeeper.h"
#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "data/GameDataManager.h"
#include "data/SavedFields.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "host/headless/HeadlessGame.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "services/AudioManager.h"
#include "stage/GameScene.h"

namespace quorravel {

namespace {

constexpr int ITEMS_PER_STAGE = 25;
constexpr int SWORDS_PER_STAGE = 6;
constexpr int HITS_PER_BOSS = 10;

TrillionNumber bossHP(const LateSave& save) {
    constexpr auto BOSS = BoardObjectSizeType::Big;
    return save.mode == CurrentGameMode::Endless ? endlessMonsterHP(save.rounds, BOSS)
                                                 : stageMonsterHP(save.stage, 0, BOSS);
}

/// Bought one by one, the levels of attack would melt down more swords than there are.
void saveSkills(const LateSave& save) {
    // A tenth of the boss's HP becomes the level: 5000 HP gives 500. The cap keeps the number
    // within what a save may hold.
    const auto attack =
        static_cast<int>(std::min<float>(bossHP(save) / TrillionNumber(HITS_PER_BOSS), HIGHEST_SAVED_LEVEL));
    std::string skills;
    for (int id = 0; id < PASSIVE_SKILL_COUNT; ++id) {
        // The other skills, and attack too for a weak player, get the stage's number as their
        // level, so at stage 3 an entry reads "3,1;".
        skills += format("%d,1;", id == PassiveSkill::SwordAttack && save.strong ? attack : save.stage);
    }
    DataManager::getInstance().saveData(modeKey(save.mode, "SAVE_GAME_PASSIVE_SKILL_DATA_KEY"), skills);
}

void savePast(const LateSave& save) {
    DataManager& saves = DataManager::getInstance();
    saves.saveData("SAVE_GAME_GAME_BEGIN_KEY", true);
    saves.saveData("SAVE_GAME_TUTORIAL_FINISHED_KEY", true);
    // Stops short of the stage being fought, so at stage 0 nothing is marked as cleared.
    for (int stage = 0; stage < save.stage; ++stage) {
        for (const char* key : {SaveKey::STAGE_CLEARED, SaveKey::OPENING_WATCHED, SaveKey::ENDING_WATCHED}) {
            saves.saveData(format(key, stage), true);
        }
    }
    std::string partners = "1|1";
    // Two more ids for each stage: stage 2 gives "1|1,2|0,3|0,4|0", and stage 0 leaves just the
    // first.
    for (int id = 2; id <= 2 * save.stage; ++id) partners += format(",%d|0", id);
    saves.saveData(modeKey(save.mode, "SAVE_GAME_PARTNER_WEAPON_LIST_KEY"), partners);
    // What follows marks the notices as already seen, so leaving here keeps them to come.
    if (save.noticesDue) return;
    saves.saveData(SaveKey::FIRST_SPEED_UP_OFFERED, true);
    saves.saveData(SaveKey::FIRST_SPEED_UP_WAIT, 0);
    for (const char* notice : {"GAME_REVIEWED", "GAME_OVER_NOTICE", "ENDLESS_TITLE_NOTICE",
                               "ENDLESS_MODE_NOTICE_IN_STAGE", "PARTNER_LOCK_SYSTEM_NOTICE"}) {
        saves.saveData(format("SAVE_GAME_%s_KEY", notice), true);
    }
}

void chooseSettings(const LateSave& save) {
    auto& game = GameManager::getInstance();
    game.languageSelected();
    // Even and odd stages get different controls, so late saves cover both.
    game.setGameControlMode(save.stage % 2 == 0 ? ControlMode::Reverse : ControlMode::Follow);
    GameDataManager::getInstance().setCurrentLanguage(GameDataManager::getInstance().getCurrentLanguage());
    AudioManager::getInstance().setVolume(0.5f, true);
}

void equip(const LateSave& save) {
    auto& game = GameManager::getInstance();
    auto& skills = SkillManager::getInstance();
    for (int draw = 0; draw < ITEMS_PER_STAGE * save.stage; ++draw) ItemManager::getInstance().getItem();
    for (int id = 0; id < SUMMON_COUNT; ++id) skills.upgradeSkill(SkillType::Active, id);
    for (int mp = 0; mp < skills.getMaxMp(); ++mp) skills.addMP();
    // Grows with the stage, from 6 swords at stage 0 to 24 at stage 3.
    WeaponManager::getInstance().addDrawnWeapons(SWORDS_PER_STAGE * (save.stage + 1));
    game.addCoin(bossHP(save) * 1000, false);
    game.addDiamond(500);
}

}  // namespace

void writeLateSave(const HeadlessOptions& options, const LateSave& save) {
    HeadlessGame host(options);
    // These two write keys directly and have to come before launch(), so that the game starts up
    // with them in place.
    savePast(save);
    saveSkills(save);
    host.launch();
    host.runUntil([&] { return host.sceneName() == "TitleScene"; });

    auto& game = GameManager::getInstance();
    game.releaseScene();
    game.initGameMode(save.mode);
    game.setStage(save.stage);
    // Mode, stage and rounds are set before the GameScene is created below, so that the scene
    // finds the battle it is to show.
    for (int round = 0; round < save.rounds; ++round) game.addRound();
    director().replaceScene(create<GameScene>());
    chooseSettings(save);
    equip(save);
    // A first throw sees the stage's own notices off.
    if (!save.noticesDue) MonkeyKeeper(host).findFault();
    host.frames();
    host.background();
}

}  // namespace quorravel
