package org.tessaloom.cpp;

public final class MediaManager {
    static float getTotalDuration(String file) { return file.length() / 4f; }
}
