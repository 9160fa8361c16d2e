#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/JavaBackend.h"

namespace quorravel {

class StandInJava;

/// How the stand-in's full-screen ads end. With `None`, no ad is ever ready.
enum class AdOutcome { Reward, Close, Fail, None };

/// What a desktop has in place of a phone's Java side and plug-ins. Make one after the engine and before the
/// application starts; it may outlive the engine.
class StandInPhone {
public:
    StandInPhone();
    ~StandInPhone();

    void setAdOutcome(AdOutcome outcome);

    /// The latest calls to the Java side, oldest first, and those of one method.
    const std::vector<JavaCall>& calls() const;
    std::vector<JavaCall> callsOf(const std::string& method) const;
    /// The names of the events reported to the attribution plug-in.
    const std::vector<std::string>& trackedEvents() const;

    /// Has a Java method give this result from now on, and do nothing else.
    void setAnswer(const std::string& method, JavaValue answer);
    /// Calls one of the native methods, as the Java side would.
    void raise(const std::string& native, const JavaArguments& arguments = {});

private:
    class Attribution;

    std::shared_ptr<StandInJava> java_;
    std::shared_ptr<Attribution> attribution_;
};

}  // namespace quorravel
