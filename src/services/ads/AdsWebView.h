#pragma once

#include <string>

#include "engine/widget/WebView.h"

namespace quorravel {

/// The z order at which ads lie over the game.
inline constexpr int ADS_Z_ORDER = 10000;

/// An ad that is a web page: a hidden web view until it is shown on a node, and the mark that says it should be seen.
class AdsPage {
public:
    AdsPage(const AdsPage&) = delete;
    AdsPage& operator=(const AdsPage&) = delete;

    /// With `mark` the page moves to the parent; without, it only becomes visible where it is.
    void show(Node* parent, bool mark);
    /// With `unmark` the page also leaves its parent.
    void hide(bool unmark);
    /// The mark.
    bool isVisible() const { return marked_; }
    int getId() const { return view_->getTag(); }

protected:
    AdsPage(int id, std::string address, Size size, Vec2 position);
    ~AdsPage();

    void load();
    void reloadLater();
    void retryAfterFailure();

    Ref<WebView> view_;

private:
    std::string address_;
    bool marked_ = false;
};

/// An ad page of the maker's server, scaled to its box. Links that lead elsewhere open outside the app.
class AdsWebView : public AdsPage {
public:
    AdsWebView(int id, const std::string& address, Size size, Vec2 position);

    /// The position (0, 0) leaves the page where it was.
    void show(Node* parent, Vec2 position, bool mark);

private:
    bool mayLoad(const std::string& address);
    void fitPage();
};

/// An ad page that reports a reward by trying to load a result page.
class AdsClick : public AdsPage {
public:
    AdsClick(int id, const std::string& address, Size size, Vec2 position);

    /// Also returns to the first page.
    void hide(bool unmark);

private:
    static bool mayLoad(const std::string& address);
};

}  // namespace quorravel
