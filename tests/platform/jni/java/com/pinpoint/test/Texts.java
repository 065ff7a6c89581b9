package com.pinpoint.test;

// Text checks that do not depend on the bridge reading strings back correctly.
public final class Texts {
    private Texts() {}

    // "U+518D U+1F600": the code points Java received, in ASCII.
    public static String codePoints(String text) {
        StringBuilder out = new StringBuilder();
        text.codePoints().forEach(cp -> out.append(out.length() > 0 ? " " : "").append(String.format("U+%04X", cp)));
        return out.toString();
    }

    // "再次" followed by an emoji, made in Java.
    public static String chineseAndEmoji() { return "\u518D\u6B21\uD83D\uDE00"; }
}
