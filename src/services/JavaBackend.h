#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace quorravel {

/// Nothing, or a Java boolean, int, long, float or String (as UTF-8).
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string>;
using JavaArguments = std::vector<JavaValue>;

/// How a type is spelled in a method's signature.
template <class T>
inline constexpr const char* JAVA_TYPE = nullptr;
template <>
inline constexpr const char* JAVA_TYPE<void> = "V";
template <>
inline constexpr const char* JAVA_TYPE<bool> = "Z";
template <>
inline constexpr const char* JAVA_TYPE<std::int32_t> = "I";
template <>
inline constexpr const char* JAVA_TYPE<std::int64_t> = "J";
template <>
inline constexpr const char* JAVA_TYPE<float> = "F";
template <>
inline constexpr const char* JAVA_TYPE<std::string> = "Ljava/lang/String;";

struct JavaCall {
    std::string method;
    std::string signature;
    JavaArguments arguments;
};

/// A method that the Java class declares `native`. Its handler may be called from any thread.
struct JavaNative {
    std::string method;
    std::string signature;
    std::function<void(const JavaArguments&)> handler;
};

/// The app's Java object, or whatever stands in for it. This base is the absent one: it has no methods at all.
class JavaBackend {
public:
    virtual ~JavaBackend() = default;

    /// The method's result; nothing when it is void, cannot be reached or throws.
    virtual JavaValue call(const JavaCall& /*call*/) { return {}; }
    /// Replaces any earlier handler of that method. False when the class does not take it.
    virtual bool registerNative(JavaNative /*native*/) { return false; }
};

}  // namespace quorravel
