// What the save tells the player, in the game's own window: saving that fails, a damaged save set aside at the start,
// and a file found in the save's place while the game runs; and the pause, which says the adventure is saved only when
// it is.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

#include "data/GameDataManager.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "progression/DailyManager.h"
#include "scenes/TitleScene.h"
#include "support/Journey.h"
#include "support/Sandbox.h"
#include "ui/menus/GameSaveMenu.h"
#include "ui/menus/UIManager.h"
#include "ui/menus/notices/SaveNotice.h"
#include "ui/widgets/SmartButton.h"
#include "ui/widgets/SmartText.h"

namespace quorravel {
namespace {

namespace fs = std::filesystem;

constexpr const char* OK = "UI/btn_ok_off.png";
constexpr const char* START = "UI/btn_gamestart_off.png";
constexpr const char* PAUSE = "UI/btn_pause_off.png";
constexpr const char* TITLE = "UI/btn_titleback_off.png";
constexpr const char* CARD_SAVED = "Pause/dialog_pause.png";
constexpr const char* CARD_UNSAVED = "Pause/dialog_pause_unsaved.png";

enum class Moment { SaveFails, DamagedAtStart, CopiedOver, MovedOver };

struct Language {
    LanguageType type;
    const char* chooser;
    const char* code;
};
constexpr Language JAPANESE{LanguageType::Japanese, "UI/btn_start_jp_off.png", "ja"};
constexpr Language TRADITIONAL{LanguageType::TraditionalChinese, "UI/btn_start_zh_off.png", "zh_TW"};
constexpr Language SIMPLIFIED{LanguageType::SimplifiedChinese, "UI/btn_start_sh_off.png", "zh_CN"};
constexpr Language LANGUAGES[] = {JAPANESE, TRADITIONAL, SIMPLIFIED};

/// Words that only the text of this kind holds, in each language: what tells the kinds apart to the player.
struct OwnWords {
    StoreNotice::Kind kind;
    const char* japanese;
    const char* traditional;
    const char* simplified;

    const char* in(const Language& language) const {
        return language.type == LanguageType::Japanese             ? japanese
               : language.type == LanguageType::TraditionalChinese ? traditional
                                                                   : simplified;
    }
};
constexpr OwnWords OWN_WORDS[] = {
    {StoreNotice::Kind::SaveFailing, "セーブできなかった", "冒險無法存檔", "冒险无法存档"},
    {StoreNotice::Kind::DamagedSaveSetAside, "あたらしい ぼうけんを はじめる", "將開始新的冒險", "将开始新的冒险"},
    {StoreNotice::Kind::FoundFileKept, "みつかったファイル", "找到的檔案", "找到的文件"},
    {StoreNotice::Kind::EarlierSaveRestored, "ひとつまえの セーブから つづける", "從前一次的存檔繼續",
     "从上一次的存档继续"},
};

/// Over 200 characters, as a save folder deep in a home folder may be.
std::string deepFolder() {
    std::string folder = "save";
    for (int depth = 0; depth < 6; ++depth) folder += "/a-folder-with-a-rather-long-name-" + std::to_string(depth);
    return folder;
}

/// A path of exactly this many letters, down through folders of this name, to `leaf`.
std::string pathOfLength(std::size_t letters, const std::u32string& folder, const std::u32string& leaf) {
    std::u32string path = U"/home/player";
    for (int depth = 0; path.size() + 1 + leaf.size() < letters; ++depth) {
        path += U"/" + folder + decodeUtf8(std::to_string(depth)).value();
    }
    path.resize(letters - leaf.size() - 1);
    if (path.back() == U'/') path.back() = U'_';
    return encodeUtf8(path + U"/" + leaf);
}

/// The end of a path from its `count`-th slash from the end, or from the start when it has fewer.
std::string lastParts(const std::string& path, int count) {
    std::size_t from = path.size();
    while (count-- > 0 && from != std::string::npos && from > 0) from = path.rfind('/', from - 1);
    return from == std::string::npos ? path : path.substr(from);
}

bool isKana(char32_t letter) {
    return letter >= U'\u3040' && letter <= U'\u30ff';
}

/// The height of the tallest letter of a text, as it is drawn.
float letterHeight(const SmartText& text) {
    float tallest = 0;
    for (int index = 0; index < text.getStringLength(); ++index) {
        if (const Node* letter = text.getLetter(index)) tallest = std::max(tallest, letter->getWorldBox().size.height);
    }
    return tallest;
}

class SaveNotices : public testing::Test {
protected:
    /// A new player: the game launches, and the player chooses a language and comes to the title.
    void launch(const Language& language, const std::string& folder = "save", Size window = {640, 1136}) {
        options = sandbox.options();
        options.engine.saveDirectory = sandbox.path(folder);
        options.engine.frameSize = window;
        game.emplace(options);
        game->launch();
        ASSERT_TRUE(game->tapButton(language.chooser));
        ASSERT_TRUE(waitForScene(*game, "TitleScene"));
    }
    std::string savePath() const { return options.engine.saveDirectory + "/save.db"; }

