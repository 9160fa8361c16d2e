#include "host/jni/JniBackend.h"

#include <array>
#include <mutex>
#include <string_view>
#include <utility>

#include "host/Signals.h"
#include "host/jni/JniText.h"

namespace quorravel {

namespace {

constexpr const char* CLASS_NAME = "com/lindqvale/gameengine/CommonFunction";
constexpr const char* GET_INSTANCE_SIGNATURE = "()Lcom/lindqvale/gameengine/CommonFunction;";

/// Clears the pending exception, if there is one. Nearly every other JNI call is forbidden until then.
bool threw(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

JavaValue fromJava(JNIEnv&, jboolean value) {
    return value != JNI_FALSE;
}
JavaValue fromJava(JNIEnv& env, jstring value) {
    return fromJavaString(env, value);
}
template <class Number>
JavaValue fromJava(JNIEnv&, Number value) {
    return value;
}

struct ToJava {
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& value) const { return {.l = toJavaString(env, value)}; }

    JNIEnv& env;
};

// A native method is a bare function that is not told its own name, so each has a numbered slot for its handler and an
// entry point of its own.

constexpr std::size_t SLOT_COUNT = 16;
std::mutex slotMutex;
std::array<JavaNative, SLOT_COUNT> slots;

template <std::size_t Slot, class... Args>
void JNICALL enter([[maybe_unused]] JNIEnv* env, jobject /*self*/, Args... args) {
    const JavaArguments arguments{fromJava(*env, args)...};
    // Held throughout, so that the back end and the game loop cannot go away under the handler.
    const std::lock_guard lock(slotMutex);
    if (slots[Slot].handler) slots[Slot].handler(arguments);
}

template <class... Args>
void* entryPoint(std::size_t slot) {
    return [slot]<std::size_t... Slot>(std::index_sequence<Slot...>) {
        return std::array{reinterpret_cast<void*>(&enter<Slot, Args...>)...}[slot];
    }
    (std::make_index_sequence<SLOT_COUNT>{});
}

void* entryPointFor(std::string_view signature, std::size_t slot) {
    if (signature == "()V") return entryPoint<>(slot);
    if (signature == "(I)V") return entryPoint<jint>(slot);
    if (signature == "(IZ)V") return entryPoint<jint, jboolean>(slot);
    if (signature == "(JJJF)V") return entryPoint<jlong, jlong, jlong, jfloat>(slot);
    if (signature == "(Ljava/lang/String;Ljava/lang/String;)V") return entryPoint<jstring, jstring>(slot);
    return nullptr;
}

/// The slot that the method has, or else the first free one; `SLOT_COUNT` when all are taken. The slots must be locked.
std::size_t findSlot(const std::string& method) {
    std::size_t slot = 0;
    while (slot < SLOT_COUNT && !slots[slot].method.empty() && slots[slot].method != method) ++slot;
    return slot;
}

}  // namespace

JniBackend::JniBackend(JavaVM& vm) : vm_(vm) {
    ignoreFileTooLarge();
    JNIEnv* env = environment();
    if (!env) return;
    const jclass found = env->FindClass(CLASS_NAME);
    if (threw(*env)) return;
    class_ = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
}

JniBackend::~JniBackend() {
    if (JNIEnv* env = environment(); env && class_) env->DeleteGlobalRef(class_);
    // The names stay: Java still knows each slot's entry point as that method.
    const std::lock_guard lock(slotMutex);
    for (JavaNative& slot : slots) slot.handler = nullptr;
}

JNIEnv* JniBackend::environment() const {
    void* env = nullptr;
    return vm_.GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

jobject JniBackend::getJavaInstance(JNIEnv& env) const {
    const jmethodID getInstance = env.GetStaticMethodID(class_, "getInstance", GET_INSTANCE_SIGNATURE);
    if (threw(env)) return nullptr;
    const jobject instance = env.CallStaticObjectMethod(class_, getInstance);
    return threw(env) ? nullptr : instance;
}

JavaValue JniBackend::call(const JavaCall& call) {
    JNIEnv* env = environment();
    if (!env || !class_) return {};
    // The game loop never returns to Java, so nothing else would free the references: the instance, the arguments and
    // the result.
    env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + 2);
    if (threw(*env)) return {};
    JavaValue result = invoke(*env, call);
    if (threw(*env)) result = {};
    env->PopLocalFrame(nullptr);
    return result;
}

JavaValue JniBackend::invoke(JNIEnv& env, const JavaCall& call) const {
    const jobject instance = getJavaInstance(env);
    if (!instance) return {};
    const jmethodID method = env.GetMethodID(class_, call.method.c_str(), call.signature.c_str());
    if (threw(env)) return {};

    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToJava{env}, argument));
        if (threw(env)) return {};
    }

    switch (call.signature.back()) {
        case 'V': env.CallVoidMethodA(instance, method, arguments.data()); return {};
        case 'Z': return fromJava(env, env.CallBooleanMethodA(instance, method, arguments.data()));
        case 'J': return fromJava(env, env.CallLongMethodA(instance, method, arguments.data()));
        case ';': {
            const jobject text = env.CallObjectMethodA(instance, method, arguments.data());
            return threw(env) ? JavaValue{} : fromJava(env, static_cast<jstring>(text));
        }
        default: return {};
    }
}

bool JniBackend::registerNative(JavaNative native) {
    JNIEnv* env = environment();
    if (!env || !class_) return false;
    // Locked until the slot is filled, so that Java cannot reach the entry point before its handler is there. Only a
    // method that Java has taken gets a slot: the slots are few, and a slot once named stays that method's.
    const std::lock_guard lock(slotMutex);
    const std::size_t slot = findSlot(native.method);
    void* entry = slot < SLOT_COUNT ? entryPointFor(native.signature, slot) : nullptr;
    if (!entry) return false;

    const JNINativeMethod method{native.method.data(), native.signature.data(), entry};
    const bool registered = env->RegisterNatives(class_, &method, 1) == JNI_OK;
    if (threw(*env) || !registered) return false;
    slots[slot] = std::move(native);
    return true;
}

}  // namespace quorravel
