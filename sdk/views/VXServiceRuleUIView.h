#ifndef SDK_VIEWS_VXSERVICERULEUIVIEW_H
#define SDK_VIEWS_VXSERVICERULEUIVIEW_H

#include "sdk/views/VXFormView.h"

#include <memory>
#include <string>

namespace host {
class UITextView;
}

// The game's licence and service agreement, the text "ruleContent.txt" of the SDK bundle, in
// place of the form that asked for it (the forms post "sendPreviousViewNotification" with
// themselves right after making this view, then hand over without being removed for good).
// The back area returns to that same form, with everything that was entered in it. A
// missing bundle or file, or one that is not UTF-8, leaves the text empty.
class VXServiceRuleUIView : public VXFormView
{
public:
    static constexpr const char* kSendPreviousViewNotification = "sendPreviousViewNotification";
    static constexpr const char* kTitle = "Vornix网络游戏许可及服务协议";

    // What a form's "同意《Vornix游戏服务条款》" does: the agreement takes the form's place and
    // keeps the form to return to.
    static std::shared_ptr<VXServiceRuleUIView> openFrom(VXFormView* form);

    void initWithFrame(const host::CGRect& frame) override;

    host::UIView* previousUIView() const { return m_previousUIView.get(); }
    host::UITextView* ruleText() const { return m_ruleText.get(); }

    void getPreviousView(const host::NSNotification& notification);
    void backToPreviousView() override;

    // The agreement as the package holds it; empty when it cannot be read.
    static std::string ruleContent();

private:
    std::shared_ptr<host::UIView> m_previousUIView;
    std::shared_ptr<host::UITextView> m_ruleText;
};

#endif
