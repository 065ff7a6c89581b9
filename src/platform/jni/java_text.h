#pragma once
// Text between the game (UTF-8) and Java (UTF-16). JNI's own "UTF" functions use modified UTF-8,
// which spells characters outside the BMP (emoji) as two 3-byte surrogates, so strings cross as UTF-16.
#include <jni.h>

#include <string>

namespace platform {

// Malformed UTF-8 becomes U+FFFD, one per bad sequence.
std::u16string Utf16FromUtf8(const std::string& text);
// Unpaired surrogates become U+FFFD.
std::string Utf8FromUtf16(const std::u16string& text);

// A new local reference; null with a pending exception when Java is out of memory.
jstring NewJavaString(JNIEnv* env, const std::string& text);
// A null reference reads as "".
std::string ReadJavaString(JNIEnv* env, jstring text);

}  // namespace platform
