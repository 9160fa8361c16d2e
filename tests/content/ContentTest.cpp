// Every picture and sound that the code or the tables can ask for is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "content/BuiltAssets.h"
#include "core/GameConstant.h"
#include "core/SoundNames.h"
#include "engine/base/Format.h"

namespace quorravel {
namespace {

// Spells out "a_{0..2}_{x,y}". A range is written with two digits.
std::vector<std::string> expand(const std::string& pattern) {
    // Only the first group is expanded here; the recursive call expands what follows it.
    // "a_{0..2}_{x,y}" thus gives a_00_x, a_00_y, a_01_x and so on, six names. Both ends of a
    // range are included, and a pattern without a group comes back as its own single name.
    static const std::regex group(R"(\{(?:(\d+)\.\.(\d+)|([^}]*))\})");
    std::smatch match;
    if (!std::regex_search(pattern, match, group)) return {pattern};
    std::vector<std::string> choices;
    if (match[1].matched) {
        for (int n = std::stoi(match[1]); n <= std::stoi(match[2]); ++n) choices.push_back(format("%02d", n));
    } else {
        // The added comma lets an empty last choice count, since getline yields nothing after the
        // final separator. "{,_join}" gives an empty choice and "_join"; "{x,}" gives "x" and an
        // empty one.
        std::istringstream list(match[3].str() + ',');
        for (std::string choice; std::getline(list, choice, ',');) choices.push_back(choice);
    }
    std::vector<std::string> names;
    for (const std::string& choice : choices) {
        for (const std::string& rest : expand(match.suffix())) names.push_back(match.prefix().str() + choice + rest);
    }
    return names;
}

class Pictures : public testing::TestWithParam<const char*> {
protected:
    void expectAll(const std::string& pattern) const {
        // The ending is added before the expansion, so each resulting name carries it and is
        // reported by itself when it is missing.
        for (const std::string& name : expand(pattern + ".png")) EXPECT_TRUE(pictures_.contains(name)) << name;
    }

