#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/render/Image.h"
#include "engine/scene/Touch.h"

namespace quorravel {

class Node;

struct HeadlessOptions {
    EngineOptions engine;
    std::uint32_t seed = 1;
    /// The calendar's start: by default a Monday, at noon in Greenwich.
    std::int64_t clock = 1'767'614'400;
    LanguageType language = LanguageType::Japanese;
};

/// Runs the engine with no window, on a virtual clock, as fast as it can. It draws only for a screenshot.
class HeadlessHost : public Platform {
public:
    explicit HeadlessHost(HeadlessOptions options);
    ~HeadlessHost() override;

    Engine& engine() { return *engine_; }

    /// Runs the launch hook and the first frame. The application must outlive the frames that follow.
    void launch(Application& application);
    void background();
    void foreground();

    void frames(int count = 1);
    void seconds(float seconds);
    std::int64_t frameCount() const { return frameCount_; }
    /// Steps until the condition holds; false if it still does not after `limitSeconds`.
    bool runUntil(const std::function<bool()>& condition, float limitSeconds = 30);

    /// One touch event through the real dispatcher, then one frame. Points are design points.
    void touch(TouchPhase phase, Vec2 point, int finger = 0);
    void tap(Vec2 point);
    /// Down, a few moves along the way, and up.
    void drag(Vec2 from, Vec2 to);
    /// A turn of the mouse wheel with the pointer at a point, in notches, positive away from the player, through the
    /// real dispatcher; then one frame.
    void wheel(Vec2 point, float notches);

    /// The running scene's class, or "Fade".
    std::string sceneName() const;
    /// The visible nodes in drawing order, but for single letters.
    std::vector<Node*> visibleNodes() const;
    /// The visible node drawn last that shows this picture, or whose text holds these words; null when there is none.
    Node* findImage(const std::string& name) const;
    Node* findText(const std::string& words) const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Node* node : visibleNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    /// Whether a tap on the middle of this widget would reach it: it is on screen, touchable, and nothing lies over it.
    bool canTap(const Node* node) const;
    /// Waits until a button with this normal picture can be tapped, and taps it. False if none can within the limit.
    bool tapButton(const std::string& image, float limitSeconds = 10);

    Image screenshot();

    /// The addresses that were handed to the system. Nothing is really opened.
    std::vector<std::string> openedUrls;
    /// Lets a test put a browser of its own behind web views.
    std::function<std::unique_ptr<WebViewBackend>(WebView&)> webViewFactory;

    LanguageType deviceLanguage() const override { return language_; }
    bool openUrl(const std::string& url) override;
    std::unique_ptr<WebViewBackend> createWebViewBackend(WebView& view) override;

protected:
    /// Ends the engine early, for a derived host whose own members must outlive it.
    void shutDown() { engine_.reset(); }

private:
    LanguageType language_;
    std::unique_ptr<Engine> engine_;
    Application* application_ = nullptr;
    std::int64_t frameCount_ = 0;
    bool inBackground_ = false;
};

/// The name of a node's class, without its namespace.
std::string className(const Node& node);

}  // namespace quorravel
