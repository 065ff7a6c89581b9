package com.pinpoint.test;

import com.pinpoint.engine.Bridge;

// Stands in for the activity that drives the GDT SDK: records each call; a reward is reported at
// once, on the calling thread, to the object named in InitRward.
public class GdtActivity {
    private String rewardTarget = "";

    public void Init(String appId, String bannerId, String intersId, String videoId, String nativeId) {
        CallLog.record("Init", appId, bannerId, intersId, videoId, nativeId);
    }
    public void InitBanner() { CallLog.record("InitBanner"); }
    public void InitRward(String objectName) {
        CallLog.record("InitRward", objectName);
        rewardTarget = objectName;
    }
    public void InitNativeFK(int a, int b, int c, int d, int e, int f) { CallLog.record("InitNativeFK", a, b, c, d, e, f); }
    public void InitInters() { CallLog.record("InitInters"); }
    public void ShowBanner() { CallLog.record("ShowBanner"); }
    public void HidBanner() { CallLog.record("HidBanner"); }
    public void ShowNativeFK() { CallLog.record("ShowNativeFK"); }
    public void HidNativeFK() { CallLog.record("HidNativeFK"); }
    public void ShowInters() { CallLog.record("ShowInters"); }
    public void ShowReward() {
        CallLog.record("ShowReward");
        Bridge.SendMessage(rewardTarget, "TestBackCall", "");
    }
    public void makeToast(String text) { CallLog.record("makeToast", text); }
}
