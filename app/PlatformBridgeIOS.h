#ifndef APP_PLATFORMBRIDGEIOS_H
#define APP_PLATFORMBRIDGEIOS_H

#include <string>

#include "services/PlatformBridge.h"

namespace QZRM {

// The device's back end of the platform bridge: links open through the host's URL opener,
// payments and logins go to the account SDK (vxsdk), shared texts to the general pasteboard;
// the device description and the login information come from the host's device profile,
// bundle and user defaults. It keeps no state of its own.
class PlatformBridgeIOS : public PlatformBridge
{
public:
    // The share type that copies the content to the pasteboard.
    static constexpr const char* kShareToPasteboard = "1";
    static constexpr int kPayItemCount = 4;

    static PlatformBridgeIOS* shared();

    virtual void invoke(int code, const char* text, const char* data);
    virtual std::string getPlatformInfo(const char* probeHost);
    virtual std::string getSDKInfo();

    // Asks the account SDK to log in with the saved account ("username" of the persistent
    // store, read afresh from its file, and the password kept with it; empty texts when there
    // is none). The scripts' login (code 4) and the shell's login after the update.
    static void loginWithSavedAccount();

private:
    PlatformBridgeIOS() {}

    void openURL(const char* url);
    void payWithInfo(const char* payInfo);
    void enterVXPlatform();
    void shareWithFriend(const char* type, const char* content);
    static std::string getNetworkTypeName(const char* probeHost);
};

} // namespace QZRM

#endif
