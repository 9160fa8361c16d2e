#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "engine/action/Actions.h"
#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "support/Sandbox.h"

namespace quorravel {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

inline testing::AssertionResult near(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    if (actual.distance(expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << testing::PrintToString(actual);
}
inline testing::AssertionResult near(Color actual, Color expected) {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is " << testing::PrintToString(actual);
}

/// The bare engine on a screen of 400 × 400, running an empty scene, with only the assets that the test writes.
class EngineTest : public testing::Test {
protected:
    static constexpr int SIDE = 400;

    explicit EngineTest(EngineOptions::Sound sound = EngineOptions::Sound::Silent) {
        HeadlessOptions options = sandbox.bareOptions();
        options.engine.frameSize = {SIDE, SIDE};
        options.engine.sound = sound;
        host.emplace(std::move(options));
        scene = create<Scene>();
        director().runWithScene(scene);
        host->frames();
    }

    /// Writes a picture among the assets: `columns` equal blocks across, filled row by row from the top.
    void writePicture(const std::string& name, Size size, const std::vector<Color>& blocks, int columns = 1) const {
        Image image{static_cast<int>(size.width), static_cast<int>(size.height)};
        const int rows = static_cast<int>(blocks.size()) / columns;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                image.pixels.push_back(blocks[y * rows / image.height * columns + x * columns / image.width]);
            }
        }
        ASSERT_TRUE(image.savePng(sandbox.write("assets/" + name, "")));
    }

    /// The colour on screen just above and to the right of a point.
    Color pixel(int x, int y) { return host->screenshot().at(x, SIDE - 1 - y); }

    /// Exactly these files were reported, one log line each.
    void expectMissing(const std::set<std::string>& names) const {
        EXPECT_EQ(files().missing(), names);
        EXPECT_EQ(sandbox.errors().size(), names.size());
        for (const std::string& name : names) {
            EXPECT_EQ(std::ranges::count_if(sandbox.errors(), [&](const auto& line) { return line.ends_with(name); }),
                      1)
                << name;
        }
    }

    /// A callback that adds a letter to `trace`.
    std::function<void()> mark(char letter) {
        return [this, letter] { trace += letter; };
    }

    std::string trace;
    Sandbox sandbox;
    std::optional<HeadlessHost> host;
    Scene* scene = nullptr;
};

}  // namespace quorravel
