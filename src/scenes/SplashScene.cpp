/*
 * Loads three sheets and passes straight on to the title, asking for the cross promotion on the
 * way out.
 */
#include "scenes/SplashScene.h"

#include "data/GameDataManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "scenes/TitleScene.h"
#include "services/AdSetup.h"

namespace quorravel {

void SplashScene::init() {
    for (const auto group : {TexturePlist::Story, TexturePlist::Weapon, TexturePlist::UI}) {
        GameDataManager::getInstance().loadGameTexture(group);
    }
}

void SplashScene::onEnter() {
    Scene::onEnter();
    // Goes through an action so that the scene is not replaced from inside its own onEnter().
    runAction(call([this] { gotoTitle(); }));
}

void SplashScene::onExit() {
    requestCrossPromotion();
    Scene::onExit();
}

void SplashScene::gotoTitle() {
    director().replaceScene(create<TitleScene>(), 0.3f);
}

}  // namespace quorravel
