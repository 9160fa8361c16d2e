#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "host/headless/HeadlessGame.h"
#include "host/phone/StandInPhone.h"
#include "support/Sandbox.h"

namespace quorravel {

/// The engine and the stand-in phone with an empty scene: the services can be tried without the game around them.
class ServicesTest : public testing::Test {
protected:
    /// A second start is a relaunch on the same save.
    void start(HeadlessOptions options) {
        if (game) game->frames();
        game.reset();
        game = std::make_unique<HeadlessGame>(std::move(options));
        files().addSearchPath("artworks");
        director().runWithScene(create<Scene>());
        game->frames();
    }
    void start(const std::string& settings = "{}", LanguageType language = LanguageType::Japanese) {
        HeadlessOptions options = sandbox.options(settings);
        options.language = language;
        start(std::move(options));
    }

    StandInPhone& phone() { return game->phone(); }
    static Node* scene() { return director().getRunningScene(); }

    /// The Java calls that `action` makes, but for questions, as in "showATBanner(0) hideATBanner(1)".
    std::string commandsOf(const std::function<void()>& action);

    Sandbox sandbox;
    std::unique_ptr<HeadlessGame> game;
};

}  // namespace quorravel
