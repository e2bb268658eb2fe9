/*
 * Lays out the order and the four payment channels, then takes a tapped channel through signing to
 * its plug-in. A row's tap runs a start method, which gives sendSignRequest a service path and a
 * member function as the next step; onSignReply calls that step with the signed text only after
 * its checks have passed. The order is read from the VXPayInfo singleton, both when the labels are
 * built and again when a request goes out. Steps that close the container or wait for a plug-in
 * hold a strong reference to the view, since leaving the screen can drop its last owner.
 */
#include "sdk/pay/VXSelectPayTypeUIView.h"

#include "sdk/pay/VXForUniPayOrientationViewController.h"
#include "sdk/pay/VXPayViewController.h"
#include "sdk/pay/VXShenzhoufuPayUIView.h"

#include "sdk/views/VXDevice.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXPayInfo.h"
#include "sdk/core/VXReply.h"
#include "sdk/core/VXStringTool.h"

#include "base/Log.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/plugins/AlipayService.h"
#include "host/ui/NSAttributedString.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIImageView.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIWindow.h"

#include <cstdio>

namespace {
constexpr double kOrderFontSize = 24;
constexpr double kGoodsFontSize = 28;
constexpr double kPriceFontSize = 28;
// Where the price begins in the total line: after "总价：".
constexpr size_t kPriceStart = 3;
constexpr int kOrderSeparatorHyphens = 84;
constexpr int kChannelSeparatorHyphens = 83;
constexpr double kRowCornerRadius = 10;

host::UIColor orderPanelColor()
{
    return host::UIColor::rgb(232, 233, 237);
}

host::UIColor channelViewColor()
{
    return host::UIColor::rgb(250, 251, 252);
}

host::UIColor rowBorderColor()
{
    return host::UIColor::rgb(168, 171, 173);
}

}

// The frame passed in is ignored: getPayRect() gives the size, and beginForm takes it before
// anything is placed. Positions below are fractions of W() and H().
void VXSelectPayTypeUIView::initWithFrame(const host::CGRect&)
{
    const host::CGRect rect = VXMultiVersionTool::getPayRect();
    beginForm(rect, 0, KeyboardAvoidance::kMovesForm);
    setBackgroundColor(channelViewColor());
    VXPayInfo* order = VXPayInfo::getInstance();

    // The panel starts at the view's origin, so its children can use the same fractions of W() as
    // the view itself. It ends at 0.53 W and the channels begin at 0.55 W.
    std::shared_ptr<host::UIView> orderPanel =
        host::UIView::create(host::CGRectMake(0, 0, 0.53 * W(), H()));
    orderPanel->setBackgroundColor(orderPanelColor());
    addSubview(orderPanel);
    orderPanel->addSubview(VXViewStyle::iconTitle(
        host::CGRectMake(0.02 * W(), 0.06 * H(), 0.15 * W(), 0.08 * H()),
        "vxsdk.bundle/icon_pay_48.png", 0.3, 0.2, "支付内容", VXViewStyle::labelColor()));
    orderPanel->addSubview(VXViewStyle::hyphenSeparator(
        host::CGRectMake(0.02 * W(), 0.15 * H(), 0.49 * W(), 0.01 * H()), kOrderSeparatorHyphens));
    // The four lines stack without overlapping: goods 0.18 to 0.38 of the height, game 0.40 to
    // 0.50, account 0.52 to 0.62, total 0.64 to 0.74.
    orderLine(orderPanel.get(), 0.18, 0.2, order->goodsName(),
              host::UIFont::boldSystemFontOfSize(kGoodsFontSize));
    orderLine(orderPanel.get(), 0.40, 0.1, "游戏：" + order->gameName(),
              host::UIFont::systemFontOfSize(kOrderFontSize));
    orderLine(orderPanel.get(), 0.52, 0.1, "账号：" + order->uid(),
              host::UIFont::systemFontOfSize(kOrderFontSize));
    const std::string total = totalPriceText(order->priceValue());
    // This label alone is kept in a member: it is restyled just below and handed out by
    // totalPriceLabel().
    m_totalPrice = orderLine(orderPanel.get(), 0.64, 0.1, total,
                             host::UIFont::systemFontOfSize(kOrderFontSize));
    // UILabel takes attributed text from iOS 6 on. Below that the plain text set by orderLine
    // stays, in one colour and size.
    if (VXMultiVersionTool::systemVersion() >= 6.0)
    {
        host::NSAttributedString attributed(total);
        // The range counts characters, not the bytes of the UTF-8 string: "总价：￥19.99" has 9, so
        // the range is 3 with length 6 and covers "￥19.99". A changed prefix in totalPriceText
        // needs a changed kPriceStart.
        const host::NSRange price =
            host::NSRange::make(kPriceStart, attributed.length() - kPriceStart);
        attributed.addForegroundColor(VXViewStyle::accentColor(), price);
        attributed.addFont(host::UIFont::systemFontOfSize(kPriceFontSize), price);
        m_totalPrice->setAttributedText(attributed);
    }

    addSubview(VXViewStyle::iconTitle(
        host::CGRectMake(0.55 * W(), 0.06 * H(), 0.15 * W(), 0.08 * H()),
        "vxsdk.bundle/icon_card_48.png", 0.3, 0.2, "支付方式", VXViewStyle::labelColor()));
    addSubview(VXViewStyle::hyphenSeparator(
        host::CGRectMake(0.55 * W(), 0.15 * H(), 0.44 * W(), 0.01 * H()),
        kChannelSeparatorHyphens));

    // the close area reaches past the view's right edge
    m_closeArea = host::UIView::create(host::CGRectMake(0.92 * W(), 0, 0.10 * W(), 0.14 * H()));
    // The picture is placed in fractions of the close area, from 0.35 to 0.85 of its height, so
    // the empty strips above and below it take the tap as well.
    const host::CGSize close = m_closeArea->frame().size;
    m_closeArea->addSubview(VXViewStyle::imageView(
        host::CGRectMake(0, 0.35 * close.height, close.width, 0.5 * close.height),
        "vxsdk.bundle/icon_close_83.png"));
    addTapAction(m_closeArea.get(), [this] { ClosePayVC(); });
    addSubview(m_closeArea);

    // The index picks the row's top from kRowTops, and index 2 also picks the smaller mark. Adding
    // the rows in index order is what makes channelRows() run from top to bottom.
    addChannelRow(0, "vxsdk.bundle/icon_zfb_330.png", "| 支付宝",
                  &VXSelectPayTypeUIView::startAlipay);
    addChannelRow(1, "vxsdk.bundle/icon_weixin.png", "| 微信支付",
                  &VXSelectPayTypeUIView::startWeixin);
    addChannelRow(2, "vxsdk.bundle/icon_yl_343.png", "| 银   联",
                  &VXSelectPayTypeUIView::startUnionPay);
    addChannelRow(3, "vxsdk.bundle/icon_szf_296.png", "| 充值卡",
                  &VXSelectPayTypeUIView::toShenzhouFu);
}

