// The native methods of com.quillmarsh.tessaloom.jni.AndroidJNI.

#include <jni.h>

#include "bridge/java/java_values.h"
#include "bridge/natives.h"

// Builds the exported name by which the Java virtual machine finds a native method: NATIVE(void,
// getReward) defines Java_com_quillmarsh_tessaloom_jni_AndroidJNI_getReward. The name given here
// must therefore match the Java declaration letter for letter, and extern "C" keeps C++ from
// mangling it. The jclass parameter of the entries marks static Java methods.
#define NATIVE(result, name) extern "C" JNIEXPORT result JNICALL Java_com_quillmarsh_tessaloom_jni_AndroidJNI_##name

using parvola::fromJava;
namespace natives = parvola::natives;

// The entries from here on convert their arguments and forward them to the function of the same
// name in natives. They run on whichever thread Java calls from, and that has to be the game's
// thread.
NATIVE(void, getReward)(JNIEnv*, jclass) { natives::getReward(); }
NATIVE(void, SignInSuccessfully)(JNIEnv*, jclass) { natives::SignInSuccessfully(); }
NATIVE(void, SignOutSuccessfully)(JNIEnv*, jclass) { natives::SignOutSuccessfully(); }

NATIVE(void, PauseView)(JNIEnv*, jclass) { natives::PauseView(); }
NATIVE(void, ResumeView)(JNIEnv*, jclass) { natives::ResumeView(); }
// The number arrives as text and is parsed in natives; a null string becomes an empty one.
NATIVE(void, ScaleMyView)(JNIEnv* env, jclass, jstring pixels) { natives::ScaleMyView(fromJava(env, pixels)); }
NATIVE(jboolean, isSoundFIleExist)(JNIEnv* env, jclass, jstring path) {
    return natives::isSoundFIleExist(fromJava(env, path));
}
NATIVE(jstring, GetAccessModifier)(JNIEnv* env, jclass) {
    // NewStringUTF copies the characters, so the temporary std::string may die at the end of this
    // statement.
    return env->NewStringUTF(natives::GetAccessModifier().c_str());
}
NATIVE(void, getMountFilePath)(JNIEnv* env, jclass, jstring path) { natives::getMountFilePath(fromJava(env, path)); }

NATIVE(void, isshowFullAdAtLevelScreenFromService)(JNIEnv*, jclass, jboolean flag) {
    natives::isshowFullAdAtLevelScreenFromService(flag);
}
NATIVE(void, FullAdClosedCallback)(JNIEnv*, jclass, jboolean flag) { natives::FullAdClosedCallback(flag); }
NATIVE(void, isAdLoadFirstTimeAtLevelFromService)(JNIEnv*, jclass, jboolean flag) {
    natives::isAdLoadFirstTimeAtLevelFromService(flag);
}
NATIVE(void, isRewardedVideoAdDisplayFromService)(JNIEnv*, jclass, jboolean flag) {
    natives::isRewardedVideoAdDisplayFromService(flag);
}
// Neither of these two calls carries a flag: the first saves true and the second false under the
// same key.
NATIVE(void, isAdColonyAdAvailable)(JNIEnv*, jclass) { natives::isAdColonyAdAvailable(); }
NATIVE(void, AdColonyVideoShown)(JNIEnv*, jclass) { natives::AdColonyVideoShown(); }

NATIVE(void, isMoreAppShowFromService)(JNIEnv*, jclass, jboolean flag) { natives::isMoreAppShowFromService(flag); }
NATIVE(void, getMorePath)(JNIEnv* env, jclass, jstring path) { natives::getMorePath(fromJava(env, path)); }
// The arrays are converted independently, so the two lists may differ in length. A null array
// gives an empty list, and a null element an empty string.
NATIVE(void, getMoreAppImgPath)(JNIEnv* env, jclass, jobjectArray paths, jobjectArray urls) {
    natives::getMoreAppImgPath(fromJava(env, paths), fromJava(env, urls));
}
NATIVE(void, getMoreAppBtnImgPath)(JNIEnv* env, jclass, jobjectArray paths, jobjectArray urls) {
    natives::getMoreAppBtnImgPath(fromJava(env, paths), fromJava(env, urls));
}
// A null array arrives as an empty list, which leaves the display and refresh rates as they were.
NATIVE(void, getMoreAppExtras)(JNIEnv* env, jclass, jintArray values) {
    natives::getMoreAppExtras(fromJava(env, values));
}

// Hosts call these too; the game has no use for them.
NATIVE(void, videoFailCallback)(JNIEnv*, jclass) {}
// These entries must exist even though they are empty, since calling a native method without an
// implementation throws UnsatisfiedLinkError in Java.
NATIVE(void, CamaraCallback)(JNIEnv*, jclass) {}
NATIVE(void, SingleGalleryCallback)(JNIEnv*, jclass) {}
NATIVE(void, CamaraCloseCallback)(JNIEnv*, jclass) {}
NATIVE(void, saveShareCallback)(JNIEnv*, jclass) {}
