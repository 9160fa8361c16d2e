#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "progression/TimeManager.h"

namespace quorravel {

class BoardManager;
class BottomMenu;
class MenuBar;
class PointingArrow;
class SmartButton;
class Sprite;
struct RayHit;

/// The scene in which a stage is played. It owns the physics world, the board and the two bars, turns a drag into an
/// aim and a release into a throw, and watches the throw until every weapon rests.
class GameScene : public Scene, public TimeUpdateListener {
public:
    /// The sheets take longer to decode than a fade lasts, so the scenes that lead here call this ahead of time.
    static void loadSheets();

    void init();
    void onEnter() override;
    void update(float seconds) override;
    void onTimeUpdated(const SmartTime& /*now*/) override {}
    void onSleepTimeUpdated(std::int64_t /*seconds*/) override {}

    BoardManager* getBoard() const { return board_; }
    /// Whether a touch in the play band would start an aim now.
    bool canAim() const;
    /// Where the next throw leaves from.
    void updateNextXPosition(float x) { throwStartX_ = x; }
    /// Abandons the aim in progress; false when there is none.
    bool cancelThrow();

    /// Counts the throw's round and plays it: when every weapon is back, or when a battle saved during a throw is
    /// loaded.
    void finishThrow();
    void showGameOver();
    /// After a give-up.
    void resetGame();
    void continueGame();
    /// Moves on to the stage's story once the boss has taken `bossSeconds` to die and the party has walked off.
    void showStageClear(float bossSeconds);

private:
    /// The finger that is aiming.
    struct Drag {
        Vec2 start;
        /// Follows the finger, but not its trembling.
        float steadyX = 0;
        Node* dot = nullptr;
    };

    void addBars();
    void addThrowControls();
    void listenToContacts();
    void playMusic();
    void greetPlayer();
    void startThrow();
    void checkAllRest(float seconds);
    void offerBreakButton();

    // The aim (GameSceneAim.cpp).
    void listenToTouches();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void endDrag();
    void arrowDirection(Vec2 direction);
    std::optional<RayHit> hitDetection(Vec2 from, Vec2 to, const PhysicsBody* ignored = nullptr) const;
    void cancelThrowAnimation();
    void closeThrowAnimation();
    Vec2 throwStart() const;
    float playBandTop() const;

    BoardManager* board_ = nullptr;
    MenuBar* topBar_ = nullptr;
    BottomMenu* bottomBar_ = nullptr;
    PointingArrow* arrow_ = nullptr;
    Sprite* cancelFrame_ = nullptr;
    SmartButton* breakButton_ = nullptr;

    std::optional<Drag> drag_;
    Vec2 aim_;
    float throwStartX_ = 0;
    float secondsInFlight_ = 0;
    bool inCancelZone_ = false;
    bool breakButtonOffered_ = false;
    bool entered_ = false;
};

}  // namespace quorravel
