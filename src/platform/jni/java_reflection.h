#pragma once
// What JNI needs but cannot look up itself: the declared types of public fields and the return
// types of public methods, read through java.lang.Class.
#include <jni.h>

#include <string>

namespace platform {

// "com.tolvane.csjad.MainActivity"; "?" when Java cannot tell (only used in messages).
std::string ClassNameOf(JNIEnv* env, jclass cls);

// Descriptor of the declared type of the public field `field` of `cls` (own, inherited or from an
// interface). Throws when there is no such field.
std::string FieldDescriptor(JNIEnv* env, jclass cls, const std::string& field);

// Descriptor of the return type of the public method `method` of `cls` whose parameters are
// `parameters` ("(Ljava/lang/String;)"); "" when there is none.
std::string ReturnDescriptor(JNIEnv* env, jclass cls, const std::string& method, const std::string& parameters);

}  // namespace platform
