#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/widget/ScrollView.h"
#include "host/phone/StandInPhone.h"
#include "progression/DailyManager.h"
#include "progression/WeaponManager.h"
#include "support/Journey.h"
#include "support/Sandbox.h"
#include "ui/menus/UIManager.h"
#include "ui/widgets/SmartButton.h"

namespace quorravel {

/// A player in the first stage with today's log-in bonus collected and nothing open, and what it takes to work menus.
class MenuJourney : public testing::Test {
protected:
    static constexpr const char* OK = "UI/btn_ok_off.png";
    static constexpr const char* CLOSE = "UI/btn_close.png";

    void SetUp() override { begin(CurrentGameMode::Normal); }

    void begin(CurrentGameMode mode) {
        startAgain(game, sandbox.options());
        ASSERT_TRUE(mode == CurrentGameMode::Endless ? startEndless(*game) : startStage(*game, 0));
        ASSERT_TRUE(game->runUntil([this] {
            dismissPopUp(*game);
            return DailyManager::getInstance().isDailyBonusGot();
        }));
        game->seconds(1);
        ASSERT_TRUE(settle(*game));
    }

    /// Kills the game, and comes back into the stage.
    void relaunch() { begin(CurrentGameMode::Normal); }
    void saveAndRelaunch() {
        game->background();
        relaunch();
    }

    static GameManager& manager() { return GameManager::getInstance(); }
    static UIManager& ui() { return UIManager::getInstance(); }
    static int swords() { return WeaponManager::getInstance().getWeaponNumber(); }
    static DailyManager& daily() { return DailyManager::getInstance(); }
    /// Everything that a reward can add to.
    static std::string wealth() {
        return format("%s coins, %d diamonds, %d swords", manager().getCoin().toString(), manager().getDiamond(),
                      swords());
    }
    static void setCoins(const TrillionNumber& coins) {
        manager().useCoin(manager().getCoin());
        manager().addCoin(coins, false);
    }
    static void setDiamonds(int diamonds) {
        manager().useDiamond(manager().getDiamond());
        manager().addDiamond(diamonds);
    }

    /// Taps a button as soon as it can be tapped, and lets what it starts come to rest.
    void press(const std::string& picture, float thenSeconds = 1) {
        ASSERT_TRUE(game->tapButton(picture)) << picture;
        game->seconds(thenSeconds);
    }
    void tap(const Node* node) {
        ASSERT_NE(node, nullptr);
        game->tap(node->getWorldBox().center());
    }
    /// Two taps in a row, the second following the button if it has started to move.
    void tapTwice(const std::string& picture) {
        ASSERT_TRUE(game->runUntil([&] { return game->canTap(game->findImage(picture)); })) << picture;
        const Ref<Node> button = game->findImage(picture);
        tap(button);
        tap(button);
    }
    /// Opens a menu from a bar, and one of its tabs.
    void open(const std::string& button, const std::string& tab = {}) {
        press(button);
        if (!tab.empty()) press(tab);
    }
    /// Does far more than each of today's missions asks.
    void finishEveryMission() {
        for (const auto report :
             {&DailyManager::clearDailyMissionGetItemBox, &DailyManager::clearDailyMissionHelpPartner,
              &DailyManager::clearDailyMissionMonster, &DailyManager::clearDailyMissionBigMonster,
              &DailyManager::clearDailyMissionActiveSkill, &DailyManager::clearDailyMissionWatchVideo,
              &DailyManager::clearDailyMissionRebonus, &DailyManager::clearDailyMissionSword}) {
            (daily().*report)(1'000'000);
        }
        daily().clearDailyMissionGetMoney(1'000'000'000);
        game->seconds(6);
    }
    void scrollToEnd() {
        game->find<ScrollView>()->jumpToPercentVertical(100);
        game->frames();
    }

    template <class T>
    std::size_t count() const {
        return game->findAll<T>().size();
    }
    bool shows(const std::string& picture) const { return game->findImage(picture) != nullptr; }

    Sandbox sandbox;
    std::optional<HeadlessGame> game;
};

}  // namespace quorravel
