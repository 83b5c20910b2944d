// What a Java host needs to run the game: the library's entries, and the natives of org.tessaloom.lib.NativeGame.

#include <jni.h>

#include <optional>

#include "app/application.h"
#include "app/runtime.h"
#include "bridge/java/java_host.h"
#include "bridge/java/java_values.h"
#include "engine/base/log.h"

using namespace parvola;

namespace {

std::optional<JavaHost> javaHost;
// Not an object with a destructor: a host that exits without `stop` must not close the window from its exit thread.
std::optional<Runtime>& runtime() {
    static union Undying {
        std::optional<Runtime> value{};
        ~Undying() {}
    } undying;
    return undying.value;
}

void throwToJava(JNIEnv* env, const char* message) {
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), message);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    setHost(javaHost.emplace(*vm));
    return JNI_VERSION_1_6;
}

JNIEXPORT void parvola_app_init(JNIEnv*) {
    logDebug("main: parvola_app_init");
    createApplication();
}

JNIEXPORT void JNICALL Java_org_tessaloom_lib_NativeGame_start(JNIEnv* env, jclass, jstring resourceFolder,
                                                               jstring dataFolder, jboolean verbose) {
    setVerboseLog(verbose);
    parvola_app_init(env);
    try {
        runtime().emplace(RuntimeOptions{fromJava(env, resourceFolder), fromJava(env, dataFolder)});
    } catch (const std::exception& error) {
        throwToJava(env, error.what());
    }
}

JNIEXPORT jboolean JNICALL Java_org_tessaloom_lib_NativeGame_frame(JNIEnv*, jclass, jdouble seconds) {
    auto& game = runtime();
    return game && game->frame(boundedFrameTime(Seconds{seconds}));
}

JNIEXPORT void JNICALL Java_org_tessaloom_lib_NativeGame_stop(JNIEnv*, jclass) { runtime().reset(); }
}