    /// Going to the background saves.
    void save() {
        game->background();
        game->foreground();
        game->frames();
    }
    void makeSavesFail() {
        fs::remove_all(options.engine.saveDirectory);
        sandbox.write(fs::relative(options.engine.saveDirectory, sandbox.path("")), "a file in the folder's place");
    }
    void letSavesSucceed() { fs::remove(options.engine.saveDirectory); }

    static const SmartButton* okButton(const SaveNotice& notice) {
        for (const Node* child : notice.getChildren()) {
            if (const auto* button = dynamic_cast<const SmartButton*>(child)) return button;
        }
        return nullptr;
    }

    /// The notice that is on screen once it has come to rest, if any.
    SaveNotice* restingNotice() {
        game->seconds(1);
        SaveNotice* notice = game->find<SaveNotice>();
        return notice && game->canTap(okButton(*notice)) ? notice : nullptr;
    }

    /// The notice names the path, says the rest in the player's language in the words of its kind, and keeps every
    /// letter inside its panel.
    void expectTold(const SaveNotice& notice, const std::string& path, const Language& language,
                    StoreNotice::Kind kind) {
        EXPECT_EQ(notice.path()->getString(), path);
        const std::u32string words = decodeUtf8(notice.message()->getString()).value();
        for (const char32_t letter : words) {
            EXPECT_FALSE((letter >= U'a' && letter <= U'z') || (letter >= U'A' && letter <= U'Z')) << encodeUtf8(words);
        }
        EXPECT_EQ(std::ranges::any_of(words, isKana), language.type == LanguageType::Japanese) << encodeUtf8(words);
        told.insert(encodeUtf8(words));
        expectInItsOwnWords(notice, language, kind);
        expectInsideItsPanel(notice);
    }

    /// The message holds the words of its kind, and those of no other.
    static void expectInItsOwnWords(const SaveNotice& notice, const Language& language, StoreNotice::Kind kind) {
        const std::string& message = notice.message()->getString();
        for (const OwnWords& words : OWN_WORDS) {
            EXPECT_EQ(message.find(words.in(language)) != std::string::npos, words.kind == kind)
                << words.in(language) << " in " << message;
        }
    }

    /// Every letter lies inside the panel and inside its own text's box, and the texts neither overlap each other
    /// nor the OK button.
    static void expectInsideItsPanel(const SaveNotice& notice) {
        const Rect panel = notice.getWorldBox();
        const Rect button = okButton(notice)->getWorldBox();
        Rect above;
        for (const SmartText* text : {notice.message(), notice.path()}) {
            const Rect box = text->getWorldBox();
            EXPECT_FALSE(box.intersects(button));
            EXPECT_TRUE(above == Rect{} || box.top() <= above.bottom()) << "the texts overlap";
            above = box;
            int outside = 0, astray = 0;
            for (int index = 0; index < text->getStringLength(); ++index) {
                const Node* letter = text->getLetter(index);
                if (!letter) continue;
                const Rect cell = letter->getWorldBox();
                outside += !panel.contains(cell.origin) ||
                           !panel.contains(cell.origin + Vec2{cell.size.width, cell.size.height});
                astray += !box.contains(cell.center());
            }
            EXPECT_EQ(outside, 0) << "letters outside the panel: " << text->getString();
            EXPECT_EQ(astray, 0) << "letters outside their text's box: " << text->getString();
        }
    }

