#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/widget/Widget.h"

namespace quorravel {

/// The system's browser behind one web view. It reports to the view's three handlers.
class WebViewBackend {
public:
    virtual ~WebViewBackend() = default;
    virtual void load(const std::string& url, bool clearCache) = 0;
    virtual void evaluateScript(const std::string& script) = 0;
};

/// A web page in the scene. The page is the platform's business: where it has no browser, the view draws nothing.
class WebView : public Widget {
public:
    WebView();

    void loadURL(const std::string& url, bool clearCache = false);
    const std::string& getURL() const { return url_; }
    void reload() { loadURL(url_); }
    void evaluateJS(const std::string& script);

    /// How the backend should present the page.
    struct Options {
        bool transparent = false;
        bool bounces = true;
        bool scalesPageToFit = false;
        bool takesFocus = true;
    } options;

    /// Asked before any address is loaded; false refuses it.
    std::function<bool(const std::string& url)> onShouldStartLoading;
    std::function<void(const std::string& url)> onDidFinishLoading;
    std::function<void(const std::string& url)> onDidFailLoading;

private:
    std::string url_;
    std::unique_ptr<WebViewBackend> backend_;
};

}  // namespace quorravel
