/*
 * Runs the castle map, from the first look at it to the walk into a castle. init() builds
 * everything with touches off, and control then passes from stageReadyAnimation(), by way of the
 * demon lord's story if it is new, to heroReadyAnimation() and openMap(), which lets the player
 * in. A tap on a castle locks the map again, and the hero walks his route leg by leg until the
 * battle scene takes over. `nextStage_` and `currentCastle_` steer all of this: what is shown,
 * where the hero stands and how far the map scrolls.
 */
#include "scenes/StageSelectScene.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/GameDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "engine/widget/ScrollView.h"
#include "scenes/story/Stagecraft.h"
#include "services/NotificationManager.h"
#include "stage/GameScene.h"
#include "ui/menus/UIManager.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

constexpr int CASTLE_Z = 2000;
// Above the castles and their clear icons, which lie at 2000 and 2001.
constexpr int HERO_Z = 2005;
/// From this castle on, the top of the map shows all that is left.
constexpr int FIRST_UPPER_CASTLE = 4;
constexpr int CLEARS_FOR_ENDLESS_NOTICE = 3;

}  // namespace

void StageSelectScene::init() {
    GameDataManager::getInstance().loadGameTexture(TexturePlist::Stage);
    auto& game = GameManager::getInstance();
    // Serves as a count too: castles with a lower number are the cleared ones.
    nextStage_ = game.getNextStage();
    // Before the first clear the hero has stood at no castle, so the game's current stage is not
    // asked for.
    currentCastle_ = nextStage_ == 0 ? NO_CASTLE : game.getStage();

    // The order counts: the castles fill `layout_`, from which placeHero() reads the hero's place.
    addMap();
    placeHero();
    vision_ = addSprite(this, "Story/open_stage/bg_select_castle.png", Anchor::Center, Game::SCREEN_CENTER);
    vision_->setVisible(false);
    vision_->setCascadeOpacityEnabled(true);
    addDemon(*vision_, 0, vision_->getContentSize().center() - Vec2{0, 50});
    demon().textureVisibleEnabled(false);

    backButton_ = addButton(
        this, ButtonLook::always("Stage/btn_titleback_select.png"), Anchor::TopRight,
        {Game::SCREEN_SIZE.width - 10, Game::SCREEN_SAFE_TOP}, [this] { callBackToTitle(); }, ZOrder::Menu);
    backButton_->setOpacity(0);
    backButton_->setTouchEnabled(false);
    // Comes after the back button, whose height goes into the sum.
    scrollToNextCastle();

    if (game.isNextStageAnimationPlayed()) {
        stageReadyAnimation(false);
    } else {
        AudioManager::getInstance().playBgm(SOUND_BGM_STORY);
        runAction(sequence(delay(0.9f), call([this] { stageReadyAnimation(true); })));
    }
    setTag(SCENE_TYPE::CastleMap);
    game.initScene(this);
}

void StageSelectScene::addMap() {
    map_ = add<ScrollView>();
    map_->setContentSize(Game::SCREEN_SIZE);
    map_->setTouchEnabled(false);
    auto* picture = map_->add<Sprite>("Map/bg_select.png");
    map_->setInnerContainerSize({Game::SCREEN_SIZE.width, picture->height()});
    map_->setInnerContainerPosition({});
    picture->setPosition(map_->getInnerContainerSize().center());

    layout_.roadX = Game::SCREEN_CENTER.x;
    for (int stage = 0; stage < STAGE_COUNT; ++stage) addCastle(stage);
    // Has to follow the loop, since it goes through all of `castles_`.
    setBtnTouch(false);
}

void StageSelectScene::addCastle(int stage) {
    const Vec2 base = CASTLE_BASES[stage] + Vec2{layout_.roadX, 0};
    const auto look = ButtonLook::always(format("Stage/castle_%02d.png", stage));
    const auto enter = [this, stage] { enterStage(stage); };
    Widget* castle = castles_[stage] = addButton(map_, look, Anchor::Bottom, base, enter, CASTLE_Z);
    // The middle of the picture, in the map's coordinates. The hero starts from it, and the routes
    // are worked out from the same layout.
    layout_.castles[stage] = castle->getBoundingBox().center();

    const bool cleared = stage < nextStage_;
    // The next castle stays hidden as well, until stageReadyAnimation() brings it on.
    castle->setVisible(cleared);
    if (cleared) addSprite(map_, "Stage/icon_clear.png", Anchor::Center, layout_.castles[stage], CASTLE_Z + 1);

    Node* arrow = nextArrows_[stage] = addSprite(map_, "Stage/next_arrow.png", Anchor::Top, base - Vec2{0, 20}, HERO_Z);
    arrow->setVisible(false);
    // Rises 15, rests, and is put back where it began. Without the jump back it would climb a
    // little further on each round.
    arrow->runAction(repeatForever(sequence(moveBy(0.15f, {0, 15}), delay(0.3f), place(arrow->getPosition()))));
}

void StageSelectScene::placeHero() {
    const bool atCastle = currentCastle_ != NO_CASTLE;
    // With no castle behind him he waits on the road, 50 below the map's lower edge.
    addHero(*map_, HERO_Z, atCastle ? layout_.castles[currentCastle_] : Vec2{layout_.roadX, -50});
    hero().setOpacity(0);
    if (atCastle) hero().idle(Direction::Down);
}

