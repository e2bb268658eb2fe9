/*
 * Connects the concrete views to the SDK facade and to a registry that creates them by key. After
 * install the facade has its screen UI and login presenter, and four keys each map to a factory;
 * uninstall clears the same settings.
 */
#include "sdk/views/VXSDKViews.h"

#include "sdk/views/VXAccountRegisterUIView.h"
#include "sdk/views/VXFindPasswordUIView.h"
#include "sdk/views/VXGuestBindUIView.h"
#include "sdk/views/VXLoginViewController.h"
#include "sdk/views/VXPhoneRegisterUIView.h"
#include "sdk/views/VXScreenFacadeUI.h"
#include "sdk/views/VXViewRegistry.h"

#include "sdk/core/vxsdk.h"

namespace {
// Captures nothing and builds a new view at each call, so no form state carries over between
// showings. The cast hides the concrete type behind host::UIView.
template <class T>
VXViewRegistry::Factory factory()
{
    return [] { return std::static_pointer_cast<host::UIView>(host::makeView<T>()); };
}
}

void VXSDKViews::install()
{
    vxsdk* sdk = vxsdk::getInstance();
    sdk->setFacadeUI(std::make_shared<VXScreenFacadeUI>());
    sdk->setLoginPresenter(&VXLoginViewController::presentOverKeyWindow);
    VXViewRegistry::registerView(VXViewRegistry::kAccountRegister,
                                 factory<VXAccountRegisterUIView>());
    VXViewRegistry::registerView(VXViewRegistry::kPhoneRegister, factory<VXPhoneRegisterUIView>());
    VXViewRegistry::registerView(VXViewRegistry::kFindPassword, factory<VXFindPasswordUIView>());
    VXViewRegistry::registerView(VXViewRegistry::kGuestBind, factory<VXGuestBindUIView>());
}

void VXSDKViews::uninstall()
{
    vxsdk* sdk = vxsdk::getInstance();
    sdk->setFacadeUI(nullptr);
    sdk->setLoginPresenter(nullptr);
    // This list has to match the keys registered in install; one added there alone would stay
    // registered after uninstall.
    for (const char* view : {VXViewRegistry::kAccountRegister, VXViewRegistry::kPhoneRegister,
                             VXViewRegistry::kFindPassword, VXViewRegistry::kGuestBind})
    {
        VXViewRegistry::unregisterView(view);
    }
}
