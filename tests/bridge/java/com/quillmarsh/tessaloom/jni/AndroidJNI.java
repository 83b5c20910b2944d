package com.quillmarsh.tessaloom.jni;

public final class AndroidJNI {
    public static native void getReward();
    public static native void videoFailCallback();
    public static native void SignInSuccessfully();
    public static native void SignOutSuccessfully();

    public static native void PauseView();
    public static native void ResumeView();
    public static native void ScaleMyView(String pixels);
    public static native boolean isSoundFIleExist(String path);
    public static native String GetAccessModifier();
    public static native void getMountFilePath(String path);

    public static native void isshowFullAdAtLevelScreenFromService(boolean flag);
    public static native void FullAdClosedCallback(boolean flag);
    public static native void isAdLoadFirstTimeAtLevelFromService(boolean flag);
    public static native void isRewardedVideoAdDisplayFromService(boolean flag);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();

    public static native void isMoreAppShowFromService(boolean flag);
    public static native void getMorePath(String path);
    public static native void getMoreAppImgPath(String[] paths, String[] urls);
    public static native void getMoreAppBtnImgPath(String[] paths, String[] urls);
    public static native void getMoreAppExtras(int[] values);

    public static native void CamaraCallback();
    public static native void SingleGalleryCallback();
    public static native void CamaraCloseCallback();
    public static native void saveShareCallback();

    static void taskbarRemoveCallback() { System.err.println("java taskbarRemoveCallback"); }
}
