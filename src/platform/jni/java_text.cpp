/*
 * Converts text by way of code points in both directions, replacing what has no valid form, and
 * passes it to and from Java by explicit length, so embedded zeros survive.
 */
#include "platform/jni/java_text.h"

#include "base/utf8.h"

namespace platform {

static constexpr char32_t kReplacement = 0xFFFD;

std::u16string Utf16FromUtf8(const std::string& text) {
    std::u16string out;
    // Enough for the whole result: a code point never takes more UTF-16 units than UTF-8 bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = utf8::DecodeAt(text, i);
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            // U+1F600: less 0x10000 leaves 0xF600, whose top bits 0x3D give 0xD83D and low ten
            // bits 0x200 give 0xDE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

std::string Utf8FromUtf16(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // The ++i consumes the low half too; otherwise the next pass would see it as unpaired.
            utf8::Append(out, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else {
            utf8::Append(out, high || low ? kReplacement : unit);
        }
    }
    return out;
}

jstring NewJavaString(JNIEnv* env, const std::string& text) {
    const std::u16string units = Utf16FromUtf8(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string ReadJavaString(JNIEnv* env, jstring text) {
    if (text == nullptr) return {};
    std::u16string units(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
    // Copies into our own buffer, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return Utf8FromUtf16(units);
}

}  // namespace platform
