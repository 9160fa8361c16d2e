#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "host/headless/HeadlessHost.h"

namespace quorravel {

class Widget;

/// Why the bot cannot go on.
struct BotFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// All that the bot does to the game: it taps, drags and waits, at about the pace of a quick player. Whatever it waits
/// for in vain is a `BotFailure`.
class Hands {
public:
    static constexpr const char* CLOSE = "UI/btn_close.png";

    explicit Hands(HeadlessHost& game) : game_(game) {}

    HeadlessHost& game() const { return game_; }

    /// Looks at the screen a few times a second until `done`, and in between does `meanwhile`.
    void waitFor(const std::string& what, const std::function<bool()>& done, const std::function<void()>& meanwhile,
                 float limitSeconds = 60);
    /// The same, answering any message that comes up.
    void waitFor(const std::string& what, const std::function<bool()>& done);

    /// The topmost button with this picture that a tap would reach now, or null.
    Widget* reachable(const std::string& picture) const;
    void tap(const Node& node);
    bool tapIfReachable(const std::string& picture);
    /// Waits for the button to be within reach and to stand still, and taps it.
    void press(const std::string& picture);
    /// Drags the list that holds this button until it shows, and taps it.
    void pressInList(Widget& button);

    /// Acknowledges a message or declines a request, if one is up. Menus are left open.
    bool answerMessage();
    /// The same, and failing that closes the topmost menu or offer.
    bool dismissPopUp() { return answerMessage() || tapIfReachable(CLOSE); }

    /// Whether a touch on the field would start an aim.
    bool canAim() const;
    /// Aims at this angle, in degrees from the right towards the top, and lets go.
    void throwAt(float degrees);

private:
    /// The log-in bonus opens them over whatever the player was doing.
    void closeUnaskedMissions();

    HeadlessHost& game_;
};

}  // namespace quorravel
