/*
 * Sets up the battle scene and steers a throw from start to finish. init builds the physics world,
 * the board, the bars and the controls, and passes weapon contacts on to the board. startThrow
 * then locks the input and checks the board every frame, until finishThrow releases the lock and
 * starts the next round. Game over and stage clear drop that per-frame check, so finishThrow does
 * not run after them.
 */
#include "stage/GameScene.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ZOrder.h"
#include "data/GameDataManager.h"
#include "engine/action/Actions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "scenes/EndingScene.h"
#include "services/AdsManager.h"
#include "services/AudioManager.h"
#include "stage/BoardManager.h"
#include "stage/BoardPhysics.h"
#include "stage/BoardRules.h"
#include "stage/InputManager.h"
#include "stage/objects/PointingArrow.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/BottomMenu.h"
#include "ui/menus/MenuBar.h"
#include "ui/menus/UIManager.h"
#include "ui/widgets/Shield.h"
#include "ui/widgets/SmartButton.h"

namespace quorravel {
namespace {

constexpr const char* THROW_WEAPON_KEY = "THROW_WEAPON_KEY";
/// The break button comes when all is thrown, or after this long at the latest.
constexpr float BREAK_OFFER_SECONDS = 2;

constexpr std::array SHEETS{TexturePlist::Map,       TexturePlist::Item,     TexturePlist::Character,
                            TexturePlist::Skills,    TexturePlist::Monster,  TexturePlist::StageObject,
                            TexturePlist::Pause,     TexturePlist::Tutorial, TexturePlist::Achievement,
                            TexturePlist::BossCutIn, TexturePlist::Weapon,   TexturePlist::WeaponList};

/// The two bodies of a contact, told apart.
struct Strike {
    PhysicsBody& weapon;
    PhysicsBody& other;
};

/// Nothing unless exactly one of them is a weapon.
std::optional<Strike> strikeOf(const PhysicsContact& contact) {
    const bool first = kindOf(contact.a) == ColisionType::Weapon;
    // Equal answers mean two weapons or none, and neither case is a strike.
    if (first == (kindOf(contact.b) == ColisionType::Weapon)) return std::nullopt;
    return first ? Strike{contact.a, contact.b} : Strike{contact.b, contact.a};
}

bool inTutorial() {
    return TutorialManager::getInstance().isTutorialStarting();
}

}  // namespace

void GameScene::loadSheets() {
    for (const TexturePlist sheets : SHEETS) GameDataManager::getInstance().loadGameTexture(sheets);
}

void GameScene::init() {
    PhysicsWorld& world = initWithPhysics();
    world.setFixedUpdateRate(60);
    // Without gravity, weapons fly in straight lines between bounces.
    world.setGravity({});
    world.setSpeed(5);
    loadSheets();

    auto& game = GameManager::getInstance();
    throwStartX_ = Game::SCREEN_CENTER.x;
    // No lock of the last stage holds here, but the board may take one as it builds: a round that a saved battle
    // still owes keeps its lock until that round is over.
    InputManager::getInstance().releaseAll();
    board_ = addAt<BoardManager>(ZOrder::Board, this);
    game.showDailyBonus(false);
    addBars();
    board_->setBouns(playBandTop());
    addThrowControls();
    listenToContacts();
    listenToTouches();
    scheduleUpdate();

    setTag(SCENE_TYPE::Stage);
    // The managers receive the scene and the board here, so both must be built by now; the
    // tutorial step and the collecting of the UI elements below depend on this order too.
    game.initScene(this, board_);
    TutorialManager::getInstance().getScene(this, board_);
    if (inTutorial()) {
        AdsManager::getInstance().hideBanner(true);
        TutorialManager::getInstance().nextTutorialStep(TutorialStep::StageBuilt);
    } else {
        AdsManager::getInstance().showBanner(AdsManager::BOTTOM_BANNER);
    }
    UIManager::getInstance().getAllUIElement(topBar_, bottomBar_, this);
    playMusic();
}

void GameScene::addBars() {
    topBar_ = addAt<MenuBar>(ZOrder::Bar, this);
    bottomBar_ = addAt<BottomMenu>(ZOrder::Bar);
    // The bottom bar borrows the top bar's button, so the top bar has to exist first.
    bottomBar_->setDiamondBtn(topBar_->getDiamondBtn());
    addAt<Sprite>(ZOrder::BannerBackdrop, "UI/bg_banner.png")
        ->placeAt(Anchor::Bottom, {Game::SCREEN_CENTER.x, Game::SCREEN_SAFE_BOTTOM});
}

void GameScene::addThrowControls() {
    arrow_ = addAt<PointingArrow>(ZOrder::AimingArrow);

    cancelFrame_ = addAt<Sprite>(ZOrder::CancelFrame, "UI/frame_cancel.png");
    cancelFrame_->placeAt(Anchor::Bottom, {Game::SCREEN_CENTER.x, 0});
    // Starts fully transparent, though it is already in the scene.
    cancelFrame_->setOpacity(0);

    breakButton_ =
        addAt<SmartButton>(ZOrder::BreakButton, "UI/btn_weapons_break_off.png", "UI/btn_weapons_break_on.png");
    breakButton_->setPosition({Game::SCREEN_CENTER.x, 2 * Game::SCREEN_SAFE_BOTTOM + 280});
    breakButton_->setVisible(false);
    // Breaking the weapons does not end the throw itself. The per-frame check goes on until the
    // board reports that the pieces are gone and everyone is at rest.
    breakButton_->addClickEventListener([this] {
        breakButton_->setVisible(false);
        board_->breakWeapons();
    });
}

void GameScene::listenToContacts() {
    // A contact that is no strike, such as two weapons meeting, yields false here and never
    // reaches the board.
    const auto begin = [this](const PhysicsContact& contact) {
        const auto strike = strikeOf(contact);
        return strike && board_->collisionPreDetection(strike->weapon, strike->other, kindOf(strike->other));
    };
    const auto preSolve = [](const PhysicsContact& contact, ContactResponse& response) {
        // Full restitution and no friction let a weapon bounce without losing speed to the
        // surface.
        response = {.restitution = 1, .friction = 0};
        return strikeOf(contact).has_value();
    };
    const auto postSolve = [this](const PhysicsContact& contact) {
        if (const auto strike = strikeOf(contact)) {
            board_->collisionPostDetection(strike->weapon, strike->other, kindOf(strike->other), contact.point);
        }
    };
    getPhysicsWorld()->setContactListener({begin, preSolve, postSolve});
}

void GameScene::playMusic() {
    const auto& game = GameManager::getInstance();
    // Endless mode chooses its music by round, the other mode by stage, so resetGame has to call
    // this again.
    AudioManager::getInstance().playBgm(game.isEndlessMode() ? endlessMusic(game.getRound())
                                                             : SOUND_BGM_STAGE.at(game.getStage()));
}

void GameScene::onEnter() {
    Scene::onEnter();
    // The scene also enters when the pause ends, and that should not hold the player up.
    if (!std::exchange(entered_, true)) greetPlayer();
}

void GameScene::greetPlayer() {
    auto* shield = addAt<Shield>(ZOrder::TouchShield);
    shield->setPosition(Game::SCREEN_CENTER);
    // The shield lies over the scene for one second and then removes itself. It comes in the
    // tutorial too, while the notices below do not.
    shield->runAction(sequence(delay(1), removeSelf()));
    if (inTutorial()) return;

    auto& game = GameManager::getInstance();
    if (!game.isControlChangeNoticeShown()) {
        // The notice is marked as shown in the callback, not when it pops up.
        UIManager::getInstance().popMessageCallback("UI/bg_throw_type_tips.png",
                                                    [] { GameManager::getInstance().controlChangeNoticeIsShown(); });
    }
    if (game.isPolygonMonsterNoticeCouldShown()) game.showPolygonMonsterNotice();
}

void GameScene::update(float /*seconds*/) {
    AchievementManager::getInstance().updateChecking();
    DailyManager::getInstance().updateRewardGetNotice();
}

void GameScene::startThrow() {
    // The board launches the first sword inside this call, so by the time the per-frame check
    // starts the throw is already under way.
    board_->throwWeapon(aim_);
    bottomBar_->setActiveBtnTouchAtBattle(false);
    InputManager::getInstance().lock(InputLockingType::WeaponsInFlight);
    secondsInFlight_ = 0;
    // Cleared for each throw, so that the break button can be offered once more.
    breakButtonOffered_ = false;
    schedule(THROW_WEAPON_KEY, EVERY_FRAME, [this](float seconds) { checkAllRest(seconds); });
}

void GameScene::checkAllRest(float seconds) {
    secondsInFlight_ += seconds;
    // The board moves on first, so the weapon count and the button below reflect this frame.
    const bool over = board_->checkRest(seconds);
    bottomBar_->updateWeaponNumber();
    if (over) {
        // The button comes at whichever is earlier: if launching ends after 0.8 seconds it is
        // offered then, and if swords are still leaving after 2 seconds it is offered anyway.
        finishThrow();
    } else if (secondsInFlight_ > BREAK_OFFER_SECONDS || !board_->isThrowingWeapon()) {
        offerBreakButton();
    }
}

void GameScene::offerBreakButton() {
    // The flag is set on the first offer, so a button hidden by a click does not come back in the
    // next frame of the same throw.
    if (!inTutorial() && !std::exchange(breakButtonOffered_, true)) breakButton_->setVisible(true);
}

void GameScene::finishThrow() {
    // Stopping the check first makes sure a throw is finished only once.
    unschedule(THROW_WEAPON_KEY);
    if (inTutorial()) {
        // In the tutorial the hero does not walk to the returned sword, so the next throw starts
        // from the centre again, and the round does not advance.
        throwStartX_ = Game::SCREEN_CENTER.x;
    } else {
        GameManager::getInstance().addRound();
    }
    breakButton_->setVisible(false);
    // The flight lock goes before the next round begins, so that any lock the board takes in
    // nextRound is still in force afterwards.
    InputManager::getInstance().release(InputLockingType::WeaponsInFlight);
    board_->nextRound();
    bottomBar_->setActiveBtnTouchAtBattle(true);
}

void GameScene::showGameOver() {
    auto& game = GameManager::getInstance();
    game.saveGame();
    game.timerUpdateEnabled(false);
    // Ends the per-frame check without releasing the flight lock, so input stays locked until
    // continueGame lifts it.
    unschedule(THROW_WEAPON_KEY);
    UIManager::getInstance().popGameOver();
}

void GameScene::resetGame() {
    playMusic();
    UIManager::getInstance().updateRound();
    // A reset is a continue with the music and the round display brought up to date first.
    continueGame();
}

void GameScene::continueGame() {
    throwStartX_ = Game::SCREEN_CENTER.x;
    bottomBar_->updateWeaponNumber();
    // Releases every lock, since the round was cut short and its own release in finishThrow never
    // came.
    InputManager::getInstance().releaseAll();
}

void GameScene::showStageClear(float bossSeconds) {
    // With the check gone, no further round starts while the boss's end plays out. Any flight lock
    // stays held, and the aim in progress is dropped as well.
    unschedule(THROW_WEAPON_KEY);
    cancelThrow();
    UIManager::getInstance().allBtnEnable(false);
    breakButton_->setVisible(false);
    // The ending waits for the boss and 3.5 seconds more: a boss that takes 2 seconds gives 5.5
    // before the scene is replaced.
    runAction(sequence(delay(bossSeconds + 3.5f), call([] { director().replaceScene(create<EndingScene>(), 0.4f); })));
}

}  // namespace quorravel
