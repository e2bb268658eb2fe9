#ifndef SDK_VIEWS_VXAGREEMENTROW_H
#define SDK_VIEWS_VXAGREEMENTROW_H

#include "host/ui/UIView.h"

#include <memory>

namespace host {
class UIButton;
}
class VXFormView;

// The row of the forms that make an account: a box the player unticks to refuse the service
// agreement, and the link "同意《Vornix游戏服务条款》" that shows it (the agreement view takes the
// form's place and returns to it). The box starts ticked; unticking it disables the form's
// confirm button at alpha 0.5, ticking it again enables the button at full alpha. The row
// holds its form and the button weakly.
class VXAgreementRow : public host::UIView
{
public:
    static constexpr const char* kLinkTitle = "同意《Vornix游戏服务条款》";

    static std::shared_ptr<VXAgreementRow>
    create(const host::CGRect& frame, VXFormView* form,
           const std::shared_ptr<host::UIButton>& confirmButton);

    host::UIButton* box() const { return m_box.get(); }
    host::UIButton* link() const { return m_link.get(); }
    bool isAgreed() const;

    // The box's action (selectAgree:): the box and the confirm button switch together.
    void selectAgree();
    // The link's action (displayRule).
    void displayRule();

private:
    void build(VXFormView* form, const std::shared_ptr<host::UIButton>& confirmButton);

    std::shared_ptr<host::UIButton> m_box;
    std::shared_ptr<host::UIButton> m_link;
    std::weak_ptr<host::UIButton> m_confirmButton;
    std::weak_ptr<host::UIView> m_form;
};

#endif
