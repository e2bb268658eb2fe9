#ifndef SDK_VIEWS_VXGUESTREGISTERUIVIEW_H
#define SDK_VIEWS_VXGUESTREGISTERUIVIEW_H

#include "sdk/views/VXFormView.h"

// Guest login: one tap enters the game without an account. The account service knows the
// device by its login id, makes a guest account on its first request and logs the same guest
// in afterwards; the view keeps the guest's name ("vxGuestInfo") and tells the game. A device
// that already has a guest also gets "转正式账号", which leads to the guest binding. A notice
// warns that guest data go with the game or the device. There are no fields.
class VXGuestRegisterUIView : public VXFormView
{
public:
    static constexpr const char* kNotice = "   "
                                           "敬爱的玩家，您正在使用游客模式进行游戏。游客模式下的游"
                                           "戏数据（包含付费数据）会在删除游戏，更换设备后清空。\n"
                                           "    "
                                           "为了保障您的虚拟财产安全，以及让您获得更完善的游戏体验"
                                           "，我们建议您使用手机号/账号登陆进行游戏！";

    void initWithFrame(const host::CGRect& frame) override;

    void guestLogin();
    void toGuestBound();
    void backToPreviousView() override;

private:
    void onGuestLoginReply(const VXReply& reply);
};

#endif
