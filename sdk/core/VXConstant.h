#ifndef SDK_CORE_VXCONSTANT_H
#define SDK_CORE_VXCONSTANT_H

#include <string>

// The addresses of the SDK's services and the paths of its requests. The bases come from
// VXSDKSettings and the facade's release flag: release runs on the account and payment
// services, test mode on the one test service for both. Joining is plain concatenation.
class VXConstant
{
public:
    // Account service paths.
    static constexpr const char* kInitPath = "/init";
    static constexpr const char* kLoginPath = "/login/v3/nlogin";
    static constexpr const char* kReserveAccountPath = "/register/v2/prer";
    static constexpr const char* kRegisterAccountPath = "/register/v2/r";
    static constexpr const char* kBindGuestPath = "/register/v2/g";
    static constexpr const char* kGuestLoginPath = "/register/g";
    static constexpr const char* kPhoneRegisterCodePath = "/register/v2/rvcode";
    static constexpr const char* kPhoneRegisterPath = "/register/v2/mr";
    static constexpr const char* kFindAccountPath = "/retrievePwd/a";
    static constexpr const char* kSendResetCodePath = "/retrievePwd/b";
    static constexpr const char* kResetByAccountPath = "/retrievePwd/v2/d";
    static constexpr const char* kFindPhonePath = "/retrievePwd/v2/a";
    static constexpr const char* kPhoneResetCodePath = "/retrievePwd/v2/b";
    static constexpr const char* kResetByPhonePath = "/retrievePwd/v2/c";
    static constexpr const char* kRealNamePath = "/realname/save";
    // Payment service paths.
    static constexpr const char* kAlipaySignPath = "/pay/sign/alipay";
    static constexpr const char* kUnionpaySignPath = "/pay/sign/unionpay";
    static constexpr const char* kWeixinpaySignPath = "/pay/sign/weixinpay";
    static constexpr const char* kCardPayPath = "/pay/sign/szf";

    static std::string getBaseAuthUrl();
    static std::string getBasePayUrl();
    static std::string getBaseUserCenterUrl();

    // The base that answered the initialisation (it may be the fallback one), else, before a
    // successful initialisation, the configured account service base; then the path.
    static std::string loginAppendURL(const std::string& path);
    static std::string payAppendURL(const std::string& path);
    static std::string userCenterAppendURL(const std::string& text);
};

#endif
