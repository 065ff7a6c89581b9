/*
 * Spells Java types the way JNI lookups compare them, from the game's argument variants or from
 * Class.getName() text; a wrong letter makes the lookup fail.
 */
#include "platform/jni/java_signature.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

std::string ParameterDescriptor(const JavaArgs& args) {
    std::string out = "(";
    for (const JavaArg& arg : args) out += std::holds_alternative<std::string>(arg) ? "Ljava/lang/String;" : "I";
    return out + ")";
}

std::string DescriptorOfTypeName(const std::string& typeName) {
    static constexpr std::array<std::pair<const char*, const char*>, 9> kPrimitives{{
        {"boolean", "Z"}, {"byte", "B"}, {"char", "C"}, {"short", "S"}, {"int", "I"},
        {"long", "J"}, {"float", "F"}, {"double", "D"}, {"void", "V"},
    }};
    // Primitives come first: getName() gives "int" for them, which would otherwise become the
    // class "Lint;".
    for (const auto& [name, letter] : kPrimitives)
        if (typeName == name) return letter;
    if (!typeName.empty() && typeName[0] == '[') return SlashedClassName(typeName);  // already a descriptor
    std::string descriptor = "L";  // built in steps: g++ 12 misreads "L" + s + ";" under -O2 (-Wrestrict)
    descriptor += SlashedClassName(typeName);
    descriptor += ';';
    return descriptor;
}

std::string SlashedClassName(std::string dottedName) {
    // Nested classes keep their dollar sign: "com.a.B$C" becomes "com/a/B$C".
    std::replace(dottedName.begin(), dottedName.end(), '.', '/');
    return dottedName;
}

}  // namespace platform
