/*
 * Draws the facade's overlay, messages and alerts. The overlay and messages look up the key
 * window's root view anew on each call and fall back to the base class when there is none. The
 * overlay is remembered only weakly between showProgress and hideProgress, so hiding one that has
 * already gone does nothing.
 */
#include "sdk/views/VXScreenFacadeUI.h"

#include "sdk/views/VXFormView.h"

#include "host/ui/ProgressHUD.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

namespace {
host::UIView* rootView()
{
    host::UIWindow* window = host::UIApplication::sharedApplication()->keyWindow();
    host::UIViewController* root = window ? window->rootViewController() : nullptr;
    return root ? root->view() : nullptr;
}
}

void VXScreenFacadeUI::showProgress(const std::string& label)
{
    // m_progress tracks a single overlay, so the former one is hidden before its pointer is
    // overwritten; after that nothing here could reach it.
    hideProgress();
    host::UIView* view = rootView();
    if (!view)
    {
        VXFacadeUI::showProgress(label);
        return;
    }
    m_progress = VXFormView::showRequestOverlayOn(view, label);
}

void VXScreenFacadeUI::hideProgress()
{
    if (std::shared_ptr<host::ProgressHUD> progress = m_progress.lock())
    {
        progress->hide(true);
    }
    m_progress.reset();
}

void VXScreenFacadeUI::showMessage(const std::string& text, double seconds)
{
    host::UIView* view = rootView();
    if (!view)
    {
        VXFacadeUI::showMessage(text, seconds);
        return;
    }
    VXFormView::showShortMessageOn(view, text, seconds);
}

void VXScreenFacadeUI::showAlert(const std::string& title, const std::string& message,
                                 const std::string& button)
{
    // The empty delegate means that nobody is told when the alert closes.
    host::UIAlertView::create(title, message, std::weak_ptr<host::UIAlertViewDelegate>(), button)
        ->show();
}
