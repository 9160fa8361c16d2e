// What the scene graph costs: 400 moving sprites over a full-screen one, against the same quads as one bare GL call.

#include "bench/Bench.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Sprite.h"

namespace quorravel {
namespace {

constexpr int SPRITE_COUNT = 400;
constexpr int SPRITE_SIDE = 64;

Ref<Scene> makeSwarm() {
    // All the sprites share this one texture, which is what lets drawBare show them with a single
    // call and one bound texture.
    const auto picture = SpriteFrame::whole(std::make_shared<Texture>(
        Image{SPRITE_SIDE, SPRITE_SIDE, std::vector(SPRITE_SIDE * SPRITE_SIDE, Color{120, 60, 30, 160})}));
    auto scene = create<Scene>();
    auto* backdrop = scene->add<Sprite>(picture);
    backdrop->setContentSize(scene->getContentSize());
    backdrop->setAnchorPoint(Anchor::BottomLeft);

    // Draws of 575 and 1071 give the far corner (607, 1103); draws of 0 give (32, 32).
    const auto somewhere = [] { return Vec2{SPRITE_SIDE / 2 + randomBelow(576), SPRITE_SIDE / 2 + randomBelow(1072)}; };
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        auto* sprite = scene->add<Sprite>(picture);
        sprite->setPosition(somewhere());
        // The position is read while the actions are being built, before the sprite has moved, so
        // each round trip of two seconds ends where it began.
        sprite->runAction(repeatForever(sequence(moveTo(1, somewhere()), moveTo(1, sprite->getPosition()))));
    }
    return scene;
}

/// Uses the program, texture and buffers that the engine's last frame left bound.
void drawBare(const std::vector<DrawList::Quad>& quads) {
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(DrawList::Quad)), quads.data(),
                 GL_STREAM_DRAW);
    // Each quad is two triangles, hence six indices: 401 quads take 2406. The null pointer means
    // offset 0 in the bound index buffer, which must already hold enough indices for these quads.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
    glFinish();
}

void SpritesAgainstBareGl(benchmark::State& state) {
    const ScratchSave save;
    HeadlessHost host(save.options());
    director().runWithScene(makeSwarm());
    host.frames();
    drawFrame(host);

    Timings engine, bare;
    DrawList list;
    for (auto _ : state) {
        engine.time([&] {
            host.frames();
            drawFrame(host);
        });
        // The list is rebuilt after the engine's frame and outside both timings. The scene has not
        // moved since, so the bare call draws the quads of the frame just timed.
        list.clear();
        director().draw(list);
        bare.time([&] { drawBare(list.quads()); });
    }
    state.counters["engine_ms"] = engine.median();
    state.counters["bare_ms"] = bare.median();
    state.counters["ratio"] = engine.median() / bare.median();
}
BENCHMARK(SpritesAgainstBareGl)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorravel
