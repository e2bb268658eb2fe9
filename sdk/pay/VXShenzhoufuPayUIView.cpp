/*
 * Takes a prepaid card's face value, serial number and password and sends them with the order in a
 * single request. m_cardPrice ties the parts together: initWithFrame sets it to the default, the
 * face-value buttons change it through radioButtonSelectedAtIndex, showPayCount displays it and
 * startShenzhoufu sends it. Each radio button's index is its face value itself, not its position.
 * onCardReply then either closes the payment or leaves the form in place for another try.
 */
#include "sdk/pay/VXShenzhoufuPayUIView.h"

#include "sdk/pay/VXPayViewController.h"
#include "sdk/pay/VXSelectPayTypeUIView.h"

#include "sdk/views/VXDevice.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXPayInfo.h"
#include "sdk/core/VXReply.h"
#include "sdk/core/VXStringTool.h"

#include "host/foundation/NSNotificationCenter.h"
#include "host/ui/UIButton.h"
#include "host/ui/UILabel.h"

namespace {
constexpr double kPayCountFontSize = 16;
// The amount's size when the form is built, and after the player chose another card.
constexpr double kBuiltPriceFontSize = 18;
constexpr double kChosenPriceFontSize = 20;
// Where the amount begins in "支付金额：￥10元".
constexpr size_t kPriceStart = 5;
constexpr double kPadFieldFontSize = 20;
constexpr double kFieldCornerRadius = 5;
constexpr double kPayButtonFontSize = 18;
constexpr double kPayButtonCornerRadius = 6;
constexpr int kSeparatorHyphens = 135;
constexpr const char* kHint = "提示：支付金额必须和卡面额一致(支持移动、联通、电信)";
constexpr const char* kUnselectedPicture = "vxsdk.bundle/icon_val_178.png";
constexpr const char* kSelectedPicture = "vxsdk.bundle/icon_valsel_278.png";
}

// The order fixes each button's place in a grid of three columns and two rows. Six values fill it;
// a seventh would index past the end of rows in initWithFrame.
const std::vector<int>& VXShenzhoufuPayUIView::faceValues()
{
    static const std::vector<int> s_values = {10, 20, 30, 50, 100, 300};
    return s_values;
}

// Takes whole yuan, unlike the order's price, which is in fen. The five characters before the "￥"
// are what kPriceStart counts.
std::string VXShenzhoufuPayUIView::payCountText(int cardPrice)
{
    return "支付金额：￥" + std::to_string(cardPrice) + "元";
}

host::NSAttributedString VXShenzhoufuPayUIView::getPayPriceFont(const std::string& text,
                                                                size_t beginPos, size_t count)
{
    host::NSAttributedString attributed(text);
    if (VXMultiVersionTool::systemVersion() >= 6.0)
    {
        attributed.addForegroundColor(VXViewStyle::buttonColor(),
                                      host::NSRange::make(beginPos, count));
    }
    return attributed;
}

