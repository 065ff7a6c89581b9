package com.pinpoint.engine;

// The way back from the application's Java side into the game: a by-name message to a named scene
// object ("TestBackCall" to the ad bridge when a rewarded video has paid out). Safe from any
// thread; the game delivers it on its main thread in a later frame.
public final class Bridge {
    private Bridge() {}

    public static native void SendMessage(String objectName, String method, String arg);
}
