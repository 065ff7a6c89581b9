package com.pinpoint.engine;

import com.pinpoint.test.GdtActivity;

// Stands in for the engine's Java player class, which holds the running activity in a static field.
public class Player {
    public static GdtActivity currentActivity = new GdtActivity();
    public static Object noActivity = null;
    public static int frameCount = 7;
    static Object packageActivity = new Object();
}
