#ifndef SDK_VIEWS_VXSDKVIEWS_H
#define SDK_VIEWS_VXSDKVIEWS_H

// Joins the SDK's views to its facade, once, where the program starts the SDK: the facade
// then draws its overlay, messages and alerts (VXScreenFacadeUI) and its login entry presents
// the login container (VXLoginViewController). Until then the facade only logs and records.
class VXSDKViews
{
public:
    static void install();
    // Back to the facade's logging defaults (tests start afresh with it).
    static void uninstall();
};

#endif
