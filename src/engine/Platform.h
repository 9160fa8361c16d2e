#pragma once

#include <memory>
#include <string>

namespace quorravel {

class WebView;
class WebViewBackend;

/// The languages that a device or the game can be set to. The numbers are stored in saves.
enum class LanguageType { English = 0, TraditionalChinese = 1, SimplifiedChinese = 2, Japanese = 10 };

/// What the engine needs from the system that it runs on. Each host has its own.
class Platform {
public:
    virtual ~Platform() = default;

    virtual LanguageType deviceLanguage() const = 0;
    /// Hands an address to the system's browser or mail program.
    virtual bool openUrl(const std::string& url) = 0;
    virtual float dotsPerInch() const { return 160; }
    /// The browser behind a web view. By default there is none, and the view stays empty.
    virtual std::unique_ptr<WebViewBackend> createWebViewBackend(WebView& view);
};

Platform& platform();

}  // namespace quorravel
