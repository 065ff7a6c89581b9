package com.pinpoint.test;

import com.pinpoint.engine.Bridge;

// Messages sent from several Java threads at once.
public final class Senders {
    private Senders() {}

    // One message sent on the calling thread; returns its object name.
    public static String send(String objectName, String method, String arg) {
        Bridge.SendMessage(objectName, method, arg);
        return objectName;
    }

    // Thread t sends `each` messages with the arguments "t:0", "t:1", ...; returns when all are sent.
    public static String fromThreads(String objectName, int threads, int each) throws InterruptedException {
        Thread[] senders = new Thread[threads];
        for (int t = 0; t < threads; t++) {
            final int index = t;
            senders[t] = new Thread(() -> {
                for (int i = 0; i < each; i++) Bridge.SendMessage(objectName, "TestBackCall", index + ":" + i);
            });
            senders[t].start();
        }
        for (Thread sender : senders) sender.join();
        return objectName;
    }
}
