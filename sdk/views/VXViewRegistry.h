#ifndef SDK_VIEWS_VXVIEWREGISTRY_H
#define SDK_VIEWS_VXVIEWREGISTRY_H

#include <functional>
#include <memory>
#include <string>

namespace host {
class UIView;
}

// The account views that a link leads to, made by class name where the linking view does not
// build them itself: the registration, recovery and guest-binding views register here, and a
// link whose view is not registered is logged and leaves its form as it was. Main thread only.
class VXViewRegistry
{
public:
    using Factory = std::function<std::shared_ptr<host::UIView>()>;

    static constexpr const char* kPhoneRegister = "VXPhoneRegisterUIView";
    static constexpr const char* kAccountRegister = "VXAccountRegisterUIView";
    static constexpr const char* kFindPassword = "VXFindPasswordUIView";
    static constexpr const char* kGuestBind = "VXGuestBindUIView";

    static void registerView(const std::string& className, Factory factory);
    static void unregisterView(const std::string& className);
    // A new view of the class (made as with init); null, and logged, when none is registered.
    static std::shared_ptr<host::UIView> make(const std::string& className);
};

#endif
