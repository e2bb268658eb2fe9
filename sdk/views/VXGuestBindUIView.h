#ifndef SDK_VIEWS_VXGUESTBINDUIVIEW_H
#define SDK_VIEWS_VXGUESTBINDUIVIEW_H

#include "sdk/views/VXNewAccountUIView.h"

// The device's guest account made a regular one: the account field opens with the guest's
// name (kept as the "uid" of the request), the player keeps or changes it and chooses a
// password. "VXBD_000" saves the account the service names with the typed password as the
// last login, forgets the guest, stores the session, tells the game and closes the container.
// The guest's name may be longer than can be typed: the check lets up to 20 characters pass.
// Back leads to a new guest login view.
class VXGuestBindUIView : public VXNewAccountUIView
{
public:
    static constexpr size_t kLongestAccount = 20;

    void initWithFrame(const host::CGRect& frame) override;

    host::UIButton* btnBind() const { return confirmButton(); }

    void guestBind();
    void backToPreviousView() override;

protected:
    void onNewAccountReply(const VXReply& reply) override;
};

#endif
