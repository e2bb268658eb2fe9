#ifndef SDK_VIEWS_VXSELECTTYPEFORFINDPASSWORDUIVIEW_H
#define SDK_VIEWS_VXSELECTTYPEFORFINDPASSWORDUIVIEW_H

#include "sdk/views/VXFormView.h"
#include "sdk/views/VXRadioButton.h"

#include <memory>
#include <optional>
#include <string>

namespace host {
class UILabel;
}

// The second step of recovery by account: one option for each contact bound to the account
// ("getBoundInfoNotification" with "account" and, when bound, "phone" and "email"): "手机找回
// （推荐）" asks for an SMS code to the phone and leads on to the reset by code
// ("VXZHMM_005"), "邮箱找回" asks for a reset mail and confirms it in an alert ("VXZHMM_006").
// A tap on an option sends at once, every time. The contacts are shown nowhere but in that
// alert and the next view, as the service wrote them. The dismissal of any alert leads to a
// new login view; back to a new recovery entry.
class VXSelectTypeForFindPasswordUIView : public VXFormView, public VXRadioButtonDelegate
{
public:
    static constexpr uint32_t kBySMS = 1;
    static constexpr uint32_t kByMail = 2;
    static constexpr const char* kMailSentFormatHead = "密码重置邮件已经发送至";

    void initWithFrame(const host::CGRect& frame) override;

    const std::string& inputAccount() const { return m_inputAccount; }
    const std::optional<std::string>& phone() const { return m_phone; }
    const std::optional<std::string>& email() const { return m_email; }
    // Null while the option is not offered.
    VXRadioButton* smsOption() const { return m_smsOption.get(); }
    VXRadioButton* mailOption() const { return m_mailOption.get(); }

    void addSuitableRadioButton(const host::NSNotification& notification);
    void radioButtonSelectedAtIndex(uint32_t index, const std::string& groupId) override;
    void backToPreviousView() override;

private:
    std::shared_ptr<VXRadioButton> addOption(uint32_t index, double y, const std::string& title);
    void onResetTypeReply(const VXReply& reply);
    void endAtTheLoginView();

    std::string m_inputAccount;
    std::optional<std::string> m_phone;
    std::optional<std::string> m_email;
    std::shared_ptr<VXRadioButton> m_smsOption;
    std::shared_ptr<VXRadioButton> m_mailOption;
};

#endif
