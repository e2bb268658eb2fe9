#ifndef SDK_VIEWS_VXSCREENFACADEUI_H
#define SDK_VIEWS_VXSCREENFACADEUI_H

#include "sdk/core/VXFacadeUI.h"

#include <memory>

namespace host {
class ProgressHUD;
}

// What the facade shows, drawn: its progress overlay and short messages on the view of the
// key window's root controller, its alert as a UIAlertView whose button only closes it.
// Without a key window the overlay and messages are only logged, as the core's default does.
class VXScreenFacadeUI : public VXFacadeUI
{
public:
    void showProgress(const std::string& label) override;
    void hideProgress() override;
    void showMessage(const std::string& text, double seconds) override;
    void showAlert(const std::string& title, const std::string& message,
                   const std::string& button) override;

private:
    std::weak_ptr<host::ProgressHUD> m_progress;
};

#endif
