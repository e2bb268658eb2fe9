#ifndef SDK_PAY_VXSHENZHOUFUPAYUIVIEW_H
#define SDK_PAY_VXSHENZHOUFUPAYUIVIEW_H

#include "sdk/views/VXFormView.h"
#include "sdk/views/VXRadioButton.h"

#include "host/foundation/NSError.h"
#include "host/ui/NSAttributedString.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class UILabel;
}
class VXReply;
class VXUITextField;

// The prepaid phone card form, in the channel selection's place: the card's face value (10,
// 20, 30, 50, 100 or 300 yuan, the smallest that covers the order chosen to begin with), its
// serial number and its password, each at most 30 characters of any kind. The card data go
// to the payment service enciphered; an accepted card order closes the whole payment without
// a word, a refusal shows the service's message and keeps what was typed. A link leads back to
// a new channel selection. The form has no scroll view: while the keyboard is up it moves
// itself so that the password field stays above it. Neither card field's text reaches the log.
class VXShenzhoufuPayUIView : public VXFormView, public VXRadioButtonDelegate
{
public:
    static constexpr const char* kCardPriceGroup = "cardPriceGroup";
    static constexpr size_t kCardFieldLength = 30;
    static constexpr const char* kCardNumberPlaceholder = "请输入充值卡序列号";
    static constexpr const char* kCardPasswordPlaceholder = "请输入充值卡密码";
    static constexpr const char* kNoCardNumberMessage = "请输入充值卡序列号";
    static constexpr const char* kNoCardPasswordMessage = "请输入充值卡密码";
    static constexpr const char* kWaitLabel = "请稍等";

    // The face values in yuan, in the order of the buttons.
    static const std::vector<int>& faceValues();

    void initWithFrame(const host::CGRect& frame) override;

    host::UILabel* payCountLabel() const { return m_payCountLabel.get(); }
    VXUITextField* cardAccount() const { return m_cardAccount.get(); }
    VXUITextField* cardPassword() const { return m_cardPassword.get(); }
    int cardType() const { return m_cardType; }
    int cardPrice() const { return m_cardPrice; }
    // The face-value buttons, in the order of faceValues().
    const std::vector<std::shared_ptr<VXRadioButton>>& priceButtons() const
    {
        return m_priceButtons;
    }

    void radioButtonSelectedAtIndex(uint32_t index, const std::string& groupId) override;
    // A copy of the text whose characters from beginPos (count of them) are in the button
    // blue, from system version 6 on; below it the text alone.
    static host::NSAttributedString getPayPriceFont(const std::string& text, size_t beginPos,
                                                    size_t count);
    bool checkInputs();
    void startShenzhoufu();
    void toOtherPayType();

    // "支付金额：￥10元".
    static std::string payCountText(int cardPrice);

protected:
    CharacterRule characterRuleForField(const host::UITextField* field) const override;
    // Whichever field is edited, the password field's bottom stays above the keyboard.
    host::CGRect keyboardAvoidanceFrame() const override;

private:
    std::shared_ptr<VXUITextField> makeCardField(double y, const std::string& placeholder);
    void showPayCount(double priceFontSize);
    void onCardReply(const VXReply& reply);

    std::shared_ptr<host::UILabel> m_payCountLabel;
    std::shared_ptr<VXUITextField> m_cardAccount;
    std::shared_ptr<VXUITextField> m_cardPassword;
    std::vector<std::shared_ptr<VXRadioButton>> m_priceButtons;
    int m_cardType = 0;
    int m_cardPrice = 0;
};

#endif