    /// Shows a notice as the store would, and waits until it has come to rest.
    SaveNotice* tell(StoreNotice::Kind kind, const std::string& path) {
        UIManager::getInstance().popSaveNotice({kind, path});
        return restingNotice();
    }
    void closeNotice() {
        ASSERT_TRUE(game->tapButton(OK));
        game->seconds(1);
    }

    /// The player closes the notice and takes the game on from the title, where a new player's opening begins.
    void expectClosedAndPlayedOn() {
        ASSERT_TRUE(game->tapButton(OK));
        game->seconds(1);
        EXPECT_EQ(game->find<SaveNotice>(), nullptr);
        ASSERT_TRUE(game->tapButton(START));
        EXPECT_EQ(GameManager::getInstance().getCurrentGameMode(), CurrentGameMode::Normal);
        EXPECT_TRUE(game->runUntil([&] { return !game->canTap(game->findImage(START)); }));
    }

    Sandbox sandbox;
    HeadlessOptions options;
    std::optional<HeadlessGame> game;
    /// What the notices have said, in every language.
    std::set<std::string> told;
};

TEST_F(SaveNotices, EachMomentIsToldInThePlayersLanguageNamingTheFileAndThenTheGamePlaysOn) {
    const struct {
        Moment moment;
        Language language;
        bool deep = false;
    } cases[] = {
        {Moment::SaveFails, JAPANESE},          {Moment::SaveFails, TRADITIONAL},
        {Moment::SaveFails, SIMPLIFIED},        {Moment::SaveFails, JAPANESE, true},
        {Moment::DamagedAtStart, JAPANESE},     {Moment::DamagedAtStart, TRADITIONAL},
        {Moment::DamagedAtStart, SIMPLIFIED},   {Moment::DamagedAtStart, TRADITIONAL, true},
        {Moment::CopiedOver, JAPANESE},         {Moment::CopiedOver, TRADITIONAL},
        {Moment::CopiedOver, SIMPLIFIED, true}, {Moment::MovedOver, SIMPLIFIED},
    };
    for (const auto& [moment, language, deep] : cases) {
        SCOPED_TRACE(testing::Message() << "moment " << static_cast<int>(moment) << ", " << language.chooser
                                        << (deep ? ", deep" : ""));
        game.reset();
        fs::remove_all(sandbox.path("save"));
        fs::remove(sandbox.path("older.db"));
        const std::string folder = deep ? deepFolder() : "save";
        if (moment == Moment::DamagedAtStart) sandbox.write(folder + "/save.db", "not a save at all");
        launch(language, folder);
        std::string path;
        switch (moment) {
            case Moment::SaveFails:
                ASSERT_EQ(restingNotice(), nullptr);
                makeSavesFail();
                save();
                path = options.engine.saveDirectory;
                break;
            case Moment::DamagedAtStart: path = savePath() + ".damaged-1"; break;
            case Moment::CopiedOver:
                // An older copy of the save, put back by hand.
                fs::copy_file(savePath(), sandbox.path("older.db"));
                store().setString("SAVE_NOTICE_TEST_KEY", "a later save");
                save();
                fs::copy_file(sandbox.path("older.db"), savePath(), fs::copy_options::overwrite_existing);
                save();
                path = savePath() + ".replaced-1";
                break;
            case Moment::MovedOver:
                // What is no save at all is kept as a damaged one.
                fs::rename(sandbox.write("words.txt", "some words, and no save"), savePath());
                save();
                path = savePath() + ".damaged-1";
                break;
        }
        const SaveNotice* notice = restingNotice();
        ASSERT_NE(notice, nullptr);
        const auto kind = moment == Moment::SaveFails        ? StoreNotice::Kind::SaveFailing
                          : moment == Moment::DamagedAtStart ? StoreNotice::Kind::DamagedSaveSetAside
                                                             : StoreNotice::Kind::FoundFileKept;
        expectTold(*notice, path, language, kind);
        expectClosedAndPlayedOn();
    }
    // Each of the three kinds is told differently in each language.
    EXPECT_EQ(told.size(), 9u);
}

TEST_F(SaveNotices, EachKindIsToldInItsOwnWordsInEveryLanguage) {
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.code);
        game.reset();
        launch(language, language.code);
        for (const OwnWords& words : OWN_WORDS) {
            SCOPED_TRACE(words.japanese);
            const SaveNotice* notice = tell(words.kind, options.engine.saveDirectory);
            ASSERT_NE(notice, nullptr);
            expectInItsOwnWords(*notice, language, words.kind);
            closeNotice();
        }
    }
}

