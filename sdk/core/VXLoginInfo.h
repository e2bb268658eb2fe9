#ifndef SDK_CORE_VXLOGININFO_H
#define SDK_CORE_VXLOGININFO_H

#include <string>

// What this process knows of the player's login and of the device: the session id of the
// current login, the wrong passwords in a row, the device values read once, the account
// service base that answered the initialisation and the real-name switch. Never saved: every
// field starts empty in a new process. An absent value is the empty text. Main thread only.
class VXLoginInfo
{
public:
    static VXLoginInfo* getInstance();
    // Drops the record; the next getInstance() starts empty (what a new process sees).
    static void purge();

    // The session id of the current login, set by every successful way in and cleared by the
    // facade's logout.
    static void updateSid(const std::string& sid);
    static void clearSid();

    const std::string& sid() const { return m_sid; }

    // The account and password the host handed to the facade's login entry; nothing reads them.
    const std::string& account() const { return m_account; }
    void setAccount(const std::string& account) { m_account = account; }
    const std::string& password() const { return m_password; }
    void setPassword(const std::string& password) { m_password = password; }

    int errorCount() const { return m_errorCount; }
    void setErrorCount(int count) { m_errorCount = count; }

    const std::string& imei() const { return m_imei; }
    void setImei(const std::string& imei) { m_imei = imei; }
    const std::string& idfa() const { return m_idfa; }
    void setIdfa(const std::string& idfa) { m_idfa = idfa; }

    // The account service base that answered the initialisation; every later account request
    // goes there.
    const std::string& authUrl() const { return m_authUrl; }
    void setAuthUrl(const std::string& url) { m_authUrl = url; }
    // The init reply's real-name switch; "SMZ_000" offers real-name verification.
    const std::string& showSMZ() const { return m_showSMZ; }
    void setShowSMZ(const std::string& value) { m_showSMZ = value; }

private:
    VXLoginInfo() = default;

    std::string m_sid;
    std::string m_account;
    std::string m_password;
    int m_errorCount = 0;
    std::string m_imei;
    std::string m_idfa;
    std::string m_authUrl;
    std::string m_showSMZ;
};

#endif
