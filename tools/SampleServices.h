#ifndef TOOLS_SAMPLESERVICES_H
#define TOOLS_SAMPLESERVICES_H

#include "tools/SampleGameServer.h"
#include "tools/SampleProtocol.h"

#include <json/value.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace loopback {
class AccountService;
class UpdateService;
}

namespace tools {

// What the sample package talks to, on 127.0.0.1 only: the account and payment service with
// the sample accounts, the update service with the sample notice, version configuration and
// newer archives, and the sample game server. Where they listen and what they must accept
// comes from the package, as the client reads it: the game server's port from "config.plist"
// ("gameServerPort"), the update service's from its "updateUrl" (whose address layout the
// other three update addresses must follow), the account service's from the address the SDK
// settings ("settings/sdk.json") have the client use, with the application id and key that
// sign its requests; the packet ids from "script/tour/protocol.lua". What is served comes from
// the data folder's "services.json" (accounts, the phones and addresses bound to them, the code
// every SMS carries, the prepaid cards the payment service takes, the update's version, force
// flag, notice and archive folders, the game world), beside the notice text and the folders the
// archives are packed from.
class SampleServices
{
public:
    static constexpr const char* kDataFile = "services.json";
    // Below the data folder: one folder per archive, packed as NAME.zip.
    static constexpr const char* kArchiveFolder = "update";

    struct Setup
    {
        // From the package.
        Json::Value clientConfiguration{Json::objectValue};
        std::string appId;
        std::string appKey;
        int gamePort = 0;
        int updatePort = 0;
        int accountPort = 0;
        SampleProtocol protocol;
        // From the data folder.
        std::vector<std::pair<std::string, std::string>> accounts;
        // The phone and address bound to an account (either may be empty).
        struct Contacts
        {
            std::string account;
            std::string phone;
            std::string email;
        };
        std::vector<Contacts> contacts;
        // The code every SMS carries; empty: the service's own sequence.
        std::string smsCode;
        // Prepaid cards the payment service takes (none: it takes any card).
        struct Card
        {
            std::string number;
            std::string password;
            int faceValue = 0;
        };
        std::vector<Card> cards;
        std::string version;
        std::string forceFlag;
        std::string notice; // as served: GB18030; empty for none
        std::vector<std::pair<std::string, std::string>> archives; // file name, bytes
        SampleGameServer::World world;
        // What the package names that these services do not serve.
        std::vector<std::string> warnings;
    };

    // A port as a person writes it: decimal digits for 0 (any free one) to 65535; none else.
    static std::optional<int> portNumber(const std::string& text);

    // False, with the reason, when the package or the data folder cannot be read or names
    // something the services cannot serve.
    static bool load(const std::string& packageDir, const std::string& dataDir, Setup& setup,
                     std::string& error);

    using Log = std::function<void(const std::string& line)>;
    // The log hears of every request (never of a body) and every game packet answered, on the
    // services' own threads.
    explicit SampleServices(const Setup& setup, Log log = nullptr);
    ~SampleServices();
    SampleServices(const SampleServices&) = delete;
    SampleServices& operator=(const SampleServices&) = delete;

    // Listens at the setup's ports (0: any free one). False, with the reason, when one of them
    // cannot listen; then none runs.
    bool start(std::string& error);
    void stop();

    int gamePort() const;
    int updatePort() const;
    int accountPort() const;
    std::string updateBaseURL() const;
    std::string accountBaseURL() const;

    // A client's "config.plist" pointed at the running services: the game server and the four
    // update addresses at their ports, every other key kept.
    Json::Value clientConfiguration(const Json::Value& config) const;
    // A client's SDK settings ("settings/sdk.json") pointed at the running account and payment
    // service: every service address at its port, every other key kept.
    Json::Value clientSDKSettings(const Json::Value& settings) const;
    // A copy of the package in `target` (a folder that does not exist yet or is empty) with
    // its "config.plist" and "settings/sdk.json" pointed at the running services, so a client
    // run on it talks to them wherever they listen. False, with the reason, when it cannot be
    // written; nothing that was in `target` before is ever replaced.
    bool writeClientPackage(const std::string& packageDir, const std::string& target,
                            std::string& error) const;

private:
    void log(const std::string& line) const;

    Setup m_setup;
    Log m_log;
    std::unique_ptr<loopback::AccountService> m_account;
    std::unique_ptr<loopback::UpdateService> m_update;
    std::unique_ptr<SampleGameServer> m_game;
};

} // namespace tools

#endif
