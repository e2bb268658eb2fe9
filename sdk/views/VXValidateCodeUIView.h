#ifndef SDK_VIEWS_VXVALIDATECODEUIVIEW_H
#define SDK_VIEWS_VXVALIDATECODEUIVIEW_H

#include "host/ui/UIView.h"

#include <memory>
#include <string>

namespace host {
class UILabel;
}

// The captcha's code picture: four characters in orange and a refresh icon; a tap draws a new
// code. Codes come from the device's own random source over an alphabet without the
// look-alikes I, O, l, o, 0 and 1; the code lives in the label only and is never sent.
class VXValidateCodeUIView : public host::UIView
{
public:
    static constexpr const char* kAlphabet =
        "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    static constexpr int kCodeLength = 4;

    void initWithFrame(const host::CGRect& frame) override;

    host::UILabel* vCodeLabel() const { return m_vCodeLabel.get(); }
    std::string code() const;

    static std::string getRandomCode();
    void changeValidateCode();

private:
    std::shared_ptr<host::UILabel> m_vCodeLabel;
};

#endif