    // GoogleTest builds a new fixture for each test, so the set is read anew for each test and
    // language.
    const std::set<std::string> pictures_ = built::pictures(GetParam());
};

TEST_P(Pictures, FramesLieInsideTheirSheetAndKeepApart) {
    for (const built::Sheet& sheet : built::sheets(GetParam())) {
        EXPECT_LE(std::max(sheet.width, sheet.height), 2048) << sheet.name;
        for (const built::Frame& a : sheet.frames) {
            // The strict comparisons demand at least one free pixel between a frame and each side
            // of the sheet.
            EXPECT_TRUE(a.x > 0 && a.y > 0 && a.x + a.width < sheet.width && a.y + a.height < sheet.height) << a.name;
            // Because of <=, frames that merely share an edge count as touching. With a.x = 1 and
            // a width of 10, a neighbour in the same rows fails at x = 11 and passes at x = 12. A
            // frame is told from itself by address, so two entries with equal rectangles are still
            // caught.
            const auto touches = [&](const built::Frame& b) {
                return &a != &b && a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
                       b.y <= a.y + a.height;
            };
            EXPECT_TRUE(std::ranges::none_of(sheet.frames, touches)) << a.name;
        }
    }
}

// A literal may be a whole name, a format (also one that is filled twice), or a stem or an ending that the code
// completes.
TEST_P(Pictures, EveryNameInTheSourcesMatchesOne) {
    const std::regex pictureName(
        "(Achievement|Ads|Blocks|BossCutIn|Character|DailyBonus|Item|Map|Monster|Number|Pause|Skills|Stage|StageObject|"
        "Story|Trade|Tutorial|UI|Weapon|WeaponList)/[\\w/%.]*|\\w+\\.png");
    // These fit the pattern above but need not exist among the built pictures.
    const std::set<std::string> notAssets{"UI/shop_%02d.png", "UI/soldier_%02d.png", "share.png", "screenshot.png"};
    int checked = 0;
    for (const std::string& literal : built::sourceLiterals()) {
        if (!std::regex_match(literal, pictureName) || notAssets.contains(literal)) continue;
        // Turns the literal into a pattern for finished names. "Map/bg_stage_%02d" becomes
        // "Map/bg_stage_\d+.*", and the %+ also takes the doubled percent sign of a format that is
        // filled twice.
        std::string wanted = std::regex_replace(literal, std::regex("%+\\d*d"), "\\d+");
        wanted = std::regex_replace(wanted, std::regex("%s"), ".*") + (literal.ends_with(".png") ? "" : ".*");
        // Without a folder the literal may be just an ending, so anything may stand before it:
        // "_off.png" is sought as ".*_off.png".
        const std::regex pattern(literal.find('/') == literal.npos ? ".*" + wanted : wanted);
        EXPECT_TRUE(std::ranges::any_of(pictures_, [&](const auto& name) { return std::regex_match(name, pattern); }))
            << literal;
        ++checked;
    }
    // Without this, a scan that found no sources or no picture names would pass unnoticed.
    EXPECT_GT(checked, 100);
}

TEST_P(Pictures, NumberedSeriesAreComplete) {
    // Numbers in braces with two dots are padded to two digits, while the choices of a list are
    // taken as spelled. An empty choice asks for the bare name as well:
    // "Map/bg_stage_{0..7}{,_join}" stands for sixteen pictures.
    for (const char* series : {
             "Achievement/{achieve_,pop_achieve_}{bronze,silver,gold}",
             "Achievement/achieve_{bronze,silver,gold}_lock",
             "Blocks/stage_block_{0..1}",
             "Character/{0..12}_{front,back,left,right,dead}",
             "Character/{0..12}_{front,back,left,right,attack}_{0..2}",
             "Character/{1..12}_birth_{0..9}",
             "DailyBonus/{login_bonus,login_bonus_get,day_got,day_notgot}_{0..6}",
             "Item/Effect/drop_coin_m_{0..6}",
             "Item/Effect/get_diamond_{0..5}",
             "Item/Effect/get_mp_{0..4}",
             "Item/Effect/get_sword/get_sword_{0..14}_{0..5}",
             "Item/item_box_{0..3}",
             "Item/item_coffin_{damage,help}_{0..1}",
             "Item/item_{diamond,money,mp,sword}_{0..2}",
             "Map/bg_boss_stage{,_endless}",
             "Map/bg_stage_{0..7}{,_join}",
             "Map/bg_stage_endless{,_join}",
             "Map/dead_line_{0..2}",
             "Monster/5/boss_{0..6}_{idle,damage}_{0..1}",
             "Monster/5/boss_07_{0..1}_{idle,damage}_{0..1}",
             "Monster/coin_drop_s_{0..4}",
             "Monster/hp_{s,m,boss}_{gauge,bar}",
             "Pause/00_{attack,sword_00}_{0..2}",
             "Skills/btn_summon_{0..3}_{off,on,nomp,lock,effect}",
             "Skills/summon_{0..3}_cutin{,_00,_01,_02}",
             "Skills/summon_{0..1}_{0..7}",
             "Skills/summon_{2..3}_{0..5}",
             "Skills/summon_02_break_{0..2}",
             "Stage/castle_{0..7}",
             "StageObject/bomb_effect_{0..4}",
             "Story/demon_{0..1}",
             "Story/demon_dead00_{0..6}",
             "Story/hero_{front,back,left,right}_{0..2}",
             "Story/{hero_win,open_stage/demon_rebirth}_{0..7}",
             "Story/quorravel_{0..2}",
             "Story/stage02/stick_sword_{0..6}",
             "Story/stage04/demon_float_{front,left,right}_{0..2}",
             "Story/stage05/demon_barrier_{0..13}",
             "Story/stage06/have_holystone_{0..3}",
             "Story/stage06/holystone_light_{0..8}",
             "Story/stage07/holystone_drop_{0..6}",
             "Story/stage07/stone_bag_{0..2}",
             "Trade/bg_trade_{0..2}",
             "Trade/{trade_box,effect_ball}_{0..3}",
             "Trade/trade_effect_{0..6}",
             "Tutorial/hand_swipe_{0..1}",
             "Tutorial/hand_tap_{0..2}",
             "UI/btn_{buy,get,lvup,trade,trade01,trade10,get_diamond3,get_achieve,endless}_{off,on,lock}",
             "UI/btn_{follow,reverse}_{off_off,off_on,on_off}",
             "UI/btn_{,start_}{jp,zh,sh}_{off,on}",
             "UI/{char,sword}_{1..12}",
             "UI/continue_{0..1}",
             "UI/daily_mission_{0..10}",
             "UI/item_{0..39}",
             "UI/skill_{0..6}{,_lock}",
             "UI/summon_{0..3}{,_lock}",
             "UI/sword_00_{0..14}",
             "Weapon/00_sword_{0..14}_{00,01,02,break_upper,break_under,break_left,break_right}",
             "Weapon/{1..12}_sword_{00,01,02,break_upper,break_under,break_left,break_right}",
             "Weapon/Effect/{Left,Right}/{0..12}_effect_{0..2}",
             "WeaponList/list_char_{1..12}",
             "WeaponList/sword_list_{0..14}",
         }) {
        expectAll(series);
    }
}

TEST_P(Pictures, EveryMonsterOfTheTablesComesInEveryColour) {
    const rapidjson::Document tables = built::json("data/gameData.json");
    // Colours and monsters are gathered over all stages first, so each colour is required for each
    // monster, even for pairs that no single stage lists.
    std::set<int> colours;
    std::set<int> monsters;
    for (const auto& stage : tables["STAGE_MONSTER_DATA"].GetArray()) {
        for (const auto& colour : stage[1].GetArray()) colours.insert(colour.GetInt());
        for (const auto& monster : stage[2].GetArray()) monsters.insert(monster.GetInt());
    }
    // Empty sets would make the loops below check nothing and still pass.
    ASSERT_FALSE(colours.empty() || monsters.empty());
    for (int colour : colours) {
        for (int id : monsters)
            expectAll(format("Monster/%d/monster_%02d_{idle_00,idle_01,damage_00,damage_01,dead}", colour, id));
    }
}

TEST_P(Pictures, EveryObstacleOfTheTablesHasItsVariants) {
    // These are values of a row's first column. The second column is the number of variants.
    constexpr int crumbling = 4;
    constexpr int bomb = 5;
    constexpr const char* blasts[] = {"_horizontal", "_vertical", "_round"};
    const rapidjson::Document tables = built::json("data/gameData.json");
    int stage = 0;
    for (const auto& rows : tables["STAGE_OBJECT_SPAWN_DATA"].GetArray()) {
        for (const auto& row : rows.GetArray()) {
            const int type = row[0].GetInt();
            const std::string stem = format("StageObject/%d/stage_object_%02d", type, stage);
            // An obstacle without variants has one picture with no number after the stem.
            if (row[1].GetInt() == 0) expectAll(stem);
            for (int variant = 0; variant < row[1].GetInt(); ++variant) {
                // A crumbling obstacle needs three pictures per variant: the plain one and two hit
                // states. Type 4 in stage 2 with one variant asks for stage_object_02_00,
                // stage_object_02_00_hit_00 and stage_object_02_00_hit_01.
                const char* hits = type == crumbling ? "{,_hit_00,_hit_01}" : "";
                // A bomb's variants are named by shape instead of number. The variant indexes
                // blasts, so a bomb's row can have at most three.
                expectAll(stem + (type == bomb ? blasts[variant] : format("_%02d%s", variant, hits)));
            }
        }
        // The stage number in the file names is the position in the table, counted from 0.
        ++stage;
    }
    EXPECT_EQ(stage, 8);
}

// Runs each Pictures test once per language, with the language code as the suffix of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Languages, Pictures, testing::ValuesIn(built::languageCodes),
                         [](const auto& language) { return language.param; });

TEST(Sounds, EveryNameHasAFileOfItsOwn) {
    // Collects the names that the game can ask for. The table's entries then strike them out, and
    // whatever is left has no sound.
    std::set<std::string> unheard;
    const std::regex soundName("SOUND_(BGM|SFX)_\\w+");
    for (const std::string& literal : built::sourceLiterals()) {
        if (std::regex_match(literal, soundName)) unheard.insert(literal);
    }
    // The fold inserts each list in turn, whatever its container type, as long as it has begin and
    // end.
    [&](const auto&... lists) { (unheard.insert(lists.begin(), lists.end()), ...); }(
        SOUND_BGM_STAGE, SOUND_SFX_WEAPON, SOUND_SFX_BUFF, SOUND_SFX_STAGE_OBJECT, SOUND_SFX_ACTIVE_SKILL,
        SOUND_SFX_STAGE_SELECT_WALK);
    // Had the collecting above found nothing, the final comparison would hold without proving
    // anything.
    EXPECT_TRUE(unheard.contains(SOUND_BGM_TITLE));

    const rapidjson::Document table = built::json("config/config_sound.json");
    std::set<std::string> files;
    for (const char* kind : {"BGM", "SFX"}) {
        for (const auto& entry : table[kind].GetArray()) {
            const std::string file = entry["file"].GetString();
            EXPECT_TRUE(std::filesystem::exists(built::path(file))) << file;
            // insert reports false for a file that an earlier entry already took, across both
            // kinds.
            EXPECT_TRUE(files.insert(file).second) << file << " is used twice";
            // A table entry that the code never names is no failure: erasing an absent name does
            // nothing.
            unheard.erase(entry["name"].GetString());
        }
    }
    // Comparing with an empty set, rather than testing for emptiness, makes a failure print the
    // names left over.
    EXPECT_EQ(unheard, std::set<std::string>{});
}

}  // namespace
}  // namespace quorravel
