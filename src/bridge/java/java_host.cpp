/*
 * Carries the game's calls out to static Java methods. A HostRequest is first turned into a class,
 * a name and a signature by methodFor, while the other calls name their method directly. They all
 * go through call, which looks the method up anew, converts the arguments, invokes it and clears
 * whatever exception it left. Failure comes back as an empty optional, from which the callers make
 * zero, false or nothing.
 */
#include "bridge/java/java_host.h"

#include <optional>

#include "bridge/java/java_values.h"
#include "engine/base/log.h"

namespace parvola {
namespace {

constexpr auto kAppActivity = "org/tessaloom/cpp/AppActivity";
constexpr auto kMediaManager = "org/tessaloom/cpp/MediaManager";
constexpr auto kZorvikActivity = "org/tessaloom/lib/ZorvikActivity";
constexpr auto kAnalytics = "org/tessaloom/lib/TessaloomGoogleAnalytics";
constexpr auto kBridge = "com/quillmarsh/tessaloom/jni/AndroidJNI";

// Names one static method. The signature is in JNI notation, argument types in brackets and then
// the result type; the default means no arguments and no result.
struct Method {
    const char* owner;
    const char* name;
    const char* signature = "()V";
};

constexpr Method methodFor(HostRequest what) {
    switch (what) {
        case HostRequest::SignIn: return {kAppActivity, "signin"};
        case HostRequest::SignOut: return {kAppActivity, "signout"};
        case HostRequest::ShowVideoAd: return {kZorvikActivity, "showVideoAd"};
        case HostRequest::ShowInterstitial: return {kZorvikActivity, "showInterstitialAd"};
        case HostRequest::ShowBanner: return {kAppActivity, "adshow"};
        case HostRequest::HideBanner: return {kAppActivity, "adhide"};
        case HostRequest::PromotionOn: return {kAppActivity, "mainScreenTrue"};
        case HostRequest::PromotionOff: return {kAppActivity, "mainScreenFalse"};
        case HostRequest::HideMoreButton: return {kAppActivity, "hideMore"};
        case HostRequest::OpenMoreApps: return {kAppActivity, "MoreAppBTNOnClickListenerF"};
        case HostRequest::Leave: return {kAppActivity, "getInstance"};
        case HostRequest::RemoveTaskbar: return {kBridge, "taskbarRemoveCallback"};
    }
    // Reached only by a value outside the enum. Since the switch has no default, a compiler can
    // warn when a new request is left without a case.
    return {"", ""};
}

jstring toJava(JNIEnv* env, const std::string& text) { return env->NewStringUTF(text.c_str()); }

// Lets call apply toJava to each argument of a mixed list, such as the text and the number of
// submitScore.
jint toJava(JNIEnv*, int number) { return number; }

/// No JNI call may follow while an exception is pending.
bool clearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

/// None if the method is missing or throws. For a method without a result, the value means nothing.
std::optional<jvalue> call(JavaVM& vm, const Method& method, const auto&... arguments) {
    JNIEnv* env = nullptr;
    // A JNIEnv belongs to one thread, which is why the object keeps the JavaVM. GetEnv succeeds
    // only on a thread that is attached to it; on others the call is skipped.
    if (vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return std::nullopt;
    // Frees the class reference and the converted strings on every way out. Without it they would
    // pile up until control returns to Java.
    const LocalReferences scope{env};

    jclass owner = env->FindClass(method.owner);
    jmethodID id = owner ? env->GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    // A failed lookup leaves an exception pending, so it is cleared here, before the game makes
    // its next JNI call.
    if (clearException(env) || !id) return std::nullopt;

    jvalue result{};
    // The last character of the signature is the result type: "(Ljava/lang/String;)F" takes the
    // float call and "()V" the default. A method with another result type needs its own case here
    // and a matching field of jvalue.
    switch (std::string_view{method.signature}.back()) {
        case 'F': result.f = env->CallStaticFloatMethod(owner, id, toJava(env, arguments)...); break;
        case 'Z': result.z = env->CallStaticBooleanMethod(owner, id, toJava(env, arguments)...); break;
        default: env->CallStaticVoidMethod(owner, id, toJava(env, arguments)...);
    }
    // After an exception the returned value is undefined, so the result is handed out only if none
    // was pending.
    if (!clearException(env)) return result;
    logWarning("the host's {} threw an exception", method.name);
    return std::nullopt;
}

}  // namespace

void JavaHost::request(HostRequest what) { call(vm_, methodFor(what)); }

void JavaHost::submitScore(const std::string& leaderboard, int score) {
    call(vm_, {kAppActivity, "submitScore", "(Ljava/lang/String;I)V"}, leaderboard, score);
}

void JavaHost::showLeaderboard(const std::string& leaderboard) {
    call(vm_, {kAppActivity, "showLeaderboard", "(Ljava/lang/String;)V"}, leaderboard);
}

void JavaHost::sendScreen(const std::string& name) {
    logDebug("GoogleAnalyticsJni: called");
    if (!call(vm_, {kAnalytics, "sendScreen", "(Ljava/lang/String;)V"}, name)) {
        logDebug("GoogleAnalyticsJni: Failed to find static method of sendScreen");
    }
}

Seconds JavaHost::soundDuration(const std::string& file) {
    const auto answer = call(vm_, {kMediaManager, "getTotalDuration", "(Ljava/lang/String;)F"}, file);
    return Seconds{answer ? answer->f : 0};
}

bool JavaHost::hasNewerVersion() {
    const auto answer = call(vm_, {kAppActivity, "CheckInstalledAppVersion", "()Z"});
    // False both when the host says no and when it could not be asked.
    return answer && answer->z;
}

}  // namespace parvola
