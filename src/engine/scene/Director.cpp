/*
 * Keeps the scenes and decides which one runs, is drawn and gets touches. Requests alter the stack
 * at once, but only note which scenes have left it; the end of the frame then exits, cleans up and
 * enters scenes in one go. Until then the entered scene may differ from the top of the stack.
 * Touches are refused while a change or a fade is under way.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fade.h"
#include "engine/scene/TouchDispatcher.h"

namespace quorravel {

namespace {

struct Listed {
    Node* node;
    float globalZ;
};

// Lists a subtree in drawing order: children with a negative local order, the node, then the rest,
// which needs the children sorted by that order. A node never ranks below its parent: under a
// parent at 5, a child at 2 counts as 5. A hidden node hides its whole subtree.
void listVisible(Node& node, float globalZ, std::vector<Listed>& list) {
    if (!node.isVisible()) return;
    globalZ = std::max(globalZ, node.getGlobalZOrder());
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) listVisible(**child, globalZ, list);
    list.push_back({&node, globalZ});
    for (; child != children.end(); ++child) listVisible(**child, globalZ, list);
}

}  // namespace

Director::Director(Size frameSize)
    : view_(frameSize), overlay_(create<Node>()), touches_(std::make_unique<TouchDispatcher>()) {
    // The overlay belongs to no scene that would enter it.
    overlay_->onEnter();
}

Director::~Director() = default;

Director::Change& Director::pendingChange() {
    return change_ ? *change_ : change_.emplace();
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    Change& change = pendingChange();
    change.fadeSeconds = fadeSeconds;
    if (!stack_.empty()) {
        // Only the first replacement in a frame sets where a fade starts. If A gives way to B and
        // then to C, the fade starts from A, and B is dropped without having been entered.
        if (!change.replaced) change.replaced = stack_.back();
        change.dropped.push_back(stack_.back());
        stack_.pop_back();
    }
    stack_.emplace_back(scene);
}

void Director::pushScene(Scene* scene) {
    pendingChange();
    stack_.emplace_back(scene);
}

void Director::popScene() {
    // The last scene stays, so the stack is never empty once a scene has been set.
    if (stack_.size() < 2) return;
    pendingChange().dropped.push_back(stack_.back());
    stack_.pop_back();
}

Scene* Director::getRunningScene() const {
    return fade_ ? fade_.get() : current_.get();
}

bool Director::isChangingScene() const {
    return change_ || fade_;
}

void Director::finishFrame() {
    if (fade_ && fade_->advance(FRAME_SECONDS)) endFade();
    if (change_) applySceneChange();
    // During a fade this is the incoming scene, so the outgoing one's physics is not stepped here.
    if (current_ && current_->getPhysicsWorld()) current_->getPhysicsWorld()->update();
}

void Director::applySceneChange() {
    cancelTouches();
    endFade();
    // Emptied before any scene is told, so that a change asked for while scenes exit or enter is
    // kept for the next frame.
    const Change change = *std::exchange(change_, std::nullopt);
    const Ref<Scene> next = stack_.back();
    // A scene that was covered when it was replaced fades out as it stood, without running again.
    const Ref<Scene> fading = change.fadeSeconds > 0 ? change.replaced : nullptr;

    // A scene covered by a push exits here but is not cleaned up, since it is still on the stack.
    // One that fades out goes on running until the fade ends.
    if (current_ && current_ != next && current_ != fading) current_->onExit();
    for (const Ref<Scene>& scene : change.dropped) {
        if (scene != fading && scene != next) retire(*scene);
    }
    if (change.fadeSeconds > 0) fade_ = create<Fade>(fading, next, change.fadeSeconds);
    current_ = next;
    // A push and a pop in one frame leave the same scene on top, still running, and it must not be
    // entered twice.
    if (!next->isRunning()) next->onEnter();
}

void Director::endFade() {
    // Cleared first, so the fade is no longer the running scene while its outgoing scene is
    // retired.
    const Ref<Fade> fade = std::exchange(fade_, nullptr);
    if (fade && fade->getOutgoingScene()) retire(*fade->getOutgoingScene());
}

void Director::retire(Scene& scene) {
    // A scene pushed and popped within one frame was never entered, so it is only cleaned up.
    if (scene.isRunning()) scene.onExit();
    scene.cleanup();
}

void Director::endScenes() {
    // An action or a timer may hold its own node, which would keep both for ever.
    if (change_) stack_.insert(stack_.end(), change_->dropped.begin(), change_->dropped.end());
    if (fade_ && fade_->getOutgoingScene()) stack_.emplace_back(fade_->getOutgoingScene());
    for (const Ref<Scene>& scene : stack_) scene->cleanup();
    change_.reset();
    fade_ = nullptr;
    current_ = nullptr;
    stack_.clear();
    overlay_->removeAllChildren();
    overlay_->cleanup();
}

std::vector<Node*> Director::visibleNodes() const {
    std::vector<Listed> listed;
    if (Scene* scene = getRunningScene()) listVisible(*scene, 0, listed);
    // Stable, so nodes of equal global order keep their order in the tree. The overlay is added
    // after the sort, and no global order in the scene can rise above it.
    std::ranges::stable_sort(listed, {}, &Listed::globalZ);
    for (const Ref<Node>& child : overlay_->getChildren()) listVisible(*child, 0, listed);

    std::vector<Node*> nodes(listed.size());
    std::ranges::transform(listed, nodes.begin(), &Listed::node);
    return nodes;
}

void Director::handleTouch(TouchPhase phase, int id, Vec2 location) {
    if (isChangingScene() || !animating_) return;
    if (phase == TouchPhase::Began) {
        touches_->begin(id, location, visibleNodes());
    } else {
        touches_->follow(phase, id, location);
    }
}

void Director::handleWheel(Vec2 location, float notches) {
    if (isChangingScene() || !animating_ || notches == 0) return;
    touches_->wheel(location, notches, visibleNodes());
}

void Director::cancelTouches() {
    touches_->cancelAll();
}

void Director::draw(DrawList& list) {
    if (Scene* scene = getRunningScene()) scene->visit(list);
    overlay_->visit(list);
}

std::shared_ptr<Texture> Director::captureScreen() {
    // What would be drawn is noted now, and turned into pixels only if the capture is ever looked at.
    const auto list = std::make_shared<DrawList>();
    if (Scene* scene = getRunningScene()) scene->visit(*list);
    const Size size = view_.getVisibleSize();
    return std::make_shared<Texture>(size, [list, size] {
        Renderer* painter = renderer();
        return painter ? painter->capture(*list, size, size) : Image{};
    });
}

}  // namespace quorravel
