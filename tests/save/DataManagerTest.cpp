/*
 * Checks how the game's saved values become text, are encrypted under a key from the settings, and
 * are read back, and how delimited lists are split and joined. Tests write through saves() and
 * look at the raw text through store(), so that the stored form and the value read back are tested
 * apart. A missing key, a text that does not decrypt and a text that is no number lead to
 * different results, and the tests pin down which.
 */
#include "core/SaveKeys.h"
#include "engine/storage/KeyValueStore.h"
#include "save/DataEncryptor.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

// Boots with the options as they stand, so a test that needs other settings has to kill, change
// them and boot again.
struct SaveStore : StateTest {
    SaveStore() { boot(); }
};

TEST_F(SaveStore, EncryptsUnderTheKeyOfTheSettings) {
    saves().saveData("zero", 0);
    EXPECT_EQ(store().getString("zero"), "D7hjrXWpimY=");
    EXPECT_EQ(saves().loadData("zero", 0), 0);
    EXPECT_EQ(saves().loadData("zero", "", false), "D7hjrXWpimY=");

    // The new key only counts from the next boot. The result is then -1 and not the fallback 0: a
    // number that is present but unreadable is told apart from an absent one.
    kill();
    options.engine.settings.overlay(Json::parse(R"({"saveKey": "another key!"})"));
    boot();
    EXPECT_EQ(saves().loadData("zero", 0), -1);
}

TEST_F(SaveStore, ReadsASaveOfWhichSomeEncryptedValueDecryptsOrNoneIsEncrypted) {
    // Each encrypted value holds the same text, so the rows of the table differ only in the key
    // used and the order.
    const auto under = [](const char* key) { return DataEncryptor::encrypt("12", key); };
    // values[i] is stored under keys[i], so a row may hold at most three values.
    const std::vector<std::string> keys = {SaveKey::DIAMONDS, SaveKey::SAVED_AT, SaveKey::RUN.coins};
    const struct {
        const char* name;
        std::vector<std::string> values;
        /// A value that the game keeps plain, or that the player wrote by hand, in the cipher's form.
        bool handMade;
        bool read;
    } cases[] = {
        {"plain values alone", {"1", "0.5", "\xff?garbled"}, false, true},
        {"one value under this key, the others under another",
         {under("another key!"), under("abcdefghijkl")},
         false,
         true},
        {"one value under another key, the others under this one",
         {under("abcdefghijkl"), under("another key!")},
         false,
         true},
        {"every value under another key", {"1", under("another key!"), under("another key!")}, false, false},
        {"a hand-made value alone in the cipher's form", {"1"}, true, true},
        {"a hand-made value beside values under another key", {under("another key!")}, true, false},
    };
    for (const auto& [name, values, handMade, read] : cases) {
        // The store is emptied for each row, as a readable value left by one row could decide the
        // next.
        SCOPED_TRACE(name);
        while (!store().all().empty()) store().erase(std::string(store().all().begin()->first));
        // Written straight to the store, because saveData would encrypt the prepared texts once
        // more.
        for (std::size_t i = 0; i < values.size(); ++i) store().setString(keys[i], values[i]);
        // This entry lies outside the three keys above and counts neither way: beside a plain "1"
        // the save still reads, and beside a value under another key it still does not.
        if (handMade) store().setString("KEY_AUDIO_VOLUME", "AAAAAAAAAAA=");
        EXPECT_EQ(saves().readsTheSave(), read);
    }
}

TEST_F(SaveStore, EachTypeHasItsTextForm) {
    // Encryption is off here, so the store holds the bare text. Each call overwrites the same key.
    const auto textOf = [](auto value) {
        saves().saveData("key", value, false);
        return store().getString("key");
    };
    EXPECT_EQ(textOf(-42), "-42");
    EXPECT_EQ(textOf(7L), "7");
    EXPECT_EQ(textOf(true), "1");
    EXPECT_EQ(textOf("words"), "words");
    EXPECT_EQ(textOf(0.1f), "0.1");
    EXPECT_EQ(textOf(0.00001f), "1e-05");
    EXPECT_EQ(textOf(1.0 / 3), "0.3333333333333333");
    // A float is written with seven significant digits, so 1234567.9 loses its fraction and
    // becomes 1234568.
    EXPECT_EQ(textOf(1234567.9f), "1234568");
}

TEST_F(SaveStore, ReadsWhatItCanOfAText) {
    // The leading number counts: " +12abc" gives 12. Without one an integer reads as -1 and a
    // floating value as 0. 4000000000 overflows an int and gives -1 for long as well, while a bool
    // is false here only for "0".
    const struct {
        const char* text;
        int asInt;
        double asDouble;
        bool asBool;
    } cases[]{{"0", 0, 0, false},    {" +12abc", 12, 12, true}, {"a12", -1, 0, true},
              {"2.5", 2, 2.5, true}, {"nan", -1, 0, true},      {"4000000000", -1, 4e9, true}};
    for (const auto& [text, asInt, asDouble, asBool] : cases) {
        SCOPED_TRACE(text);
        saves().saveData("key", text);
        // The numeric fallback is 4, which no row expects, so a fallback used for a text that is
        // present would show.
        EXPECT_EQ(saves().loadData("key", 4), asInt);
        EXPECT_EQ(saves().loadData("key", 4L), asInt);
        EXPECT_EQ(saves().loadData("key", 4.0), asDouble);
        EXPECT_EQ(saves().loadData("key", 4.0f), asDouble);
        EXPECT_EQ(saves().loadData("key", false), asBool);
    }
}

TEST_F(SaveStore, AnAbsentKeyGivesTheFallbackAndAPlainOneDoesNotDecrypt) {
    EXPECT_EQ(saves().loadData("absent", 4), 4);
    EXPECT_EQ(saves().loadData("absent", "0,0"), "0,0");
    EXPECT_FALSE(saves().loadData("absent", false));

    // The text "12" is stored bare but read as if encrypted. A string then comes back empty and an
    // int as -1, while loadCount returns its fallback.
    saves().saveData("plain", 12, false);
    EXPECT_EQ(saves().loadData("plain", "fallback"), "");
    EXPECT_EQ(saves().loadData("plain", 4), -1);
    EXPECT_EQ(saves().loadCount("plain", 4), 4);
}

TEST(SavedLists, KeepEmptyParts) {
    using Texts = std::vector<std::string>;
    // An empty text has no parts at all, whereas a trailing delimiter adds an empty one: "a;b;"
    // has three. An empty delimiter leaves the text whole.
    EXPECT_EQ(Game::getDelimitedStringList("", ";"), Texts{});
    EXPECT_EQ(Game::getDelimitedStringList("a;b;", ";"), (Texts{"a", "b", ""}));
    EXPECT_EQ(Game::getDelimitedStringList("a::b", "::"), (Texts{"a", "b"}));
    EXPECT_EQ(Game::getDelimitedStringList("ab", ""), Texts{"ab"});
    // Empty and unreadable parts become 0 and keep their place, so the positions in the list still
    // match the text. This differs from loadData, which gives -1.
    EXPECT_EQ(Game::getDelimitedIntList("3,,7x,y", ","), (std::vector{3, 0, 7, 0}));
    EXPECT_EQ(Game::getStringFromIntList({1, -2, 3}, "|"), "1|-2|3");
    EXPECT_EQ(Game::getStringFromIntList({}, "|"), "");
}

}  // namespace
}  // namespace quorravel
