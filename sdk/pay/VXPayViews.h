#ifndef SDK_PAY_VXPAYVIEWS_H
#define SDK_PAY_VXPAYVIEWS_H

// Joins the payment views and the payment plug-ins to the facade, once, where the program
// starts the SDK: the payment entry then presents the payment container (VXPayViewController),
// the Alipay result URLs the application hands the facade go to the Alipay service (a result
// no payment waits for goes nowhere), and its return to the foreground to the Ipaynow plug-in.
// Until then the payment entry only records the order.
class VXPayViews
{
public:
    static void install();
    // Back to the facade's recording defaults (tests start afresh with it).
    static void uninstall();
};

#endif