TEST_F(SaveNotices, ALongPathGivesWayAloneAndEveryLetterStaysInsideThePanel) {
    // From a path as short as a save folder's can be to one far longer than a screen can hold, and one of wide
    // letters.
    const struct {
        std::size_t letters;
        std::u32string folder = U"a-folder-";
        const char* name = "narrow";
    } paths[] = {{32}, {128}, {312}, {312, U"ぼうけんのきろく", "wide"}, {4000}};
    const std::u32string leaves[] = {U"quorravel", U"save.db.damaged-1", U"save.db.replaced-1", U"save.db.damaged-2"};
    for (const Language& language : LANGUAGES) {
        game.reset();
        // A small window, where the letters come out smallest.
        launch(language, language.code, {398, 707});
        for (std::size_t kind = 0; kind < std::size(OWN_WORDS); ++kind) {
            float sentenceSize = 0;
            for (const auto& [letters, folder, name] : paths) {
                SCOPED_TRACE(testing::Message() << language.code << ", " << OWN_WORDS[kind].japanese << ", " << letters
                                                << " letters of " << encodeUtf8(folder));
                const std::string path = pathOfLength(letters, folder, leaves[kind]);
                const SaveNotice* notice = tell(OWN_WORDS[kind].kind, path);
                ASSERT_NE(notice, nullptr);
                if (sentenceSize == 0) sentenceSize = letterHeight(*notice->message());
                EXPECT_EQ(letterHeight(*notice->message()), sentenceSize);
                expectInsideItsPanel(*notice);
                // The path may come down in size, but not past reading.
                EXPECT_GE(letterHeight(*notice->path()), sentenceSize * 0.7f);

                // A path that does not fit loses its middle, and keeps its top and the folder that holds the file.
                const std::string shown = notice->path()->getString();
                const std::size_t cut = shown.find("…");
                if (cut != std::string::npos) {
                    const std::string head = shown.substr(0, cut), tail = shown.substr(cut + std::strlen("…"));
                    EXPECT_TRUE(path.starts_with(head) && path.ends_with(tail)) << shown;
                    EXPECT_TRUE(head.starts_with("/home/player/")) << shown;
                    EXPECT_TRUE(tail.ends_with(lastParts(path, 2))) << shown;
                } else {
                    EXPECT_EQ(shown, path);
                }
                if (letters >= 312) {
                    keepShot(*game, format("save-notice-%s-%d-%d-%s", language.code, kind, letters, name));
                }
                closeNotice();
            }
        }
    }
}

