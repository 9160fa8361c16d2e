/*
 * Drives the engine by hand: input goes to the director and a frame follows, so a caller sees its
 * effect at once. Time moves only through frames(), on which the waits, touches and the launch are
 * built. The finders search the director's visible nodes from the back, since what is drawn last
 * lies on top. Until launch() has named the application, background() and foreground() do nothing.
 */
#include "host/headless/HeadlessHost.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/base/Calendar.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "engine/widget/WebView.h"
#include "host/GlWindow.h"
#include "host/Signals.h"

namespace quorravel {

namespace {

/// The window comes first, so that its context is there before the renderer and after it.
struct OffscreenRenderer : GlWindow, Renderer {
    explicit OffscreenRenderer(Size size) : GlWindow(Display::Offscreen, size) {}
};

template <class Predicate>
Node* lastOf(const std::vector<Node*>& nodes, Predicate matches) {
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (matches(**node)) return *node;
    }
    return nullptr;
}

/// The widget among these nodes that a touch at this point would go to.
const Node* widgetAt(const std::vector<Node*>& nodes, Vec2 point) {
    // Nodes that are not touchable widgets are passed over, so a plain label lying on a button
    // does not count as covering it.
    return lastOf(nodes, [&](const Node& node) {
        const auto* widget = node.getTouchListener() ? dynamic_cast<const Widget*>(&node) : nullptr;
        return widget && widget->isTouchable() && widget->hitTest(point);
    });
}

}  // namespace

std::string className(const Node& node) {
    // The demangler allocates with malloc, hence free as the deleter. It gives null on failure,
    // and the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : typeid(node).name();
    // In "quorravel::Fade" the last colon is at 10, so the name starts at 11. Without a colon,
    // npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

HeadlessHost::HeadlessHost(HeadlessOptions options) : language_(options.language) {
    ignoreFileTooLarge();
    // The size is copied into the lambda, because the options are moved into the engine below.
    options.engine.makeRenderer = [size = options.engine.frameSize]() -> std::unique_ptr<Renderer> {
        try {
            return std::make_unique<OffscreenRenderer>(size);
        } catch (const HostError& error) {
            logError("host", error.what());
            return nullptr;
        }
    };
    engine_ = std::make_unique<Engine>(std::move(options.engine), *this);
    calendar().setVirtual(options.clock);
    pinRandomSeed(options.seed);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::launch(Application& application) {
    application_ = &application;
    // A refusal thrown by this check skips the launch hook and the first frame.
    application.checkSave(store(), settings());
    engine_->perform([&] { application.applicationDidFinishLaunching(); });
    frames();
}

void HeadlessHost::background() {
    // The flag is exchanged only once there is an application, so a call before the launch leaves
    // no trace. A second call in a row does nothing.
    if (!application_ || std::exchange(inBackground_, true)) return;
    engine_->enterBackground(*application_);
}

void HeadlessHost::foreground() {
    if (!application_ || !std::exchange(inBackground_, false)) return;
    engine_->enterForeground(*application_);
}

void HeadlessHost::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (director().isAnimating()) {
            engine_->step();
        } else {
            // With nothing animating the engine is not stepped, but the frame still takes its time
            // on the calendar and is counted.
            calendar().advance(FRAME_SECONDS);
        }
    }
    frameCount_ += count;
}

void HeadlessHost::seconds(float seconds) {
    frames(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

bool HeadlessHost::runUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is checked before each frame and once after the last: a limit of two frames
    // allows three checks. With a limit of zero it is still checked once.
    for (long left = std::lround(limitSeconds / FRAME_SECONDS); !condition(); --left) {
        if (left <= 0) return false;
        frames();
    }
    return true;
}

void HeadlessHost::touch(TouchPhase phase, Vec2 point, int finger) {
    director().handleTouch(phase, finger, point);
    frames();
}

void HeadlessHost::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void HeadlessHost::drag(Vec2 from, Vec2 to) {
    constexpr int MOVES = 4;
    touch(TouchPhase::Began, from);
    // From 0 to 100 these moves give 25, 50 and 75. The end point is then sent as it is, free of
    // rounding, and the release happens there.
    for (int move = 1; move < MOVES; ++move)
        touch(TouchPhase::Moved, from + (to - from) * static_cast<float>(move) / MOVES);
    touch(TouchPhase::Moved, to);
    touch(TouchPhase::Ended, to);
}

void HeadlessHost::wheel(Vec2 point, float notches) {
    director().handleWheel(point, notches);
    frames();
}

std::string HeadlessHost::sceneName() const {
    const Scene* scene = director().getRunningScene();
    return scene ? className(*scene) : "";
}

std::vector<Node*> HeadlessHost::visibleNodes() const {
    std::vector<Node*> nodes = director().visibleNodes();
    // The exact type is compared, so a class derived from Letter would stay in the list.
    std::erase_if(nodes, [](const Node* node) { return typeid(*node) == typeid(Letter); });
    return nodes;
}

Node* HeadlessHost::findImage(const std::string& name) const {
    return lastOf(visibleNodes(), [&](const Node& node) { return node.getImageName() == name; });
}

Node* HeadlessHost::findText(const std::string& words) const {
    // Empty words are found in every text, so they give the last visible node.
    return lastOf(visibleNodes(),
                  [&](const Node& node) { return node.getShownText().find(words) != std::string::npos; });
}

bool HeadlessHost::canTap(const Node* node) const {
    if (!node || director().isChangingScene()) return false;
    const Vec2 middle = node->getWorldBox().center();
    // Uses the director's full list, not the one without letters. Another touchable widget over
    // the middle, even a child of this one, makes the answer false.
    return Rect{{}, director().getView().getVisibleSize()}.contains(middle) &&
           widgetAt(director().visibleNodes(), middle) == node;
}

bool HeadlessHost::tapButton(const std::string& image, float limitSeconds) {
    // Frames run between the checks and may remove the button, hence the weak reference.
    Weak<Node> button;
    Rect box;
    // Like a player, wait for the button to stand still.
    const auto ready = [&] {
        const Node* before = button;
        button =
            lastOf(visibleNodes(), [&](const Node& node) { return node.getImageName() == image && canTap(&node); });
        // Ready means the same node with the same box in two checks running. The box is exchanged
        // before the nodes are compared, so that a newly found button's box is already stored for
        // the next check.
        return button && std::exchange(box, button->getWorldBox()) == button->getWorldBox() && button == before;
    };
    // The first check cannot succeed, as there is no earlier button to compare with. The extra
    // frame makes up for it: a limit of zero still gives two checks.
    if (!runUntil(ready, limitSeconds + FRAME_SECONDS)) return false;
    // No frame has run since the last check, so the box is still where the button is.
    tap(box.center());
    return true;
}

Image HeadlessHost::screenshot() {
    Renderer* painter = renderer();
    if (!painter) return {};
    DrawList list;
    // Draws the scene as it stands, without a step, so a screenshot takes no game time.
    director().draw(list);
    return painter->capture(list, director().getView().getVisibleSize(), director().getView().getFrameSize());
}

bool HeadlessHost::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

std::unique_ptr<WebViewBackend> HeadlessHost::createWebViewBackend(WebView& view) {
    return webViewFactory ? webViewFactory(view) : nullptr;
}

}  // namespace quorravel
