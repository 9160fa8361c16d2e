/*
 * Connects C++ to Java in both directions. Outgoing calls end in invoke, which spells the Java
 * signature from the types of the values and hands the call to the Java plugin. Incoming events
 * are registered through listen, one native method for each handler; an event's arguments are
 * copied to the game loop and unpacked there into the handler's typed parameters. Most setters
 * register first and then pass the outcome to Java as an argument.
 */
#include "services/CommonFunction.h"

#include <utility>

#include "engine/base/Scheduler.h"
#include "services/Plugins.h"

namespace quorravel {

namespace {

// Reads argument n as the handler's nth type. std::get throws when the value holds another type,
// so the arguments must arrive in the order and types of the registered signature.
template <class... Args, std::size_t... Index>
void callWith(const std::function<void(Args...)>& handler, const JavaArguments& arguments,
              std::index_sequence<Index...>) {
    handler(std::get<Args>(arguments.at(Index))...);
}

/// Registers the native method that takes the handler's arguments, and hands each call of it to the game loop.
template <class... Args>
bool listen(const std::string& method, std::function<void(Args...)> handler) {
    // A handler that takes an int and a bool is registered as (IZ)V in JNI's notation.
    const std::string signature = (std::string("(") + ... + JAVA_TYPE<Args>)+")V";
    // The loop's address is taken at registration, so the callback need not ask for it on the
    // thread that raises the event.
    const auto post = [handler, loop = &scheduler()](const JavaArguments& arguments) {
        // Calling an empty std::function would throw, so an event without a handler ends here.
        if (!handler) return;
        loop->post([handler, arguments] { callWith(handler, arguments, std::index_sequence_for<Args...>{}); });
    };
    return plugins().java->registerNative({method, signature, post});
}

bool listenToAds(const std::string& prefix, const AdEventHandlers& handlers) {
    // Registration stops at the first failure, and the events after it stay unregistered.
    return listen(prefix + "Ready", handlers.ready) && listen(prefix + "Started", handlers.started) &&
           listen(prefix + "Reward", handlers.reward) && listen(prefix + "Closed", handlers.closed) &&
           listen(prefix + "Failed", handlers.failed);
}

}  // namespace

void CommonFunction::setCommonCallback(CommonHandler handler) {
    call("setCommonCallback", listen("onCommonCallback", std::move(handler)));
}

void CommonFunction::setPermissionCallback(PermissionHandler handler) {
    call("setPermissionCallback", listen("onPermissionUpdated", std::move(handler)));
}

void CommonFunction::setDownloadCallback(DownloadStateHandler onState, DownloadProgressHandler onProgress) {
    call("setDownloadCallback", listen("onDownloadStateChanged", std::move(onState)) &&
                                    listen("onDownloadProgressUpdated", std::move(onProgress)));
}

void CommonFunction::setAdsInterstitialCallback(const AdEventHandlers& handlers) {
    listenToAds("onAdsInterstitial", handlers);
}

void CommonFunction::setAdsVideoCallback(const AdEventHandlers& handlers) {
    call("setVideoCallback", listenToAds("onAdsVideo", handlers));
}

void CommonFunction::append(JavaArguments& arguments, const JavaValue& value) {
    arguments.push_back(value);
}

void CommonFunction::append(JavaArguments& arguments, const AdFrame& frame) {
    // The order is position, size, screen size, pixel size: eight values that must line up with
    // the Java method's parameters.
    arguments.insert(arguments.end(), {frame.position.x, frame.position.y});
    for (const Size size : {frame.size, frame.screenSize, frame.pixelSize}) {
        arguments.insert(arguments.end(), {size.width, size.height});
    }
}

JavaValue CommonFunction::invoke(const char* method, JavaArguments arguments, const char* resultType) {
    std::string signature = "(";
    for (const JavaValue& argument : arguments) {
        // The type comes from what each value holds at run time, so an int followed by a float
        // adds IF.
        signature += std::visit([]<class T>(const T&) { return JAVA_TYPE<T>; }, argument);
    }
    return plugins().java->call({method, signature + ")" + resultType, std::move(arguments)});
}

}  // namespace quorravel
