#ifndef SDK_CORE_VXREPLY_H
#define SDK_CORE_VXREPLY_H

#include "host/foundation/NSError.h"

#include <json/value.h>

#include <string>

// A service reply as every caller reads it: a transport error first (then there is no body),
// else the body as a JSON object whose "status" is compared with the expected code by exact
// text equality. A body that is not a JSON object has no keys, so its status matches no code
// and its "msg" is the empty text. Only JSON texts count as texts: a status that is the
// number 0 is not "0".
class VXReply
{
public:
    // Result codes of the services; every other status is a failure whose "msg" is shown.
    static constexpr const char* kInitialised = "VXCSH_000";
    static constexpr const char* kLoggedIn = "VXDL_000";
    static constexpr const char* kLoggedInRealNameRequired = "VXDL_111";
    static constexpr const char* kWrongPassword = "VXDL_001";
    static constexpr const char* kAccountReserved = "VXZCXX_000";
    static constexpr const char* kRegistered = "VXZC_000";
    static constexpr const char* kRegisterCodeSent = "VXZCYZ_000";
    static constexpr const char* kGuestCreated = "VXYKZC_000";
    static constexpr const char* kGuestLoggedIn = "VXYKDL_000";
    static constexpr const char* kGuestBound = "VXBD_000";
    static constexpr const char* kAccountFound = "VXZHMM_000";
    static constexpr const char* kResetCodeSent = "VXZHMM_005";
    static constexpr const char* kResetMailSent = "VXZHMM_006";
    static constexpr const char* kPasswordChanged = "VXZHMM_012";
    static constexpr const char* kPhoneResetCodeSent = "VXYZCF_000";
    // Every payment signing (Alipay, UnionPay, WeChat) and the card payment: the order is in
    // "msg" only with this status; any other status puts the service's error text there.
    static constexpr const char* kOrderSigned = "VXZFQM_000";
    static constexpr const char* kRealNameSaved = "0";

    VXReply(const std::string& data, const host::NSErrorPtr& error);

    bool isTransportError() const { return static_cast<bool>(m_error); }
    const host::NSErrorPtr& error() const { return m_error; }
    bool isJSONObject() const { return m_body.isObject(); }
    const Json::Value& body() const { return m_body; }

    std::string status() const { return stringForKey("status"); }
    bool statusIs(const char* code) const;
    std::string msg() const { return stringForKey("msg"); }
    // The text under the key; the empty text when absent or not a text.
    std::string stringForKey(const char* key) const;

    // The session id of a login, registration, guest login or binding; a reply without one
    // cannot enter the game, whatever its status says.
    std::string sid() const { return stringForKey("sid"); }
    bool hasSession() const;

private:
    host::NSErrorPtr m_error;
    Json::Value m_body;
};

#endif
