/*
 * Starts a JVM in a child process, runs a test against it and fails if the JVM printed anything
 * meanwhile or an exception is left pending. JVM output passes through a hook that counts it, and
 * `ask` gives tests a direct way to the Java helpers.
 */
#include "jni/Jvm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "support/Sandbox.h"

namespace quorravel {

namespace {

// Atomic because any thread of the JVM may print.
std::atomic<int> complaints = 0;

/// A JVM that is content prints nothing.
jint JNICALL printComplaint(FILE*, const char* pattern, va_list arguments) {
    ++complaints;
    return std::vfprintf(stderr, pattern, arguments);
}

JavaVMOption option(const char* text, void* hook = nullptr) {
    return {const_cast<char*>(text), hook};
}

}  // namespace

// The JVM handles its own segmentation faults, and never frees what it allocates: the child leaves without the leak
// check that AddressSanitizer makes at exit.
void Jvm::run(Classes classes, const std::function<void(Jvm&)>& test, Checks checks) {
    EXPECT_TRUE(runInChildProcess([&] {
        std::vector<JavaVMOption> options = {
            option("vfprintf", reinterpret_cast<void*>(&printComplaint)),
            option("-Xmx64m"),
            option("-XX:+UseSerialGC"),
            option("-XX:-UsePerfData"),
            option(classes == Classes::WithBridge ? "-Djava.class.path=" QUORRAVEL_TEST_JAR : "-Djava.class.path=none"),
        };
        if (checks == Checks::EveryJniCall) options.push_back(option("-Xcheck:jni"));
        // Takes the size and address of `options`, so every option has to be added before this.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        Jvm jvm;
        ASSERT_EQ(JNI_CreateJavaVM(&jvm.vm_, reinterpret_cast<void**>(&jvm.env_), &arguments), JNI_OK);
        // Forgets what was printed during startup; only the test itself counts.
        complaints = 0;
        test(jvm);
        EXPECT_FALSE(jvm.hasPendingException());
        EXPECT_EQ(complaints, 0);
    }));
}

std::string Jvm::ask(const char* helper, const char* argument) const {
    // Room for the three references made below: class, argument and answer.
    env_->PushLocalFrame(4);
    const jclass bridge = env_->FindClass("com/lindqvale/gameengine/CommonFunction");
    const jmethodID method = env_->GetStaticMethodID(bridge, helper, "(Ljava/lang/String;)Ljava/lang/String;");
    const auto answer =
        static_cast<jstring>(env_->CallStaticObjectMethod(bridge, method, env_->NewStringUTF(argument)));
    EXPECT_FALSE(hasPendingException()) << helper;
    // The length counts UTF-16 units but the copy writes bytes, which agree only for ASCII.
    std::string text(env_->GetStringLength(answer), ' ');
    env_->GetStringUTFRegion(answer, 0, static_cast<jsize>(text.size()), text.data());
    env_->PopLocalFrame(nullptr);
    return text;
}

}  // namespace quorravel
