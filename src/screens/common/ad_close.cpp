/*
 * Hides the ad that goes with a frame: "rect" picks the rectangle, and every other value of `ad`
 * falls to the banner. Without an ads instance the call does nothing.
 */
#include "screens/common/ad_close.h"

#include "ads/admob_interface.h"
#include "engine/class_registry.h"

void AdClose::CloseAd() {
    ads::AdmobInterface* ads = ads::AdmobInterface::instance;
    if (!ads) return;
    if (ad == "rect")
        ads->HiddenShowRect();
    else
        ads->HideBanner();
}

static const bool registered = engine::Register<AdClose>("AdClose").Field("ad", &AdClose::ad).Method("CloseAd", &AdClose::CloseAd).Done();
