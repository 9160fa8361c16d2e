#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/GameConstant.h"
#include "core/ZOrder.h"
#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Singleton.h"
#include "engine/storage/KeyValueStore.h"
#include "number/TrillionNumber.h"
#include "ui/menus/RewardKinds.h"

namespace quorravel {

class AllKillPopDialog;
class BottomMenu;
class GameClearMenu;
class GameOverMenu;
class MenuBar;
class Node;
class PauseScene;
class PopDialog;
class SaveNotice;
class SpeedUpPop;
class WeaponList;
class Widget;

/// The one place through which the game's logic opens pop-ups and talks to the stage's bars.
///
/// A pop-up goes on the scene that is registered. When that scene does not suit it, the pop-up is either dropped or
/// waits, across changes of scene, for one that does. Every node is only watched, so nothing here can reach a menu that
/// is gone: a call whose target is missing does nothing.
class UIManager : public Singleton<UIManager>, public TimerTarget {
public:
    using Callback = std::function<void()>;

    // Registration.

    /// Only the stage has bars.
    void getAllUIElement(MenuBar* topBar, BottomMenu* bottomBar, Node* scene);
    void releaseUIContent();
    bool isCurrentScene(SCENE_TYPE kind) const;
    void setPauseScene(PauseScene* scene);
    /// Pops the pause scene, if there is one.
    void releasePauseScene();
    void setWeaponList(WeaponList* list);
    void releaseWeaponList();
    /// The shop's button that has asked for a video.
    void getDiamondRewardRequestSender(Widget* button);

    // Pop-ups that wait for their scene.

    /// Lines of text, or with `present` the tutorial's gift. Waits until the registered scene is the running one.
    void popMessage(const std::vector<std::string>& lines, bool present = false, Widget* opener = nullptr);
    /// The same with a picture for a message.
    void popMessageCallback(const std::string& picture, Callback onClosed, Widget* opener = nullptr);
    /// Waits only while there is no scene. The title, the castle map and the pause drop it. Medals are 0 to 2.
    void popAchievementClear(int medal, const std::string& title);
    /// Waits only while there is no scene. Everything but the stage drops it, and so does the tutorial.
    void popDailyMissionClear(const std::string& text, Color color);
    void popGameOver();
    void popGameOverNotice();
    void popMoneyRewardNotice(const TrillionNumber& amount);
    void popVideoMoneyRewardNotice(const TrillionNumber& amount);
    void popPartnerLockingSystemNotice();
    void popPolygonMonsterNotice();
    /// What the save tells the player. One is shown at a time, in turn, over everything else once the registered scene
    /// runs, or over the pause while there is one; one that goes with its scene before the player has closed it comes
    /// back on the next.
    void popSaveNotice(const StoreNotice& notice);

    // Pop-ups that are dropped when there is no scene.

    void popRoundClearReward(AllKillKind kind, Callback onClosed);
    void popDailyBonus();
    void popMaximumMessage(MaximumKind kind, std::int64_t value = 0);
    void popSpeedUpMessage(Widget* opener);
    void popGameClear();
    void popReview();
    void popBossCutIn(int boss, Callback onFinished);
    void popBackToTitleNotice(Widget* opener);
    void popEndlessModeStageSelectNotice();
    /// Pushes the pause scene with its dialog, which says that the adventure is saved only when it is.
    void popGameSave(bool saved);

    // The results of rewarded videos, for the menu that asked.

    void getDiamondRewardSuccess();
    void getDiamondRewardFailed();
    void speedUpRewardSuccess(int seconds);
    void speedUpRewardFailed();
    void gameContinueSuccess();
    void gameOverMenuRewardSuccess(const TrillionNumber& stageCoin);
    void gameOverMenuRewardFailed();
    void gameClearMenuRewardSuccess(const TrillionNumber& stageCoin);
    void gameClearMenuRewardFailed();
    /// The all-kill video pays the bonus that its dialog offered.
    void roundClearRewardSuccess(const TrillionNumber& bonus);
    void roundClearRewardFailed();
    /// Also closes the menu.
    void releaseGameOverMenu();
    void releaseGameClearMenu();
    void releaseRoundClear();

    // The top bar.

    /// Whether there was a bar to tell.
    bool enableSpeedUpBtn(bool enabled);
    void updateSpeedUpTimer(int seconds);
    void closeSpeedUpUI();
    void achievementNoticeEnable(bool shown);
    void dailyNoticeEnable(bool shown);
    void updateCoin(const TrillionNumber& amount, bool added);
    void updateDiamond(std::int64_t count, bool added);
    void updateRound();
    void callDailyAndAchievementMenu(Widget* sender = nullptr);
    /// Of both bars.
    void allBtnEnable(bool enabled);

    // The bottom bar.

    /// Whether there was a bar to tell.
    bool diamondRewardNoticeEnabled(bool shown);
    void weaponListUINoticeEnabled(bool shown);
    void updateWeaponNumber();
    void updateMP(int mp, int maximum);
    void enableActiveSkill(SummonKind summon);
    void updateActiveBtnAvalible();
    void updateActivatedSummon(SummonKind summon, const std::string& text);
    void deactivateActiveSkill(SummonKind summon);
    void callShopMenu();

private:
    using Condition = std::function<bool()>;

    /// Shows a pop-up now if it can be, and otherwise as soon as it can.
    void showWhen(Condition ready, Callback show, float retrySeconds = EVERY_FRAME);
    /// The same for a toast, which is worth waiting for only between two scenes.
    void showToastWhen(Condition ready, Callback show, float retrySeconds);
    Condition sceneIs(SCENE_TYPE kind) const;
    Condition anyScene() const;
    Condition sceneIsRunning() const;

    template <class PopUp, class... Args>
    PopUp* open(ZOrder zOrder, Vec2 position, Args&&... args);
    void createMessage(PopDialog* dialog, const Widget* opener);
    void placeToast(Node* toast);
    void showSaveNotice();

    /// Null also while no scene is registered.
    MenuBar* topBar() const;
    BottomMenu* bottomBar() const;

    std::int64_t waitingCounter_ = 0;
    Weak<Node> scene_;
    Weak<PauseScene> pauseScene_;
    Weak<MenuBar> topBar_;
    Weak<BottomMenu> bottomBar_;
    Weak<GameOverMenu> gameOverMenu_;
    Weak<GameClearMenu> gameClearMenu_;
    Weak<AllKillPopDialog> allKillDialog_;
    Weak<SpeedUpPop> speedUpPop_;
    Weak<WeaponList> weaponList_;
    Weak<Widget> diamondRewardRequester_;
    /// The first is the one on screen, or the next to be.
    std::deque<StoreNotice> saveNotices_;
    Weak<SaveNotice> shownSaveNotice_;
};

}  // namespace quorravel
