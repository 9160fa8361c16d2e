#pragma once

#include <jni.h>

#include <string>

// Text crosses as UTF-16: JNI's own "modified UTF-8" would garble everything beyond the Basic Multilingual Plane.
// What is not valid in its encoding becomes the replacement character.

namespace quorravel {

jstring toJavaString(JNIEnv& env, const std::string& text);
/// Null gives the empty text.
std::string fromJavaString(JNIEnv& env, jstring text);

}  // namespace quorravel