// Ignores the frame passed in and takes its size from getPayRect(). The order of the steps
// matters: the chosen price comes before the label and buttons that read it, and the observer
// comes after them.
void VXShenzhoufuPayUIView::initWithFrame(const host::CGRect&)
{
    const host::CGRect rect = VXMultiVersionTool::getPayRect();
    beginForm(rect, 0, KeyboardAvoidance::kMovesForm);

    addSubview(VXViewStyle::iconTitle(
        host::CGRectMake(0.05 * W(), 0.03 * H(), 0.15 * W(), 0.08 * H()),
        "vxsdk.bundle/icon_card_48.png", 0.3, 0.15, "充值卡", VXViewStyle::labelColor()));
    // Both frames end at 0.95 of the width; on a phone the link starts further left, at 0.7
    // instead of 0.8, to give its text more room.
    const host::CGRect linkFrame =
        VXDevice::isPad() ? host::CGRectMake(0.8 * W(), 0.03 * H(), 0.15 * W(), 0.08 * H())
                          : host::CGRectMake(0.7 * W(), 0.03 * H(), 0.25 * W(), 0.08 * H());
    std::shared_ptr<host::UIView> link =
        VXViewStyle::iconTitle(linkFrame, "vxsdk.bundle/icon_money_49.png", 0.2, 0.15,
                               "其他支付方式", VXViewStyle::linkColor());
    addTapAction(link.get(), [this] { toOtherPayType(); });
    addSubview(link);

    addSubview(VXViewStyle::hyphenSeparator(
        host::CGRectMake(0.05 * W(), 0.12 * H(), 0.93 * W(), 0.01 * H()), kSeparatorHyphens));

    // Sent with the card as it is; nothing in this class sets another value.
    m_cardType = 0;
    // Has to come before showPayCount and the button loop. The button whose value equals this
    // price starts out selected, so a price that is not in faceValues() would leave none selected.
    m_cardPrice = VXStringTool::getShenzhoufuDefaultSelectedPrice();

    // Created empty, because showPayCount decides between plain and attributed text.
    m_payCountLabel =
        VXViewStyle::label(host::CGRectMake(0.2 * W(), 0.18 * H(), 0.6 * W(), 0.06 * H()), "",
                           host::UIFont::systemFontOfSize(kPayCountFontSize),
                           VXMultiVersionTool::vxTextAlignmentCenter());
    m_payCountLabel->setAdjustsFontSizeToFitWidth(true);
    showPayCount(kBuiltPriceFontSize);
    addSubview(m_payCountLabel);

    const double columns[] = {0.2, 0.44, 0.68};
    const double rows[] = {0.28, 0.39};
    const host::CGSize buttonSize = host::CGSizeMake(0.12 * W(), 0.1 * H());
    // The position comes from the index: 100 yuan is at index 4, so column 4 % 3 = 1 and row 4 / 3
    // = 1, which puts it at 0.44 W and 0.39 H.
    for (size_t i = 0; i < faceValues().size(); ++i)
    {
        const int value = faceValues()[i];
        const std::string title = std::to_string(value) + "元";
        // The face value is passed as the button's index and comes back in
        // radioButtonSelectedAtIndex. In "100元" the first three characters turn blue; the byte
        // count of the digits can serve as a character count because digits take one byte each.
        std::shared_ptr<VXRadioButton> button = VXRadioButton::create(
            kCardPriceGroup, static_cast<uint32_t>(value), kUnselectedPicture, kSelectedPicture,
            true, getPayPriceFont(title, 0, std::to_string(value).size()), buttonSize,
            value == m_cardPrice, true);
        // the unit after the blue digits reads as an attributed title without a colour does on
        // the device: black
        button->button()->setTitleColor(host::UIColor::blackColor(), host::UIControlStateNormal);
        // create() was given a size but no place, so the origin is set afterwards and the rest of
        // the frame kept.
        host::CGRect frame = button->frame();
        frame.origin = host::CGPointMake(columns[i % 3] * W(), rows[i / 3] * H());
        button->setFrame(frame);
        addSubview(button);
        m_priceButtons.push_back(button);
    }

    m_cardAccount = makeCardField(0.52 * H(), kCardNumberPlaceholder);
    m_cardPassword = makeCardField(0.63 * H(), kCardPasswordPlaceholder);
    m_cardPassword->setSecureTextEntry(true);

    std::shared_ptr<host::UILabel> hint =
        VXViewStyle::label(host::CGRectMake(0.2 * W(), 0.75 * H(), 0.6 * W(), 0.05 * H()), kHint,
                           host::UIFont::systemFontOfSize(host::UIFont::kSystemFontSize),
                           VXMultiVersionTool::vxTextAlignmentLeft());
    hint->setAdjustsFontSizeToFitWidth(true);
    addSubview(hint);

    std::shared_ptr<host::UIButton> pay =
        VXViewStyle::blueButton(host::CGRectMake(0.2 * W(), 0.83 * H(), 0.6 * W(), 0.11 * H()),
                                "立即支付", kPayButtonFontSize, kPayButtonCornerRadius);
    pay->addTarget(retained<VXShenzhoufuPayUIView>(), &VXShenzhoufuPayUIView::startShenzhoufu,
                   host::UIControlEventTouchUpInside);
    addSubview(pay);

    // Follows the creation of the label and the buttons, since a reported choice writes to the
    // label straight away.
    VXRadioButton::addObserverForGroupId(kCardPriceGroup, retained<host::NSObject>());
    registerForKeyboardNotifications();
}

// Builds either card field with the same width and height; the caller gives the top edge and adds
// what differs, such as the password's secure entry.
std::shared_ptr<VXUITextField> VXShenzhoufuPayUIView::makeCardField(double y,
                                                                    const std::string& placeholder)
{
    std::shared_ptr<VXUITextField> field =
        VXUITextField::create(host::CGRectMake(0.2 * W(), y, 0.6 * W(), 0.1 * H()));
    VXViewStyle::setPlaceholder(field.get(), placeholder);
    VXViewStyle::styleField(field.get());
    if (VXDevice::isPad())
    {
        field->setFont(host::UIFont::systemFontOfSize(kPadFieldFontSize));
    }
    // Correction and capitalisation are off because they would alter a serial number or password
    // as it is typed.
    field->setAutocorrectionType(host::UITextAutocorrectionTypeNo);
    field->setKeyboardType(host::UIKeyboardTypeNumbersAndPunctuation);
    field->setAutocapitalizationType(host::UITextAutocapitalizationTypeNone);
    // what a card's number and password are never goes to the log
    field->setKeepsTextOutOfLog(true);
    VXViewStyle::addFieldBox(field.get(), true, kFieldCornerRadius);
    // A weak delegate, since the form owns the field and a strong one would make a cycle.
    field->setDelegate(weakAs<host::UITextFieldDelegate>());
    addSubview(field);
    return field;
}

