package org.tessaloom.lib;

public final class TessaloomGoogleAnalytics {
    static void sendScreen(String name) { System.err.println("java sendScreen " + name); }
}
