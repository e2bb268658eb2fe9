#ifndef HOST_UI_UISYSTEMKEYBOARDVIEW_H
#define HOST_UI_UISYSTEMKEYBOARDVIEW_H

#include "host/ui/UIView.h"

namespace host {

// The system keyboard as a person sees it on the desktop: the platform's grey panel with its
// rows of keys. Typing comes from the desktop's keyboard; the panel only shows where the
// device's keyboard would be and takes the touches that land on it.
class UISystemKeyboardView : public UIView
{
public:
    void initWithFrame(const CGRect& frame) override;
    void setFrame(const CGRect& frame) override;

private:
    void layoutKeys();
    std::vector<std::shared_ptr<UIView>> m_keys;
};

} // namespace host

#endif