// Rewrites the amount from m_cardPrice, so callers set that first. For 100 yuan the text has 10
// characters and the range is 5 with length 5, "￥100元": the unit is coloured along with the
// number. The plain branch returns early, as attributed text needs iOS 6.
void VXShenzhoufuPayUIView::showPayCount(double priceFontSize)
{
    const std::string text = payCountText(m_cardPrice);
    if (VXMultiVersionTool::systemVersion() < 6.0)
    {
        m_payCountLabel->setText(text);
        return;
    }
    host::NSAttributedString attributed(text);
    const host::NSRange price = host::NSRange::make(kPriceStart, attributed.length() - kPriceStart);
    attributed.addForegroundColor(VXViewStyle::accentColor(), price);
    attributed.addFont(host::UIFont::systemFontOfSize(priceFontSize), price);
    m_payCountLabel->setAttributedText(attributed);
}

// Choices in other radio groups are ignored. The index is used as yuan directly, with no lookup in
// faceValues().
void VXShenzhoufuPayUIView::radioButtonSelectedAtIndex(uint32_t index, const std::string& groupId)
{
    if (groupId != kCardPriceGroup)
    {
        return;
    }
    m_cardPrice = static_cast<int>(index);
    showPayCount(kChosenPriceFontSize);
}

// The field is not looked at: serial number and password share one length limit and no character
// set.
VXFormView::CharacterRule
VXShenzhoufuPayUIView::characterRuleForField(const host::UITextField*) const
{
    return CharacterRule::limited(kCardFieldLength);
}

// An empty rectangle is the answer while the password field does not exist yet, which is the case
// during the first part of initWithFrame.
host::CGRect VXShenzhoufuPayUIView::keyboardAvoidanceFrame() const
{
    return m_cardPassword ? m_cardPassword->frame() : host::CGRectZero;
}

// Looks for blank fields only and reports the first one found, so with both empty the player is
// asked for the serial number. Whether the card is valid is left to the service.
bool VXShenzhoufuPayUIView::checkInputs()
{
    const char* message = nullptr;
    if (VXStringTool::isBlankString(m_cardAccount->text()))
    {
        message = kNoCardNumberMessage;
    }
    else if (VXStringTool::isBlankString(m_cardPassword->text()))
    {
        message = kNoCardPasswordMessage;
    }
    if (message)
    {
        showShortMessage(message);
        return false;
    }
    return true;
}

// The two prices use different units: the order's is in fen and the card's in yuan, for example
// 1999 and 20.
void VXShenzhoufuPayUIView::startShenzhoufu()
{
    resignSelectedTextField();
    if (!checkInputs())
    {
        return;
    }
    VXPayInfo* order = VXPayInfo::getInstance();
    sendPaymentRequest(
        kWaitLabel, VXConstant::kCardPayPath,
        VXCreateRequestData()
            .createDataWithCpOrderIdAndUidAndCardTypeAndPriceAndCardPriceAndCardNoAndCardPassword(
                order->cpOrderId(), order->uid(), m_cardType, order->priceValue(), m_cardPrice,
                m_cardAccount->text(), m_cardPassword->text()),
        [this](const VXReply& reply) { onCardReply(reply); });
}

// Each of the three outcomes takes the request overlay down, and only the accepted order leaves
// the form.
void VXShenzhoufuPayUIView::onCardReply(const VXReply& reply)
{
    if (reply.isTransportError())
    {
        hideRequestOverlay();
        showAlert("", reply.error()->localizedDescription(), nullptr);
        return;
    }
    if (reply.statusIs(VXReply::kOrderSigned))
    {
        // Keeps the form alive through its own removal and the container's closing, because
        // hideRequestOverlay is still called on it afterwards.
        std::shared_ptr<VXShenzhoufuPayUIView> self = retained<VXShenzhoufuPayUIView>();
        removeFromSuperview();
        host::NSNotificationCenter::defaultCenter()->postNotificationName(
            VXPayViewController::kClosePayViewControllerNotification);
        hideRequestOverlay();
        return;
    }
    // a reply that is no JSON object is a refusal without a text
    const std::optional<std::string> message =
        reply.isJSONObject() ? std::optional<std::string>(reply.msg()) : std::nullopt;
    // The delegate is left empty, so dismissing this alert calls nothing in the form and the
    // player can simply try again.
    host::UIAlertView::create("", message, std::weak_ptr<host::UIAlertViewDelegate>(),
                              std::string(kAlertButton))
        ->show();
    hideRequestOverlay();
}

// Opens a newly built selection view. What was typed here is not passed on to it.
void VXShenzhoufuPayUIView::toOtherPayType()
{
    resignSelectedTextField();
    handOverTo(host::makeView<VXSelectPayTypeUIView>());
}
