#ifndef SDK_VIEWS_VXUIBUTTON_H
#define SDK_VIEWS_VXUIBUTTON_H

#include "host/ui/UIButton.h"

#include <any>
#include <string>

// A button that carries one object for its action (the saved-account list's "×" carries the
// account it deletes). Made with host::UIButton::buttonWithType<VXUIButton>(type).
class VXUIButton : public host::UIButton
{
public:
    const std::any& userData() const { return m_userData; }
    void setUserData(std::any data) { m_userData = std::move(data); }
    // The user data as a text; the empty text when it holds none.
    std::string userDataText() const;

private:
    std::any m_userData;
};

#endif
