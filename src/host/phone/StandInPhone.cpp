#include "host/phone/StandInPhone.h"

#include "engine/base/Log.h"
#include "host/phone/StandInJava.h"
#include "services/Plugins.h"

namespace quorravel {

class StandInPhone::Attribution : public AttributionPlugin {
public:
    void trackEvent(const std::string& event, const std::string&, const std::string&) override {
        logInfo("analytics", event);
        events.push_back(event);
    }

    std::vector<std::string> events;
};

// The game services and the review prompt keep their defaults: signed out, and never asking.
StandInPhone::StandInPhone() : java_(std::make_shared<StandInJava>()), attribution_(std::make_shared<Attribution>()) {
    plugins().java = java_;
    plugins().attribution = attribution_;
}

StandInPhone::~StandInPhone() = default;

void StandInPhone::setAdOutcome(AdOutcome outcome) {
    java_->adOutcome = outcome;
}

const std::vector<JavaCall>& StandInPhone::calls() const {
    return java_->calls;
}

// Copies the whole log and drops the other methods' calls, so the result is a snapshot: later
// calls do not show in it, as they do through the reference from calls().
std::vector<JavaCall> StandInPhone::callsOf(const std::string& method) const {
    std::vector<JavaCall> matching = calls();
    std::erase_if(matching, [&](const JavaCall& call) { return call.method != method; });
    return matching;
}

const std::vector<std::string>& StandInPhone::trackedEvents() const {
    return attribution_->events;
}

void StandInPhone::setAnswer(const std::string& method, JavaValue answer) {
    java_->answers[method] = std::move(answer);
}

void StandInPhone::raise(const std::string& native, const JavaArguments& arguments) {
    java_->raise(native, arguments);
}

}  // namespace quorravel