TEST_F(SaveNotices, ThePauseSaysTheAdventureIsSavedOnlyWhenItIsAndTellsAtOnceWhenItIsNot) {
    for (const Language& language : LANGUAGES) {
        for (const bool diskIsFull : {false, true}) {
            SCOPED_TRACE(testing::Message() << language.code << (diskIsFull ? ", the disk is full" : ""));
            const bool passed = runInChildProcess([&] {
                // Whoever starts the game may leave the signal of a file grown too large to end it.
                std::signal(SIGXFSZ, SIG_DFL);
                options = sandbox.options();
                options.engine.saveDirectory = sandbox.path(language.code);
                game.emplace(options);
                ASSERT_TRUE(startStage(*game, 0));
                GameDataManager::getInstance().setCurrentLanguage(language.type);
                ASSERT_TRUE(enterStageScene(*game));
                ASSERT_TRUE(game->runUntil([&] {
                    dismissPopUp(*game);
                    return DailyManager::getInstance().isDailyBonusGot();
                }));
                ASSERT_TRUE(settle(*game));
                ASSERT_EQ(restingNotice(), nullptr);
                // Something worth saving since the last save.
                GameManager::getInstance().addCoin(TrillionNumber(1), false);

                rlimit usual{};
                getrlimit(RLIMIT_FSIZE, &usual);
                const rlimit full{0, usual.rlim_max};
                if (diskIsFull) setrlimit(RLIMIT_FSIZE, &full);
                ASSERT_TRUE(game->tapButton(PAUSE));
                setrlimit(RLIMIT_FSIZE, &usual);

                const SaveNotice* notice = restingNotice();
                keepShot(*game, format("pause-%s-%s", language.code, diskIsFull ? "unsaved" : "saved"));
                ASSERT_EQ(game->sceneName(), "PauseScene");
                EXPECT_NE(game->find<GameSaveMenu>(), nullptr);
                EXPECT_EQ(game->findImage(CARD_SAVED) != nullptr, !diskIsFull);
                EXPECT_EQ(game->findImage(CARD_UNSAVED) != nullptr, diskIsFull);
                EXPECT_EQ(notice != nullptr, diskIsFull);
                if (notice) {
                    EXPECT_EQ(notice->getParent(), director().getRunningScene());
                    expectInItsOwnWords(*notice, language, StoreNotice::Kind::SaveFailing);
                    closeNotice();
                    keepShot(*game, format("pause-%s-unsaved-card", language.code));
                }

                // From the pause to the title, with nothing more to tell.
                ASSERT_TRUE(game->tapButton(TITLE));
                ASSERT_TRUE(waitForScene(*game, "TitleScene"));
                EXPECT_EQ(restingNotice(), nullptr);
                game.reset();
            });
            EXPECT_TRUE(passed);
        }
    }
}

TEST_F(SaveNotices, SavingThatFailsIsToldOnceAndAgainOnlyAfterASaveHasSucceeded) {
    launch(JAPANESE);
    makeSavesFail();
    for (int failed = 0; failed < 3; ++failed) save();
    ASSERT_NE(restingNotice(), nullptr);
    ASSERT_TRUE(game->tapButton(OK));
    for (int failed = 0; failed < 3; ++failed) save();
    game->seconds(1);
    EXPECT_EQ(game->find<SaveNotice>(), nullptr);

    letSavesSucceed();
    save();
    makeSavesFail();
    save();
    EXPECT_NE(restingNotice(), nullptr);
}

TEST_F(SaveNotices, ANoticeThatGoesWithItsSceneComesBackOnTheNextUntilItIsClosed) {
    sandbox.write("save/save.db", "not a save at all");
    launch(JAPANESE);
    ASSERT_NE(restingNotice(), nullptr);
    const auto nextTitle = [&] {
        GameManager::getInstance().releaseScene();
        director().replaceScene(create<TitleScene>(), 0.3f);
        game->seconds(1);
        return waitForScene(*game, "TitleScene");
    };
    ASSERT_TRUE(nextTitle());
    const SaveNotice* notice = restingNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getParent(), director().getRunningScene());
    expectClosedAndPlayedOn();
    ASSERT_TRUE(nextTitle());
    EXPECT_EQ(restingNotice(), nullptr);
}

}  // namespace
}  // namespace quorravel
