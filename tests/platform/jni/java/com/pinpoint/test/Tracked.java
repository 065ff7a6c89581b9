package com.pinpoint.test;

import java.lang.ref.WeakReference;

// An object only the game holds, to see whether the game's handle keeps it alive.
public final class Tracked {
    private static WeakReference<Object> last = new WeakReference<>(null);

    private Tracked() {}

    public static Object make() {
        Object made = new Object();
        last = new WeakReference<>(made);
        return made;
    }

    // "collected" once a full collection found no one holding the last made object, else "held".
    public static String afterCollection() {
        System.gc();
        return last.get() == null ? "collected" : "held";
    }
}
