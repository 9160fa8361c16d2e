#pragma once

#include <jni.h>

#include "services/JavaBackend.h"

namespace quorravel {

/// The bridge's way to a real JVM and the app's class com.lindqvale.gameengine.CommonFunction. No exception and no
/// local reference outlives a call. One may exist at a time; once it is gone, the native methods do nothing.
class JniBackend : public JavaBackend {
public:
    /// Make it on a thread whose class loader knows the app's classes. It can then be used from any attached thread.
    explicit JniBackend(JavaVM& vm);
    JniBackend(const JniBackend&) = delete;
    JniBackend& operator=(const JniBackend&) = delete;
    ~JniBackend() override;

    JavaValue call(const JavaCall& call) override;
    bool registerNative(JavaNative native) override;

private:
    /// Null on a thread that the JVM does not know.
    JNIEnv* environment() const;
    jobject getJavaInstance(JNIEnv& env) const;
    JavaValue invoke(JNIEnv& env, const JavaCall& call) const;

    JavaVM& vm_;
    jclass class_ = nullptr;
};

}  // namespace quorravel
