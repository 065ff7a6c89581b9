package com.tolvane.csjad;

import com.pinpoint.engine.Bridge;
import com.pinpoint.test.CallLog;

// Stands in for the activity that drives the CSJ SDK: records each call; a reward is reported from
// another thread, as an SDK callback would, to the object named last.
public class MainActivity {
    private static MainActivity instance;
    private String rewardTarget = "";

    public static synchronized MainActivity GetInstance(String objectName) {
        CallLog.record("GetInstance", objectName);
        if (instance == null) instance = new MainActivity();
        instance.rewardTarget = objectName;
        return instance;
    }

    public void Init(String appid, String splash, String banner600x500, String banner600x90, String interaction,
                     String information, String rewardH, String rewardV, String fullScreenH, String fullScreenV) {
        CallLog.record("Init", appid, splash, banner600x500, banner600x90, interaction, information, rewardH, rewardV,
                       fullScreenH, fullScreenV);
    }
    public void Init_Banner600_90(int a, int b, int c, int d) { CallLog.record("Init_Banner600_90", a, b, c, d); }
    public void Init_Banner600_500(int a, int b, int c, int d, int e, int f) {
        CallLog.record("Init_Banner600_500", a, b, c, d, e, f);
    }
    public void Init_Interaction() { CallLog.record("Init_Interaction"); }
    public void Init_VRewardVideo(String objectName) {
        CallLog.record("Init_VRewardVideo", objectName);
        rewardTarget = objectName;
    }
    public void BannerloadExpressAd_600_90() { CallLog.record("BannerloadExpressAd_600_90"); }
    public void CloseBanner600_90() { CallLog.record("CloseBanner600_90"); }
    public void BannerloadExpressAd_600_500_custom() { CallLog.record("BannerloadExpressAd_600_500_custom"); }
    public void CloseBanner600_500_custom() { CallLog.record("CloseBanner600_500_custom"); }
    public void InteractionloadAd() { CallLog.record("InteractionloadAd"); }
    public void VRewardVideo() throws InterruptedException {
        CallLog.record("VRewardVideo");
        final String target = rewardTarget;
        Thread sdk = new Thread(() -> Bridge.SendMessage(target, "TestBackCall", null));
        sdk.start();
        sdk.join();  // the test reads the queue right after the call
    }
    public void makeToast(String text) { CallLog.record("makeToast", text); }
}
