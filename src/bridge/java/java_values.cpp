/*
 * Copies Java strings and arrays into C++ values that own their memory, so the results stay valid
 * after the Java references are gone. A list of strings is converted one element at a time through
 * the version for a single string.
 */
#include "bridge/java/java_values.h"

namespace parvola {

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    // JNI's own conversion is not quite UTF-8, and would break a path with a letter beyond the basic plane.
    const LocalReferences scope{env};
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (env->ExceptionCheck()) return {};

    // Counts bytes, not letters: "é" is one char in Java but two bytes here.
    const jsize length = env->GetArrayLength(bytes);
    std::string utf8(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

std::vector<std::string> fromJava(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> converted(texts ? env->GetArrayLength(texts) : 0);
    for (jsize i = 0; std::string & text : converted) {
        // One frame for each element keeps the number of live references constant, however long
        // the array is.
        const LocalReferences scope{env};
        text = fromJava(env, static_cast<jstring>(env->GetObjectArrayElement(texts, i++)));
    }
    return converted;
}

std::vector<int> fromJava(JNIEnv* env, jintArray numbers) {
    if (!numbers) return {};
    const jsize length = env->GetArrayLength(numbers);
    std::vector<int> converted(length);
    // Copies straight into the vector, which already has its full length; jint and int are the
    // same type here.
    env->GetIntArrayRegion(numbers, 0, length, converted.data());
    return converted;
}

}  // namespace parvola
