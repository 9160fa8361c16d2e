/*
 * Serves the game's tables, texts and stories from JSON documents, and loads the sprite sheets
 * that go with the chosen language. Documents are read on first use and kept; those with words
 * carry the language code in their file names, so switching the language leads the same lookups to
 * other documents. language_ therefore steers texts, stories, fonts and local sheets alike.
 * setCurrentLanguage changes it in a fixed order, and then has the managers fetch their texts
 * again.
 */
#include "data/GameDataManager.h"

#include <algorithm>
#include <array>

#include "data/AchievementData.h"
#include "data/ItemData.h"
#include "data/SkillData.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "save/DataManager.h"
#include "services/LocaleManager.h"

namespace quorravel {

namespace {

// Holds a place in LANGUAGES, not a LanguageType value, so reordering that list would change the
// meaning of existing saves.
constexpr const char* LANGUAGE_KEY = "SAVE_GAME_LANGUAGE_SETTING_KEY";

struct TextLanguage {
    LanguageType type;
    const char* code;
};
/// The choice is saved as its place in this list.
constexpr std::array<TextLanguage, 3> LANGUAGES{{{LanguageType::Japanese, "JP"},
                                                 {LanguageType::TraditionalChinese, "ZH"},
                                                 {LanguageType::SimplifiedChinese, "SH"}}};

/// The groups with words in their pictures.
constexpr std::array LOCAL_GROUPS{TexturePlist::UI, TexturePlist::BossCutIn, TexturePlist::DailyBonus};

// A language that is not in the list gets 0, the place of Japanese. SimplifiedChinese gives 2.
int languageIndex(LanguageType language) {
    const auto* found = std::ranges::find(LANGUAGES, language, &TextLanguage::type);
    return found == LANGUAGES.end() ? 0 : static_cast<int>(found - LANGUAGES.begin());
}

std::vector<std::string> commonSheets(TexturePlist group) {
    const char* pattern = TEXTURE_PLIST_PATH[toInt(group)];
    // The suffix is generic because Monster and Story number their pages, while UI passes an empty
    // text to fill the same place in its pattern.
    const auto page = [pattern](auto suffix) { return format(pattern, "Common", suffix); };
    switch (group) {
        case TexturePlist::Monster: return {page(0), page(1), page(2)};
        case TexturePlist::Story: return {page(0), page(1)};
        case TexturePlist::UI: return {page("")};
        default: return {format(pattern, "Common")};
    }
}

/// The text in a cell; the other arguments name the cell, should it have to be reported.
template <class... Args>
std::string textIn(const Json& cell, std::string_view namePattern, const Args&... args) {
    // A missing text is reported, but the call still returns what the cell yields as a string, so
    // the caller carries on.
    if (!cell.isString()) files().reportMissing("text", format(namePattern, args...));
    return cell.asString();
}

template <class Read>
auto listOf(const Json& array, Read read) {
    // The call inside decltype is not run; it only names the element type. The reader must
    // therefore accept a Json and return the same type for each element.
    std::vector<decltype(read(array))> list;
    for (const Json& element : array.elements()) list.push_back(read(element));
    return list;
}

std::vector<int> numbersIn(const Json& array) {
    return listOf(array, [](const Json& number) { return number.asInt(); });
}

std::vector<std::string> linesIn(const Json& array, const std::string& name) {
    // Reported under the given name, after which the list is still built from whatever elements
    // there are.
    if (!array.isArray()) files().reportMissing("text", name);
    return listOf(array, [](const Json& line) { return line.asString(); });
}

// Three levels deep: shapes, their points, and x and y. [[[0,0],[4,0],[4,3]]] gives one shape of
// three points.
std::vector<PhysicsBodyShape> shapesIn(const Json& array) {
    return listOf(array, [](const Json& shape) {
        return PhysicsBodyShape{listOf(shape, [](const Json& xy) { return Vec2{xy[0].asInt(), xy[1].asInt()}; })};
    });
}

bool isCell(int row, int rows, int column, int columns) {
    // The counts are exclusive bounds: with 3 columns, 2 is the last that passes.
    return row >= 0 && row < rows && column >= 0 && column < columns;
}

}  // namespace

void GameDataManager::onCreated() {
    // The place is asked for between 0 and 2, with 0 as the fallback, because a larger one would
    // index past the list.
    language_ = LANGUAGES[DataManager::getInstance().loadInRange(LANGUAGE_KEY, 0, 0, LANGUAGES.size() - 1)].type;
    LocaleManager::getInstance().setLanguage(language_);
}

void GameDataManager::setCurrentLanguage(LanguageType language) {
    // Has to come before language_ changes: the sheets to remove are named by the current
    // language, and afterwards the new names would be removed while the old sheets stayed.
    dispatchGameTexture();
    language_ = LANGUAGES[languageIndex(language)].type;
    // Needs the new language_, from which loadGameTexture builds the local names.
    for (const TexturePlist group : LOCAL_GROUPS) loadGameTexture(group);
    DataManager::getInstance().saveData(LANGUAGE_KEY, languageIndex(language));

    // Achievements, missions and log-in days hold copies of their texts, so they have to fetch
    // them again, and only after language_ has changed.
    AchievementManager::getInstance().refreshLanguage();
    DailyManager::getInstance().refreshLanguage();
    SkillManager::getInstance().refreshLanguage();
    ItemManager::getInstance().refreshLanguage();
    LocaleManager::getInstance().setLanguage(language);
}

const char* GameDataManager::languageCode() const {
    return LANGUAGES[languageIndex(language_)].code;
}

std::string GameDataManager::getFontType() const {
    return language_ == LanguageType::Japanese ? FONT_JAPANESE : FONT_CHINESE;
}

float GameDataManager::getFontPedding(float fontSize) const {
    // A Japanese font of size 20 gets 8; the Chinese fonts get none.
    return language_ == LanguageType::Japanese ? 0.4f * fontSize : 0;
}

int GameDataManager::getCurrentMoneyCurrency() const {
    return language_ == LanguageType::Japanese ? 1 : 0;
}

std::vector<std::string> GameDataManager::localSheets(TexturePlist group) const {
    const char* pattern = TEXTURE_PLIST_PATH[toInt(group)];
    // Groups without words in their pictures have no local sheets, so loading them brings in the
    // common ones only.
    if (std::ranges::count(LOCAL_GROUPS, group) == 0) return {};
    if (group != TexturePlist::UI) return {format(pattern, languageCode())};
    // The UI's local pictures take two pages; the other local groups have one sheet without a page
    // suffix.
    return {format(pattern, languageCode(), "-0"), format(pattern, languageCode(), "-1")};
}

void GameDataManager::loadGameTexture(TexturePlist group) {
    for (const std::string& sheet : commonSheets(group)) spriteFrames().addSpriteFramesWithFile(sheet);
    for (const std::string& sheet : localSheets(group)) spriteFrames().addSpriteFramesWithFile(sheet);
}

// Removes the local sheets only. The common ones do not depend on the language and stay loaded.
void GameDataManager::dispatchGameTexture() {
    for (const TexturePlist group : LOCAL_GROUPS) {
        for (const std::string& sheet : localSheets(group)) spriteFrames().removeSpriteFramesFromFile(sheet);
    }
}

const Json& GameDataManager::document(const std::string& name) const {
    // try_emplace adds an empty entry only when the name is new, so one lookup both finds and
    // reserves it. The result of the first load is kept whatever it was, and the file is not read
    // again under that name.
    const auto [entry, isNew] = documents_.try_emplace(name);
    if (isNew) entry->second = Json::load(name);
    return entry->second;
}

const Json& GameDataManager::texts() const {
    // Japanese reads data/gameText_JP.json. Texts of a language used earlier stay in the cache
    // under their own name.
    return document(format("data/gameText_%s.json", languageCode()));
}

const Json& GameDataManager::stories() const {
    return document(format("data/story_%s.json", languageCode()));
}

std::string GameDataManager::getText(std::string_view key) const {
    return textIn(texts()[key], "%s", key);
}

std::string GameDataManager::getText(std::string_view key, int index) const {
    // The pattern and its arguments serve only the report, where a missing cell appears as its key
    // with the index, such as KEY[3].
    return textIn(texts()[key][index], "%s[%d]", key, index);
}

std::string GameDataManager::getText(std::string_view key, int row, int column) const {
    return textIn(texts()[key][row][column], "%s[%d][%d]", key, row, column);
}

std::string GameDataManager::getAchievementText(int row, int column, CurrentGameMode mode) const {
    const bool normal = mode == CurrentGameMode::Normal;
    // A cell outside the table gives an empty text without a report. Row 30 passes for the normal
    // mode's 53 rows but not for the endless mode's 25.
    if (!isCell(row, normal ? NORMAL_ACHIEVEMENT_COUNT : ENDLESS_ACHIEVEMENT_COUNT, column, 3)) return {};
    return getText(normal ? "ACHIEVEMENT_TEXT_DATA" : "ENDLESS_GAME_ACHIEVEMENT_TEXT_DATA", row, column);
}

std::string GameDataManager::getSkillText(int row, int column, bool passive) const {
    // Passive and active skills have tables of different lengths, so the row limit is chosen along
    // with the table.
    if (!isCell(row, passive ? PASSIVE_SKILL_COUNT : SUMMON_COUNT, column, 3)) return {};
    return getText(passive ? "PASSIVE_SKILL_TEXT_DATA" : "ACTIVE_SKILL_TEXT_DATA", row, column);
}

std::string GameDataManager::getItemText(int row, int column) const {
    // Items have two text columns, 0 and 1, where skills and achievements have three.
    return isCell(row, ITEM_COUNT, column, 2) ? getText("ITEM_TEXT_DATA", row, column) : "";
}

std::string GameDataManager::getMaximumPopContent(int index) const {
    return getText("MAXIMUM_POP_UP_NOTICE", index);
}

std::string GameDataManager::getGoBackTitleText() const {
    return getText("BACK_TO_TITLE_NOTICE_TEXT");
}

std::vector<std::string> GameDataManager::getOpeningText() const {
    return linesIn(stories()["OPENING_TEXT"], "OPENING_TEXT");
}

std::vector<std::string> GameDataManager::getTutorialText() const {
    return linesIn(stories()["TUTORIAL_TEXT"], "TUTORIAL_TEXT");
}

std::vector<std::string> GameDataManager::getStageOpeningStoryText(int stage) const {
    // The stage is not checked here; a list that is not found is reported with its number, such as
    // OPEN_STORY_TEXT[3].
    return linesIn(stories()["OPEN_STORY_TEXT"][stage], format("OPEN_STORY_TEXT[%d]", stage));
}

std::vector<std::string> GameDataManager::getStageClearStoryText(int stage) const {
    return linesIn(stories()["CLEAR_STORY_TEXT"][stage], format("CLEAR_STORY_TEXT[%d]", stage));
}

Json GameDataManager::getTable(std::string_view name) const {
    // One document for all languages, so the tables need no reload when the language changes.
    return document("data/gameData.json")[name];
}

std::vector<int> GameDataManager::getStageColorData(int stage) const {
    // Columns 1, 2 and 3 of a stage's row each hold a list, read by this method and the next two.
    return numbersIn(getTable("STAGE_MONSTER_DATA")[stage][1]);
}

std::vector<int> GameDataManager::getStageMonster(int stage) const {
    return numbersIn(getTable("STAGE_MONSTER_DATA")[stage][2]);
}

std::vector<int> GameDataManager::getStageColorRate(int stage) const {
    return numbersIn(getTable("STAGE_MONSTER_DATA")[stage][3]);
}

std::vector<PhysicsBodyShape> GameDataManager::getSmallMonsterShape() const {
    return shapesIn(getTable("STAGE_MONSTER_SMALL_SHAPE"));
}

std::vector<PhysicsBodyShape> GameDataManager::getMiddleMonsterShape() const {
    return shapesIn(getTable("STAGE_MONSTER_MIDDLE_SHAPE"));
}

std::vector<std::vector<PhysicsBodyShape>> GameDataManager::getBossMonsterShape() const {
    // One level deeper than the small and middle shapes: each element is itself a list of shapes,
    // so shapesIn serves as the reader.
    return listOf(getTable("STAGE_MONSTER_BIG_SHAPE"), shapesIn);
}

std::vector<std::vector<BoardStageObjectData>> GameDataManager::getStageObjectData() const {
    return listOf(getTable("STAGE_OBJECT_SPAWN_DATA"), [](const Json& stage) {
        return listOf(stage, [](const Json& row) {
            return BoardStageObjectData{row[0].asInt(), row[1].asInt(), row[2].asInt(), row[3].asInt()};
        });
    });
}

std::vector<std::pair<int, float>> GameDataManager::getMonsterHpRatio(BoardObjectSizeType size) const {
    constexpr std::array SIZE_NAMES{"SMALL", "MIDDLE", "BIG"};
    // Keeps other sizes away from the array below, whose first name belongs to size 1. Size 3
    // reads STAGE_MONSTER_BIG_HP_RATIO.
    if (size < BoardObjectSizeType::Small || size > BoardObjectSizeType::Big) return {};
    return listOf(getTable(format("STAGE_MONSTER_%s_HP_RATIO", SIZE_NAMES[toInt(size) - 1])),
                  [](const Json& row) { return std::pair(row[0].asInt(), row[1].asFloat()); });
}

int GameDataManager::getWeaponClassPropability(int weaponClass, int stage) const {
    // The class picks the row and the stage the column; swapping them would read another cell
    // without a report.
    return getTable("PLAYER_WEAPON_PROPABILITY")[weaponClass][stage].asInt();
}

int GameDataManager::getPartnerClassPropability(int partnerClass, int stage) const {
    // Laid out like the weapons' table, with the partner's class as the row.
    return getTable("PARTNER_WEAPON_PROPABILITY")[partnerClass][stage].asInt();
}

}  // namespace quorravel
