package org.tessaloom.lib;

import com.quillmarsh.tessaloom.jni.AndroidJNI;

public final class ZorvikActivity {
    static void showVideoAd() { System.err.println("java showVideoAd"); AndroidJNI.getReward(); }
    static void showInterstitialAd() { System.err.println("java showInterstitialAd"); }
}
