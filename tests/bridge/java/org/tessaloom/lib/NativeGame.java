package org.tessaloom.lib;

/** Runs the game in a window of its own. Make all calls, those of AndroidJNI too, on one thread. */
public final class NativeGame {
    /** Throws IllegalStateException, with what to do, if the game cannot start. */
    public static native void start(String resourceFolder, String dataFolder, boolean verbose);

    /** Returns false once the window has been closed. */
    public static native boolean frame(double seconds);

    public static native void stop();
}
