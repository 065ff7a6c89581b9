package com.pinpoint.test;

// Java code that fails, and members the bridge cannot use.
public class Faulty {
    public static Faulty Make() { return new Faulty(); }
    public static Faulty Create(String why) { throw new IllegalStateException(why); }
    public static int Count() { return 3; }
    public static void Nothing() {}
    public void Fail(String why) { throw new IllegalStateException(why); }
}
