#pragma once

#include <jni.h>

#include <functional>
#include <string>

namespace quorravel {

/// A real JVM, which checks every JNI call unless told otherwise.
class Jvm {
public:
    enum class Classes { WithBridge, None };
    /// The check of JNI calls also watches the JVM's signal handlers, and warns of a test that changes them.
    enum class Checks { EveryJniCall, None };

    /// Runs a test against a JVM, which must find nothing to warn about. A process can only ever start one, so this
    /// happens in a child process.
    static void run(Classes classes, const std::function<void(Jvm&)>& test, Checks checks = Checks::EveryJniCall);

    JavaVM& vm() const { return *vm_; }
    bool hasPendingException() const { return env_->ExceptionCheck(); }
    /// Calls one of the test class's static helpers, which take and give ASCII text.
    std::string ask(const char* helper, const char* argument = "") const;

private:
    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
};

}  // namespace quorravel
