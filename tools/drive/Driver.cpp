/*
 * Turns one line of text into one call on the game and one JSON object in reply. `execute` splits
 * off the first word and passes the rest of the stream to `perform`, which reads the arguments
 * before it acts. Bad input travels back as `std::invalid_argument` and becomes an `ok: false`
 * answer, so the next line can still be served.
 */
#include "drive/Driver.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widget.h"
#include "host/phone/StandInPhone.h"

namespace quorravel {

namespace {

const std::map<std::string, TouchPhase> TOUCH_COMMANDS{
    {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};

const std::map<std::string, AdOutcome> AD_OUTCOMES{
    {"reward", AdOutcome::Reward}, {"close", AdOutcome::Close}, {"fail", AdOutcome::Fail}, {"none", AdOutcome::None}};

/// Reads exactly these values from the rest of the line.
template <class... Values>
void readArguments(std::istream& words, const char* usage, Values&... values) {
    std::string extra;
    // The second read has to fail: a word left over means too many arguments. `tap 10` and `tap 10
    // 20 30` are both refused, and so is `frames 2.5`, where the int takes 2 and `.5` is left.
    if (!(words >> ... >> values) || words >> extra) throw std::invalid_argument(std::string("usage: ") + usage);
}

template <class Items, class Describe>
std::string jsonArray(const Items& items, Describe describe) {
    std::string text;
    // The comma goes before each item but the first, so no items give `[]` and two give `[a,b]`.
    for (const auto& item : items) text += (text.empty() ? "" : ",") + describe(item);
    return "[" + text + "]";
}

std::string describeNode(const Node* node) {
    const Rect box = node->getWorldBox();
    const auto* widget = dynamic_cast<const Widget*>(node);
    // A widget answers for itself; a plain node counts as touchable once it has a touch listener.
    const bool touchable = widget ? widget->isTouchable() : node->getTouchListener() != nullptr;
    return format(R"({"class":%s,"image":%s,"text":%s,"box":[%g,%g,%g,%g],"opacity":%d,"touchable":%s})",
                  Json::quote(className(*node)), Json::quote(node->getImageName()), Json::quote(node->getShownText()),
                  box.left(), box.bottom(), box.size.width, box.size.height, node->getDisplayedOpacity(),
                  touchable ? "true" : "false");
}

}  // namespace

std::string Driver::execute(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    try {
        // Runs before the scene name is read, so the answer names the scene the command led to.
        // `added` is empty or starts with its own comma.
        const std::string added = perform(command, words);
        return R"({"ok":true,"scene":)" + Json::quote(game_.sceneName()) + added + "}";
    } catch (const std::invalid_argument& error) {
        return R"({"ok":false,"error":)" + Json::quote(error.what()) + "}";
    }
}

std::string Driver::perform(const std::string& command, std::istream& words) {
    Vec2 point;
    if (command == "frames") {
        int count = 0;
        readArguments(words, "frames N", count);
        if (count < 0) throw std::invalid_argument("frames cannot be stepped backwards");
        game_.frames(count);
    } else if (TOUCH_COMMANDS.contains(command)) {
        readArguments(words, "down|move|up X Y", point.x, point.y);
        game_.touch(TOUCH_COMMANDS.at(command), point);
    } else if (command == "tap") {
        readArguments(words, "tap X Y", point.x, point.y);
        game_.tap(point);
    } else if (command == "background") {
        readArguments(words, "background");
        game_.background();
    } else if (command == "foreground") {
        readArguments(words, "foreground");
        game_.foreground();
    } else if (command == "clock") {
        constexpr double A_THOUSAND_YEARS = 3.2e10;
        double seconds = 0;
        readArguments(words, "clock SECONDS", seconds);
        // The limit, some 1,014 years, holds both ways: -60 passes, while 4e10 and -4e10 are
        // refused.
        if (std::abs(seconds) > A_THOUSAND_YEARS) throw std::invalid_argument("the calendar does not reach that far");
        calendar().advance(seconds);
    } else if (command == "ad") {
        std::string outcome;
        readArguments(words, "ad reward|close|fail|none", outcome);
        // Without this check `at` would throw `std::out_of_range`, which `execute` does not catch.
        if (!AD_OUTCOMES.contains(outcome)) throw std::invalid_argument("usage: ad reward|close|fail|none");
        game_.phone().setAdOutcome(AD_OUTCOMES.at(outcome));
    } else if (command == "tree") {
        readArguments(words, "tree");
        return R"(,"nodes":)" + jsonArray(game_.visibleNodes(), describeNode);
    } else if (command == "missing") {
        readArguments(words, "missing");
        return R"(,"missing":)" + jsonArray(files().missing(), Json::quote);
    } else if (command == "shot") {
        std::string file;
        // Takes the whole rest of the line, so a file name may contain spaces.
        if (!std::getline(words >> std::ws, file)) throw std::invalid_argument("usage: shot FILE");
        if (!game_.screenshot().savePng(file)) throw std::invalid_argument("cannot write " + file);
    } else {
        throw std::invalid_argument("unknown command: " + command);
    }
    return {};
}

}  // namespace quorravel
