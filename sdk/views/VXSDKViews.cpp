#include "sdk/views/VXSDKViews.h"

#include "sdk/views/VXLoginViewController.h"
#include "sdk/views/VXScreenFacadeUI.h"

#include "sdk/core/vxsdk.h"

void VXSDKViews::install()
{
    vxsdk* sdk = vxsdk::getInstance();
    sdk->setFacadeUI(std::make_shared<VXScreenFacadeUI>());
    sdk->setLoginPresenter(&VXLoginViewController::presentOverKeyWindow);
}

void VXSDKViews::uninstall()
{
    vxsdk* sdk = vxsdk::getInstance();
    sdk->setFacadeUI(nullptr);
    sdk->setLoginPresenter(nullptr);
}