// Adds one left-aligned line to the order panel, with y and height as fractions of the form's
// height. The label is returned so that the caller can restyle it, as the total does.
std::shared_ptr<host::UILabel> VXSelectPayTypeUIView::orderLine(host::UIView* parent, double y,
                                                                double height,
                                                                const std::string& text,
                                                                const host::UIFont& font)
{
    std::shared_ptr<host::UILabel> line =
        VXViewStyle::label(host::CGRectMake(0.02 * W(), y * H(), 0.49 * W(), height * H()), text,
                           font, VXMultiVersionTool::vxTextAlignmentLeft());
    line->setTextColor(VXViewStyle::fieldTextColor());
    parent->addSubview(line);
    return line;
}

// Builds one bordered row with its picture, title and tap action. The index must be 0 to 3, the
// size of kRowTops; a fifth channel needs a new entry there and smaller steps, since the last row
// already ends at 0.942 of the height.
void VXSelectPayTypeUIView::addChannelRow(int index, const std::string& image,
                                          const std::string& title,
                                          void (VXSelectPayTypeUIView::*action)())
{
    std::shared_ptr<host::UIView> row = host::UIView::create(
        host::CGRectMake(0.55 * W(), kRowTops[index] * H(), 0.41 * W(), 0.16 * H()));
    row->layer()->setBorderWidth(1);
    row->layer()->setBorderColor(rowBorderColor());
    row->layer()->setCornerRadius(kRowCornerRadius);
    // From here on positions are relative to the row, not to the form: the picture takes 0.02 to
    // 0.45 of its width and the label the part from 0.47 on.
    const double w = row->frame().size.width;
    const double h = row->frame().size.height;
    // the bank's mark is drawn a little smaller
    const bool unionPay = index == 2;
    // Both variants stay centred vertically: a top of 0.1 with a height of 0.8 leaves 0.1 below,
    // and 0.05 with 0.9 leaves 0.05.
    row->addSubview(VXViewStyle::imageView(host::CGRectMake(0.02 * w, (unionPay ? 0.1 : 0.05) * h,
                                                            0.43 * w, (unionPay ? 0.8 : 0.9) * h),
                                           image));
    std::shared_ptr<host::UILabel> label =
        VXViewStyle::label(host::CGRectMake(0.47 * w, 0, 0.53 * w, h), title,
                           host::UIFont::systemFontOfSize(channelFontSize()),
                           VXMultiVersionTool::vxTextAlignmentLeft());
    label->setTextColor(VXViewStyle::fieldTextColor());
    row->addSubview(label);
    // The member pointer is called on this view, so one row builder serves the three signing
    // channels and the card form alike.
    addTapAction(row.get(), [this, action] { (this->*action)(); });
    addSubview(row);
    m_rows.push_back(row);
}

