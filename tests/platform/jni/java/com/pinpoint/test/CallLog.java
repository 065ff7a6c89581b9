package com.pinpoint.test;

import java.util.ArrayList;
import java.util.List;

// Every call the stand-in activities receive, one line each: Init("a", "b"), InitNativeFK(0, 0).
// Strings are quoted so a string "0" and an int 0 read differently.
public final class CallLog {
    private static final List<String> lines = new ArrayList<>();

    private CallLog() {}

    public static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(", ");
            line.append(args[i] instanceof String ? "\"" + args[i] + "\"" : String.valueOf(args[i]));
        }
        lines.add(line.append(')').toString());
    }

    // The lines so far, joined by newlines, and forgets them.
    public static synchronized String take() {
        String joined = String.join("\n", lines);
        lines.clear();
        return joined;
    }
}
