#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/phone/StandInPhone.h"
#include "services/JavaBackend.h"

namespace quorravel {

/// Answers the bridge without a JVM. Device facts and the time are real, a full-screen ad is a card that says what it
/// stands in for, mail opens through the system, notifications and analytics are log lines, and the rest does nothing.
class StandInJava : public JavaBackend {
public:
    JavaValue call(const JavaCall& call) override;
    bool registerNative(JavaNative native) override;

    void raise(const std::string& native, const JavaArguments& arguments = {}) const;

    AdOutcome adOutcome = AdOutcome::Reward;
    /// Results that take the place of a method.
    std::map<std::string, JavaValue> answers;
    std::vector<JavaCall> calls;

private:
    void perform(const JavaCall& call);
    /// `events` is what the names of that kind of ad's natives begin with.
    void showAd(const std::string& events);

    std::map<std::string, JavaNative> natives_;
    std::string sharedImage_;
};

}  // namespace quorravel