// Dividing by 100.0 rather than 100 keeps the fen: 5 becomes "0.05", where whole-number division
// would give 0. The longest int result has 12 characters, well inside the buffer.
std::string VXSelectPayTypeUIView::totalPriceText(int priceInFen)
{
    char price[48];
    std::snprintf(price, sizeof(price), "%.2f", priceInFen / 100.0);
    return std::string("总价：￥") + price;
}

// The tablet test comes first, so the device class matters on phones only.
double VXSelectPayTypeUIView::channelFontSize()
{
    if (VXDevice::isPad())
    {
        return 30;
    }
    return VXDevice::getInstance()->deviceType() == "4" ? 22 : 25;
}

// -- the channels

void VXSelectPayTypeUIView::sendSignRequest(const char* path, SignedStep step)
{
    // The price goes out in fen, as the order holds it; only the label converts it to yuan.
    VXPayInfo* order = VXPayInfo::getInstance();
    // the request keeps this view until its reply has been handled
    sendPaymentRequest(
        kWaitLabel, path,
        VXCreateRequestData().createDataWithCpOrderIdAndUidAndPriceAndGoodsName(
            order->cpOrderId(), order->uid(), order->priceValue(), order->goodsName()),
        [this, step](const VXReply& reply) { onSignReply(reply, step); });
}

// Common reply handler of the three signing channels. The overlay goes first so that it is gone on
// each path, and each failed check ends in an alert and a return, which leaves the rows usable.
// The step runs last, with a text that is not blank.
void VXSelectPayTypeUIView::onSignReply(const VXReply& reply, SignedStep step)
{
    hideRequestOverlay();
    // Asked before anything else about the reply, because error() is read on this branch alone.
    if (reply.isTransportError())
    {
        showAlert("", reply.error()->localizedDescription(), nullptr);
        return;
    }
    // Every signing is looked at before its text goes on: a refusal's message is no order, no
    // transaction number and no pay data.
    if (!reply.isJSONObject())
    {
        showAlert("", kNoOrderMessage, nullptr);
        return;
    }
    // A refusal shows the service's own text. If that text is blank the general message stands in,
    // so the player doesn't face an empty alert.
    if (!reply.statusIs(VXReply::kOrderSigned))
    {
        showAlert("",
                  VXStringTool::isBlankString(reply.msg()) ? std::string(kNoOrderMessage)
                                                           : reply.msg(),
                  nullptr);
        return;
    }
    // The status alone is not enough: a signed order with a blank text would hand the plug-in
    // nothing to pay.
    if (VXStringTool::isBlankString(reply.msg()))
    {
        showAlert("", kNoOrderMessage, nullptr);
        return;
    }
    (this->*step)(reply.msg());
}

void VXSelectPayTypeUIView::startAlipay()
{
    sendSignRequest(VXConstant::kAlipaySignPath, &VXSelectPayTypeUIView::payByAlipay);
}

// Hands the signed order to Alipay together with the game's URL scheme, which Alipay's app uses to
// switch back after the payment.
void VXSelectPayTypeUIView::payByAlipay(const std::string& orderString)
{
    // The callback owns this reference, so the view still exists when the result arrives, even if
    // it has left the screen by then.
    std::shared_ptr<VXSelectPayTypeUIView> self = retained<VXSelectPayTypeUIView>();
    host::AlipayService::defaultService()->payOrder(
        orderString, VXPayInfo::getInstance()->urlScheme(),
        [self](const Json::Value& result) { self->onAlipayResult(result); });
}

// An empty result means there is no text to show; onAlipayResult turns it into an alert without a
// message.
std::string VXSelectPayTypeUIView::alipayResultMessage(const std::string& resultStatus)
{
    if (resultStatus == host::AlipayService::kSucceeded)
    {
        return "支付成功";
    }
    if (resultStatus == host::AlipayService::kProcessing)
    {
        return "正在处理";
    }
    if (resultStatus == host::AlipayService::kFailed)
    {
        return "订单支付失败";
    }
    if (resultStatus == host::AlipayService::kNetworkError)
    {
        return "网络连接出错";
    }
    return "";
}

