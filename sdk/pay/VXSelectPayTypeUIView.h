#ifndef SDK_PAY_VXSELECTPAYTYPEUIVIEW_H
#define SDK_PAY_VXSELECTPAYTYPEUIVIEW_H

#include "sdk/views/VXFormView.h"

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

class VXReply;

namespace host {
class UILabel;
}

// The first view of the payment container, over the whole screen: the order on the left
// (goods, game, account, total in yuan) and four channels on the right. Alipay, WeChat
// (through Ipaynow) and UnionPay each have the payment service sign the order and hand what
// it signed to the channel's plug-in, Alipay directly, the other two through the container
// (on a phone the bank's plug-in runs under the portrait host, which takes the window's root
// for the time of the payment). The prepaid card opens the card form in this view's place;
// the close area ends the payment. Every sign reply is checked before its text goes on: a
// refusal, a reply that is no JSON object or one without a signed text shows an alert and
// leaves the channels open. Alipay's outcomes close the container once their alert has gone,
// but a cancelled payment leaves the channels open. Nothing reaches the game.
class VXSelectPayTypeUIView : public VXFormView
{
public:
    static constexpr int kClosingAlertTag = 100;
    static constexpr const char* kWaitLabel = "请稍等";
    // A sign reply without a signed text: nothing to hand to a plug-in.
    static constexpr const char* kNoOrderMessage = "未能取得订单，请稍后重试";

    static constexpr double kRowTops[4] = {0.2, 0.394, 0.588, 0.782};

    void initWithFrame(const host::CGRect& frame) override;

    void startAlipay();
    void startWeixin();
    void startUnionPay();
    void toShenzhouFu();
    void ClosePayVC();
    void alertViewDidDismissWithButtonIndex(host::UIAlertView* alert, int index) override;

    // "总价：￥19.99" for a price of 1999 fen.
    static std::string totalPriceText(int priceInFen);
    // The channel labels' size: 30 on a tablet, 22 on an iPhone of class "4", else 25.
    static double channelFontSize();
    // What the player reads of an Alipay result status (none for "6001" and unknown ones).
    static std::string alipayResultMessage(const std::string& resultStatus);

    host::UILabel* totalPriceLabel() const { return m_totalPrice.get(); }
    // The four channel rows, top to bottom.
    const std::vector<std::shared_ptr<host::UIView>>& channelRows() const { return m_rows; }
    host::UIView* closeArea() const { return m_closeArea.get(); }

private:
    using SignedStep = void (VXSelectPayTypeUIView::*)(const std::string& signedText);

    std::shared_ptr<host::UILabel> orderLine(host::UIView* parent, double y, double height,
                                             const std::string& text, const host::UIFont& font);
    void addChannelRow(int index, const std::string& image, const std::string& title,
                       void (VXSelectPayTypeUIView::*action)());

    void sendSignRequest(const char* path, SignedStep step);
    void onSignReply(const VXReply& reply, SignedStep step);
    void payByAlipay(const std::string& orderString);
    void onAlipayResult(const Json::Value& result);
    void payByWeixin(const std::string& payData);
    void payByUnionPay(const std::string& transactionNumber);

    std::shared_ptr<host::UILabel> m_totalPrice;
    std::vector<std::shared_ptr<host::UIView>> m_rows;
    std::shared_ptr<host::UIView> m_closeArea;
};

#endif
