package org.tessaloom.cpp;

import com.quillmarsh.tessaloom.jni.AndroidJNI;

public final class AppActivity {
    static void signin() { note("signin"); AndroidJNI.SignInSuccessfully(); }
    static void signout() { note("signout"); AndroidJNI.SignOutSuccessfully(); }
    static void submitScore(String leaderboard, int score) { note("submitScore " + leaderboard + " " + score); }
    static void showLeaderboard(String leaderboard) { note("showLeaderboard " + leaderboard); }
    static boolean CheckInstalledAppVersion() { return true; }
    static void MoreAppBTNOnClickListenerF() { note("MoreAppBTNOnClickListenerF"); }
    static void getInstance() { note("getInstance"); throw new IllegalStateException("a host that misbehaves"); }
    static void hideMore() { note("hideMore"); }
    static void mainScreenTrue() { note("mainScreenTrue"); }
    static void mainScreenFalse() { note("mainScreenFalse"); }
    static void adshow() { note("adshow"); }
    static void adhide() { note("adhide"); }

    private static void note(String call) { System.err.println("java " + call); }
}
