#pragma once

#include <jni.h>

#include <string>
#include <vector>

// Values from Java, where null counts as empty.

namespace parvola {

/// As UTF-8.
std::string fromJava(JNIEnv* env, jstring text);
std::vector<std::string> fromJava(JNIEnv* env, jobjectArray texts);
std::vector<int> fromJava(JNIEnv* env, jintArray numbers);

/// Releases the local references that are made while it lives.
class LocalReferences {
public:
    explicit LocalReferences(JNIEnv* env) : env_(env) { env_->PushLocalFrame(kCapacity); }
    LocalReferences(const LocalReferences&) = delete;
    ~LocalReferences() { env_->PopLocalFrame(nullptr); }

private:
    static constexpr jint kCapacity = 8;
    JNIEnv* env_;
};

}  // namespace parvola
