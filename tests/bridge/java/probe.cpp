// Lets the Java test host reach every call of the bridge without playing up to the screens that make them.

#include <fmt/ranges.h>
#include <jni.h>

#include "bridge/demo_class.h"
#include "bridge/host_state.h"

using namespace parvola;

extern "C" JNIEXPORT jstring JNICALL Java_HostDriver_callEveryHostMethod(JNIEnv* env, jclass) {
    demoClass::signIn();
    // Copied before signOut, because the report below reads the live flag again: with a host that
    // answers, it says "signed in true then false".
    const bool signedIn = hostState.isSignIn;
    demoClass::signOut();
    demoClass::submitScore(12, "board");
    demoClass::showLeaderboard("board");
    demoClass::showVideoAd("Item1");
    demoClass::ShowFullScreenAd();
    demoClass::Hide_Banner();
    demoClass::getInstance();
    demoClass::MoreAppBTNOnClickListener();
    // Values that the Java side gave back are put into the text, so one string shows both
    // directions. count() strips the unit, so the duration prints as a bare 1.25.
    const std::string answers =
        fmt::format("signed in {} then {}, reward {}, newer {}, duration {}", signedIn, hostState.isSignIn,
                    demoClass::checkInApp("Item1"), demoClass::isNewVersionOfAppInstalled(),
                    demoClass::GetSoundDuration("a.mp3").count());
    return env->NewStringUTF(answers.c_str());
}

extern "C" JNIEXPORT jstring JNICALL Java_HostDriver_hostState(JNIEnv* env, jclass) {
    const HostState& state = hostState;
    // The order here is the order that the Java host test expects. fmt/ranges.h prints the lists
    // with brackets and quotes, as ["a", "b"], so an empty entry still shows as "".
    const std::string text =
        fmt::format("{} {} {} {} {} {} {} {} {}", state.isshowFullAdAtLevelScreenFromService, state.FullAdClosed,
                    state.isMoreAppShowFromService, state.MoreAppPath, state.MoreAppImgPath, state.MoreAppImgUrl,
                    state.MoreAppBTNImgPath, state.MoreAppBTNImgUrl, state.MoreAppExtras);
    return env->NewStringUTF(text.c_str());
}