void VXSelectPayTypeUIView::onAlipayResult(const Json::Value& result)
{
    // The type checks come first because jsoncpp does not allow a key lookup on values such as
    // strings or arrays. A result without a string status counts as "", an unknown outcome: its
    // alert has no message but still closes the container.
    const std::string status = result.isObject() && result["resultStatus"].isString()
                                   ? result["resultStatus"].asString()
                                   : "";
    // Leaves before the alert is made, since it is that alert's dismissal that closes the
    // container.
    if (status == host::AlipayService::kCancelled)
    {
        return;
    }
    const std::string message = alipayResultMessage(status);
    std::shared_ptr<host::UIAlertView> alert = host::UIAlertView::create(
        "", message.empty() ? std::nullopt : std::optional<std::string>(message),
        weakAs<host::UIAlertViewDelegate>(), std::string(kAlertButton));
    // Must be set before the alert is shown: the tag is how the dismissal handler tells this alert
    // from the form's other ones.
    alert->setTag(kClosingAlertTag);
    alert->show();
}

void VXSelectPayTypeUIView::alertViewDidDismissWithButtonIndex(host::UIAlertView* alert, int index)
{
    // a view that left the container while its alert showed has nothing left to close
    if (alert->tag() == kClosingAlertTag)
    {
        if (window())
        {
            ClosePayVC();
        }
        return;
    }
    // Alerts without the closing tag belong to the base form, which has to hear of their
    // dismissal.
    VXFormView::alertViewDidDismissWithButtonIndex(alert, index);
}

void VXSelectPayTypeUIView::startWeixin()
{
    sendSignRequest(VXConstant::kWeixinpaySignPath, &VXSelectPayTypeUIView::payByWeixin);
}

// The view does not call the plug-in itself; it posts the pay data under the key that the
// container's notification defines.
void VXSelectPayTypeUIView::payByWeixin(const std::string& payData)
{
    Json::Value info(Json::objectValue);
    info[VXPayViewController::kPayDataKey] = payData;
    postToNextView(VXPayViewController::kSendWeiXinTNNotification, info);
}

void VXSelectPayTypeUIView::startUnionPay()
{
    sendSignRequest(VXConstant::kUnionpaySignPath, &VXSelectPayTypeUIView::payByUnionPay);
}

// On a tablet the number is simply posted. On a phone the window's root view controller is
// exchanged first, and the number is posted under a different notification name.
void VXSelectPayTypeUIView::payByUnionPay(const std::string& transactionNumber)
{
    Json::Value info(Json::objectValue);
    info[VXPayViewController::kUnionTNKey] = transactionNumber;
    if (VXDevice::isPad())
    {
        postToNextView(VXPayViewController::kSendUnionTNNotification, info);
        return;
    }
    // The game's root has to be read before the exchange below, after which the window no longer
    // gives it out. Without a window or a root the method returns with the container still open
    // and nothing changed.
    host::UIWindow* window = host::UIApplication::sharedApplication()->keyWindow();
    host::UIViewController* gameRoot = window ? window->rootViewController() : nullptr;
    if (!gameRoot)
    {
        base::Log::write("sdk: no key window for the bank's plug-in host");
        return;
    }
    // The portrait host takes the window's root for the payment: the container goes first,
    // the game's root is kept by the host, and the number follows once the host observes.
    std::shared_ptr<VXSelectPayTypeUIView> self = retained<VXSelectPayTypeUIView>();
    std::shared_ptr<VXForUniPayOrientationViewController> unionPayHost =
        host::alloc<VXForUniPayOrientationViewController>();
    unionPayHost->init();
    host::NSNotificationCenter::defaultCenter()->postNotificationName(
        VXPayViewController::kClosePayViewControllerNotification);
    // The host takes its own strong reference here, before the next line makes the window let go
    // of the game's root. In the reverse order nothing might be left to own the game's controller.
    unionPayHost->setRootViewController(gameRoot->retained<host::UIViewController>());
    window->setRootViewController(unionPayHost);
    unionPayHost->view()->setBackgroundColor(
        VXForUniPayOrientationViewController::backgroundColor());
    // Posted last, because a notification reaches just the observers registered at that moment.
    postToNextView(VXPayViewController::kSendUnionTNNotificationForIphone, info);
}

// No order data need be passed: the card form reads the same VXPayInfo singleton.
void VXSelectPayTypeUIView::toShenzhouFu()
{
    handOverTo(host::makeView<VXShenzhoufuPayUIView>());
}

// The local reference keeps the view alive to the end of the method, since removal from the
// superview can release its last owner. The close area and the closing alert both end here.
void VXSelectPayTypeUIView::ClosePayVC()
{
    std::shared_ptr<VXSelectPayTypeUIView> self = retained<VXSelectPayTypeUIView>();
    removeFromSuperview();
    host::NSNotificationCenter::defaultCenter()->postNotificationName(
        VXPayViewController::kClosePayViewControllerNotification);
}
