#ifndef SDK_VIEWS_VXFINDPASSWORDUIVIEW_H
#define SDK_VIEWS_VXFINDPASSWORDUIVIEW_H

#include "sdk/views/VXFormView.h"
#include "sdk/views/VXNumberPadKeyboard.h"
#include "sdk/views/VXRadioButton.h"

#include <memory>
#include <string>

namespace host {
class UIButton;
class UILabel;
}
class VXUITextField;

// The first step of password recovery, with the help line ("客服求助电话:" and the setting
// helpLineNumber). Two roads, chosen with the radio buttons of the group "typeGroup" or their
// titles, each choice emptying the one field: by phone (the default: the number pad, digits
// only, at most 11, typed or pasted), where "VXZHMM_005" means the service sent an SMS code
// and the reset by phone takes over with the number; by account (the system keyboard,
// letters, digits and "_", at most 12), where "VXZHMM_000" hands the account and its bound
// phone and e-mail to the method choice. Other replies show their message. Back leads to a
// new login view; the later recovery views come back to a new one of these.
class VXFindPasswordUIView : public VXFormView,
                             public VXRadioButtonDelegate,
                             public VXNumberPadKeyboardDelegate
{
public:
    static constexpr const char* kGroup = "typeGroup";
    static constexpr uint32_t kByPhone = 1;
    static constexpr uint32_t kByAccount = 2;
    static constexpr int kInputTag = 100;
    static constexpr size_t kMaxAccountLength = 12;
    static constexpr const char* kAccountCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    static constexpr const char* kHelpLinePrefix = "客服求助电话:";
    static constexpr const char* kSendToFindPasswordByPhoneNotification =
        "sendToFindPasswordByPhoneNotification";
    static constexpr const char* kGetBoundInfoNotification = "getBoundInfoNotification";

    void initWithFrame(const host::CGRect& frame) override;

    VXUITextField* txtInput() const { return m_txtInput.get(); }
    VXNumberPadKeyboard* vxNumberPadKeyboard() const { return m_numberPad.get(); }
    uint32_t curSelectIndex() const { return m_curSelectIndex; }
    VXRadioButton* phoneRadioButton() const { return m_phoneRadioButton.get(); }
    VXRadioButton* accountRadioButton() const { return m_accountRadioButton.get(); }
    host::UIButton* btnSubmit() const { return m_btnSubmit.get(); }

    void radioButtonSelectedAtIndex(uint32_t index, const std::string& groupId) override;
    void phoneSelected();
    void accountSelected();
    void submit();
    void backToPreviousView() override;

    void numberKeyboardInput(int digit) override;
    void numberKeyboardBackspace() override;
    void finishInput() override;

    // The help line's label on the recovery views: "客服求助电话:" and the number.
    static std::shared_ptr<host::UILabel> helpLineLabel(const host::CGRect& frame);

protected:
    CharacterRule characterRuleForField(const host::UITextField* field) const override;

private:
    std::shared_ptr<VXRadioButton> addRoad(uint32_t index, double x, const std::string& title,
                                           bool checked, void (VXFindPasswordUIView::*action)());
    void onRetrieveByPhoneReply(const std::string& phone, const VXReply& reply);
    void onRetrieveByAccountReply(const std::string& account, const VXReply& reply);

    std::shared_ptr<VXUITextField> m_txtInput;
    std::shared_ptr<VXNumberPadKeyboard> m_numberPad;
    uint32_t m_curSelectIndex = kByPhone;
    std::shared_ptr<VXRadioButton> m_phoneRadioButton;
    std::shared_ptr<VXRadioButton> m_accountRadioButton;
    std::shared_ptr<host::UIButton> m_btnSubmit;
};

#endif