void StageSelectScene::scrollToNextCastle() {
    float percent = 100;
    if (currentCastle_ >= FIRST_UPPER_CASTLE) {
        // Once all are cleared there is no next castle to look up in `castles_`.
        percent = 0;
    } else if (currentCastle_ != NO_CASTLE && !allCleared()) {
        // The whole castle shows, clear of the back button.
        const float viewTop = castles_[nextStage_]->getBoundingBox().top() + backButton_->height();
        const float mapHeight = map_->getInnerContainerSize().height;
        // Puts the upper edge of the view at `viewTop`. On a map 3000 high with a view of 1000 and
        // `viewTop` at 1500 this gives 1500 / 2000 * 100 = 75. The 1.0f keeps the divisor above
        // zero where the map is no taller than the view.
        percent = std::clamp((mapHeight - viewTop) / std::max(mapHeight - map_->height(), 1.0f) * 100, 0.0f, 100.0f);
    }
    map_->scrollToPercentVertical(percent, 0.2f, true);
}

void StageSelectScene::stageReadyAnimation(bool withStory) {
    if (allCleared()) {
        map_->setTouchEnabled(true);
        return heroReadyAnimation();
    }
    Widget* castle = castles_[nextStage_];
    castle->setVisible(true);
    if (!withStory) return heroReadyAnimation();

    // The castle fades in from nothing before the story begins. That story calls
    // heroReadyAnimation() itself at its end, so both ways through here reach openMap().
    castle->setOpacity(0);
    castle->runAction(sequence(sound(SOUND_SFX_STAGE_SELECT_SHOW_STAGE), spawn(fadeIn(1), wobble(10)), delay(0.3f),
                               call([this] { stageAnimation(); })));
}

void StageSelectScene::heroReadyAnimation() {
    AudioManager::getInstance().playBgm(SOUND_BGM_SELECT_STAGE);
    // From below the map he walks up to 200, that is -50 + 250. From a castle he steps 50 down
    // from its middle.
    const Vec2 outside = hero().getPosition() + Vec2{0, currentCastle_ == NO_CASTLE ? 250 : -50};
    hero().runAction(sequence(spawn(fadeIn(1.5f), hero().walkTo(outside, 1.5f)), call([this] { openMap(); })));
}

void StageSelectScene::openMap() {
    NotificationManager::getInstance().grantPermission();
    // The castles that are still hidden take no touches anyway.
    setBtnTouch(true);
    backButton_->setOpacity(255);
    backButton_->setTouchEnabled(true);
    map_->setTouchEnabled(true);
    if (allCleared()) return;

    nextArrows_[nextStage_]->setVisible(true);
    // Also reached when no story was played.
    GameManager::getInstance().stageOpeningAnimationWatched(nextStage_);
    GameManager::getInstance().reviewGameEnable();
    // `nextStage_` is the number of clears here, so the notice needs three of them.
    if (nextStage_ >= CLEARS_FOR_ENDLESS_NOTICE) callEndlessModeNotice();
}

void StageSelectScene::callEndlessModeNotice() {
    auto& game = GameManager::getInstance();
    if (game.isEndlessModeStageSelectNoticeShown()) return;
    // Noted before the notice opens, so that later visits return above.
    game.endlessModeStageSelectNoticeIsShown();
    UIManager::getInstance().popEndlessModeStageSelectNotice();
}

void StageSelectScene::callBackToTitle() {
    UIManager::getInstance().popBackToTitleNotice(backButton_);
}

void StageSelectScene::setBtnTouch(bool enabled) {
    for (Widget* castle : castles_) castle->setTouchEnabled(enabled);
}

void StageSelectScene::enterStage(int stage) {
    // Everything that could be tapped is shut off before the walk, or a second choice would
    // replace `route_` under the hero's feet.
    setBtnTouch(false);
    backButton_->setTouchEnabled(false);
    backButton_->setVisible(false);
    for (Node* arrow : nextArrows_) arrow->setVisible(false);

    GameManager::getInstance().setStage(stage);
    GameScene::loadSheets();
    // Starts from where the hero stands now, outside the castle, and not from the castle's middle.
    route_ = castleRoute(layout_, currentCastle_, stage, hero().getPosition());
    enterStageAnimation(0);
}

void StageSelectScene::enterStageAnimation(std::size_t leg) {
    if (leg < route_.size()) {
        // Each leg is built when the one before it is done, and its callback asks for the next. An
        // empty route goes straight on to the entry.
        hero().runAction(sequence(hero().walkTo(route_[leg].destination, route_[leg].seconds), delay(0.1f),
                                  call([this, leg] { enterStageAnimation(leg + 1); })));
        return;
    }
    GameManager::getInstance().releaseScene();
    // The last 10 upward take him in at the gate as he fades. The battle scene is created in the
    // callback, so not before he is gone.
    hero().runAction(sequence(spawn(hero().walkTo(hero().getPosition() + Vec2{0, 10}, 0.9f), fadeOut(0.9f)),
                              call([] { director().replaceScene(create<GameScene>(), 0.3f); })));
}

}  // namespace quorravel
