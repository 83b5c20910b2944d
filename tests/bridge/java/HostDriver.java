import static com.quillmarsh.tessaloom.jni.AndroidJNI.*;

import org.tessaloom.lib.NativeGame;

/** A host for the tests. Arguments: the library, the resource folder, the data folder, and what to do. */
public final class HostDriver {
    // Only in the probe library, which is the game's library with these two methods more.
    private static native String callEveryHostMethod();
    private static native String hostState();

    private static volatile boolean starting = true;
    private static volatile int linesWritten = 0;
    /** Lines the host has written before the game starts, so that however late its thread runs, it runs throughout. */
    private static final int LINES_BEFORE_THE_START = 100;

    public static void main(String[] arguments) throws InterruptedException {
        System.load(arguments[0]);
        ScaleMyView("50");
        getReward();
        PauseView();
        final Thread chatter = new Thread(HostDriver::chatter);
        if (arguments[3].equals("chatter")) {
            chatter.start();
            while (linesWritten < LINES_BEFORE_THE_START) Thread.onSpinWait();
        }
        NativeGame.start(arguments[1], arguments[2], true);
        starting = false;
        switch (arguments[3]) {
            case "play" -> play();
            case "probe" -> probe();
            case "odd frames" -> oddFrames();
            case "chatter" -> {
                chatter.join();
                say("wrote " + linesWritten);
            }
            default -> throw new IllegalArgumentException(arguments[3]);
        }
        NativeGame.stop();
    }

    /** The host's own lines on its stderr, one every 50 microseconds, from before the game starts until it has. */
    private static void chatter() {
        for (long next = System.nanoTime(); starting; next += 50_000) {
            while (System.nanoTime() < next) Thread.onSpinWait();
            System.err.println("host line " + linesWritten);
            linesWritten = linesWritten + 1;
        }
    }

    private static void play() {
        PauseView();
        runFrames(30);
        say("resuming");
        ResumeView();
        runFrames(30);

        ScaleMyView(null);
        getMorePath(null);
        getMoreAppImgPath(null, new String[] {null});
        getMoreAppBtnImgPath(new String[100], null);
        getMoreAppExtras(null);
        getMountFilePath("/obb/\uD83C\uDF66");
        isAdLoadFirstTimeAtLevelFromService(true);
        isRewardedVideoAdDisplayFromService(false);
        isAdColonyAdAvailable();
        AdColonyVideoShown();
        videoFailCallback();
        CamaraCallback();
        SingleGalleryCallback();
        CamaraCloseCallback();
        saveShareCallback();
        say("sounds " + isSoundFIleExist("ui tap.mp3") + " " + isSoundFIleExist("no.mp3") + " " + isSoundFIleExist(null));
        say("digits " + GetAccessModifier().matches("[0-9]{3}"));
    }

    private static void probe() {
        say(callEveryHostMethod());
        isshowFullAdAtLevelScreenFromService(true);
        FullAdClosedCallback(true);
        isMoreAppShowFromService(true);
        getMorePath("more.png");
        getMoreAppImgPath(new String[] {"stale"}, null);
        getMoreAppImgPath(new String[] {"a", "b"}, new String[] {"c"});
        getMoreAppBtnImgPath(new String[] {"d"}, new String[] {"e", null});
        getMoreAppExtras(new int[] {7, 8});
        say(hostState());
    }

    /** Frame times that no clock gives, right after the start. */
    private static void oddFrames() {
        for (double seconds : new double[] {Double.NaN, Double.NEGATIVE_INFINITY, -1, Double.POSITIVE_INFINITY}) {
            NativeGame.frame(seconds);
        }
        runFrames(30);
    }

    private static void runFrames(int count) {
        for (int i = 0; i < count; ++i) NativeGame.frame(0.1);
    }

    private static void say(String line) { System.err.println("java " + line); }
}
