/*
 * Gathers what three local servers need, runs them, and points a client's configuration at them.
 * load() fills a Setup from the package folder and then from the data folder; the readers are
 * chained with &&, so the first failure ends the work with its reason in error, while lesser
 * mismatches are collected as warnings. An object keeps its own copy of a Setup. start() builds
 * the account, update and game servers from it in that order, and stop() takes them down in
 * reverse. The port getters and the client configuration methods ask the running servers, so they
 * are meant for use after start().
 */
#include "tools/SampleServices.h"

#include "tools/ZipWriter.h"

#include "config/Constants.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/foundation/NSPropertyListSerialization.h"
#include "host/foundation/NSStringEncoding.h"
#include "host/foundation/Settings.h"
#include "loopback/AccountService.h"
#include "loopback/PaymentBook.h"
#include "loopback/UpdateService.h"
#include "sdk/core/VXSDKSettings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace tools {

namespace {

// Both the check of the package's addresses and the addresses handed to clients use this one text.
const char* const kLoopbackHost = "127.0.0.1";

bool readFile(const std::string& path, std::string& bytes)
{
    return host::NSFileManager::defaultManager()->contentsAtPath(path, bytes);
}

// An address as the client names a service: "http://HOST[:PORT]PATH".
struct Address
{
    std::string host;
    // The port of plain HTTP, kept when the address names none.
    int port = 80;
    std::string path = "/";
};

bool parseAddress(const std::string& url, Address& address)
{
    const std::string scheme = "http://";
    if (url.compare(0, scheme.size(), scheme) != 0)
    {
        return false;
    }
    const size_t hostStart = scheme.size();
    const size_t hostEnd = url.find_first_of(":/", hostStart);
    // Without ':' or '/' hostEnd is npos, and the oversized count makes substr take the rest of
    // the text. The port's substr below relies on the same when no path follows it.
    address.host = url.substr(hostStart, hostEnd - hostStart);
    size_t pathStart = hostEnd;
    if (hostEnd != std::string::npos && url[hostEnd] == ':')
    {
        pathStart = url.find('/', hostEnd);
        const std::optional<int> port =
            SampleServices::portNumber(url.substr(hostEnd + 1, pathStart - hostEnd - 1));
        if (!port)
        {
            return false;
        }
        address.port = *port;
    }
    address.path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    return !address.host.empty() && address.port > 0;
}

// Compares the text and resolves no name: "localhost" does not count as served.
bool isServedHost(const Address& address)
{
    return address.host == kLoopbackHost;
}

// The port of the game server: "gameServerPort", a decimal text (or number) from 1 to 65535.
bool readGamePort(const Json::Value& config, int& port, std::string& error)
{
    const Json::Value& value = config["gameServerPort"];
    // A value of another type becomes "", which portNumber() refuses, so a missing key ends in the
    // same error as a malformed one. Zero passes portNumber() and needs its own check below.
    const std::optional<int> named =
        SampleServices::portNumber(value.isString() || value.isIntegral() ? value.asString() : "");
    if (!named || *named == 0)
    {
        error = "config.plist names no game server port (\"gameServerPort\")";
        return false;
    }
    port = *named;
    return true;
}

// The update service's port from "updateUrl"; the other three addresses must follow the
// service's layout at the same place, or the client asks where nothing answers.
bool readUpdatePort(const Json::Value& config, int& port, std::vector<std::string>& warnings,
                    std::string& error)
{
    // This address alone can fail the read, since the port comes from it. Its path is not looked
    // at here but in the loop below, where a mismatch merely adds a warning.
    Address update;
    if (!parseAddress(config["updateUrl"].asString(), update) || !isServedHost(update))
    {
        error = "config.plist's \"updateUrl\" is no http:// address on 127.0.0.1";
        return false;
    }
    port = update.port;
    const std::string base = std::string("http://") + kLoopbackHost + ":" + std::to_string(port);
    const std::pair<const char*, const char*> expected[] = {
        {"updateUrl", loopback::UpdateService::kUpdatePath},
        {"backupUrl", loopback::UpdateService::kUpdateBackupPath},
        {"noticeUrl", loopback::UpdateService::kNoticePath},
        {"noticeBackupUrl", loopback::UpdateService::kNoticeBackupPath},
    };
    // "updateUrl" is checked again with the others because its path is still open. With port 8080
    // taken from it, a "noticeUrl" on port 8081 is warned about even if its path is right, since
    // one server on one port answers all four.
    for (const auto& key : expected)
    {
        const std::string named = config[key.first].asString();
        Address address;
        const bool served = parseAddress(named, address) && isServedHost(address) &&
                            address.port == port && address.path == key.second;
        if (!served)
        {
            warnings.push_back(std::string("config.plist's \"") + key.first + "\" (" + named +
                               ") is not served; "
                               "the update service answers " +
                               base + key.second);
        }
    }
    return true;
}

// The account service's port: the address the SDK settings have the client use for its
// account requests. The payment and fallback addresses are served only when they name it too.
bool readAccountSettings(const std::string& path, SampleServices::Setup& setup, std::string& error)
{
    host::Settings settings;
    if (!settings.loadFile(path))
    {
        error = "cannot read the SDK settings " + path;
        return false;
    }
    setup.appId = settings.stringForKey(VXSDKSettings::kAppId);
    setup.appKey = settings.stringForKey(VXSDKSettings::kAppKey);
    if (setup.appId.empty() || setup.appKey.empty())
    {
        error = path + " names no application id and key";
        return false;
    }
    // Chooses the addresses the way the settings direct: a release client has separate account and
    // payment addresses, any other uses the test address for both. A key the file lacks falls back
    // to the SDK's default, so the address checked below may be one the file does not spell out.
    const bool release = settings.boolForKey(VXSDKSettings::kIsRelease);
    const std::string test = settings.stringForKey(VXSDKSettings::kTestServiceURL,
                                                   VXSDKSettings::kDefaultTestServiceURL);
    const std::string account =
        release ? settings.stringForKey(VXSDKSettings::kAccountServiceURL,
                                        VXSDKSettings::kDefaultAccountServiceURL)
                : test;
    const std::string payment =
        release ? settings.stringForKey(VXSDKSettings::kPaymentServiceURL,
                                        VXSDKSettings::kDefaultPaymentServiceURL)
                : test;
    const std::string fallback =
        settings.stringForKey(VXSDKSettings::kFallbackAccountServiceURL,
                              VXSDKSettings::kDefaultFallbackAccountServiceURL);
    Address address;
    if (!parseAddress(account, address) || !isServedHost(address))
    {
        error = path + ": the account service address " + account +
                " is no http:// address on 127.0.0.1";
        return false;
    }
    setup.accountPort = address.port;
    // Pairs each address with the key it came from, so a warning names the setting to change.
    // Outside release the payment address equals the account address that has just passed, so only
    // the fallback can be warned about then.
    const std::pair<const char*, std::string> others[] = {
        {release ? VXSDKSettings::kPaymentServiceURL : VXSDKSettings::kTestServiceURL, payment},
        {VXSDKSettings::kFallbackAccountServiceURL, fallback},
    };
    for (const auto& other : others)
    {
        Address named;
        if (!parseAddress(other.second, named) || !isServedHost(named) ||
            named.port != setup.accountPort)
        {
            setup.warnings.push_back(
                std::string("settings/sdk.json's \"") + other.first + "\" (" + other.second +
                ") is not served; the account and payment service answers http://" + kLoopbackHost +
                ":" + std::to_string(setup.accountPort));
        }
    }
    return true;
}

bool readPackage(const std::string& packageDir, SampleServices::Setup& setup, std::string& error)
{
    std::string reason;
    const std::string configPath = packageDir + "/" + Constants::kConfigFile;
    if (!host::NSPropertyListSerialization::propertyListWithContentsOfFile(
            configPath, setup.clientConfiguration, &reason) ||
        !setup.clientConfiguration.isObject())
    {
        error = "cannot read " + configPath + (reason.empty() ? "" : ": " + reason);
        return false;
    }
    const Json::Value& config = setup.clientConfiguration;
    const std::string gameHost = config["gameServerHost"].asString();
    if (gameHost != kLoopbackHost)
    {
        setup.warnings.push_back("config.plist's \"gameServerHost\" (" + gameHost +
                                 ") is not where the game server listens, 127.0.0.1");
    }
    return readGamePort(config, setup.gamePort, error) &&
           readUpdatePort(config, setup.updatePort, setup.warnings, error) &&
           readAccountSettings(packageDir + "/" + VXSDKSettings::kFileName, setup, error) &&
           SampleProtocol::read(packageDir + "/" + SampleProtocol::kModulePath, setup.protocol,
                                error);
}

// The archive of a folder as the resource tools write it (the same files, the same bytes).
bool packFolder(const std::string& folder, std::string& bytes, std::string& error)
{
    namespace fs = std::filesystem;
    // The filesystem calls here take an error code so that a failure comes back as a result and
    // not as an exception.
    std::error_code code;
    if (!fs::is_directory(folder, code))
    {
        error = "no archive folder " + folder;
        return false;
    }
    // mkstemp replaces the six X characters in place and creates the file, which reserves a unique
    // name. It needs a writable buffer, hence &scratch[0].
    std::string scratch = (fs::temp_directory_path(code) / "gcservices-XXXXXX").string();
    const int fd = mkstemp(&scratch[0]);
    if (fd < 0)
    {
        error = "cannot make a scratch file for the archive of " + folder;
        return false;
    }
    // Just the name is needed from here on: the writer and readFile() both open the file by path.
    close(fd);
    const bool packed = ZipWriter::writeFolder(scratch, folder, error) && readFile(scratch, bytes);
    // Runs whether packing worked or not, so no scratch file stays behind; the bytes are already
    // in memory.
    fs::remove(scratch, code);
    // readFile() gives no reason, so a failed read back can leave error empty.
    if (!packed && error.empty())
    {
        error = "cannot pack " + folder;
    }
    return packed;
}

// Gives the fallback when the value is no object, the key is missing or the member is no text; a
// number is not converted. A member that is present but empty comes back as "", not as the
// fallback, which callers must check for themselves. The object test comes first because looking
// up a key in a JSON list or number is an error in JsonCpp.
std::string textMember(const Json::Value& object, const char* key, const std::string& fallback)
{
    return object.isObject() && object[key].isString() ? object[key].asString() : fallback;
}

// Needs at least one account, each with a name and a password. Phone and email go into a separate
// list keyed by the account name, and an account with neither gets no entry there.
bool readAccounts(const Json::Value& accounts, SampleServices::Setup& setup, std::string& error)
{
    if (!accounts.isArray() || accounts.empty())
    {
        error = "services.json lists no \"accounts\"";
        return false;
    }
    for (const Json::Value& account : accounts)
    {
        const std::string name = textMember(account, "account", "");
        const std::string password = textMember(account, "password", "");
        if (name.empty() || password.empty())
        {
            error = "services.json: every account needs an \"account\" and a \"password\"";
            return false;
        }
        setup.accounts.emplace_back(name, password);
        const std::string phone = textMember(account, "phone", "");
        const std::string email = textMember(account, "email", "");
        if (!phone.empty() || !email.empty())
        {
            setup.contacts.push_back({name, phone, email});
        }
    }
    return true;
}

// The code a person running the sample types: four digits, or none for the service's own.
bool readSMSCode(const Json::Value& data, SampleServices::Setup& setup, std::string& error)
{
    // A missing code leaves "" and skips the check. "0042" is kept as text, so its leading zeros
    // survive; "123" and "12a4" are refused.
    setup.smsCode = textMember(data, "smsCode", "");
    if (!setup.smsCode.empty() &&
        (setup.smsCode.size() != 4 ||
         setup.smsCode.find_first_not_of("0123456789") != std::string::npos))
    {
        error = "services.json: \"smsCode\" is four digits";
        return false;
    }
    return true;
}

// Optional: without "cards" the payment service takes any card of a face value it knows.
bool readCards(const Json::Value& cards, SampleServices::Setup& setup, std::string& error)
{
    // A missing "cards" arrives as null. An empty list passes as well and leaves the setup without
    // cards, just like null.
    if (cards.isNull())
    {
        return true;
    }
    if (!cards.isArray())
    {
        error = "services.json: \"cards\" is not a list";
        return false;
    }
    const std::vector<int>& values = loopback::PaymentBook::faceValues();
    for (const Json::Value& card : cards)
    {
        SampleServices::Setup::Card read;
        read.number = textMember(card, "number", "");
        read.password = textMember(card, "password", "");
        // Anything but a whole number becomes 0, so the face value test below handles a wrong type
        // and a wrong amount together.
        read.faceValue = card.isObject() && card["value"].isInt() ? card["value"].asInt() : 0;
        if (read.number.empty() || read.password.empty() ||
            std::find(values.begin(), values.end(), read.faceValue) == values.end())
        {
            // The message spells the amounts out, so a change to faceValues() has to be carried
            // over to this text.
            error = "services.json: every card needs a \"number\", a \"password\" and a \"value\" "
                    "of 10, 20, 30, "
                    "50, 100 or 300";
            return false;
        }
        setup.cards.push_back(read);
    }
    return true;
}

// Takes the version, the force flag, the notice and the archives. Only the version is required:
// the flag defaults to "1", and without a notice or archives those parts stay empty. The archives
// are packed here, into memory, so later changes to their folders do not reach a Setup that is
// already loaded.
bool readUpdate(const Json::Value& update, const std::string& dataDir, SampleServices::Setup& setup,
                std::string& error)
{
    setup.version = textMember(update, "version", "");
    setup.forceFlag = textMember(update, "force", "1");
    if (setup.version.empty() || (setup.forceFlag != "0" && setup.forceFlag != "1"))
    {
        error =
            "services.json: \"update\" needs a \"version\" and a \"force\" flag of \"0\" or \"1\"";
        return false;
    }
    const std::string noticeFile = textMember(update, "notice", "");
    if (!noticeFile.empty())
    {
        std::string text;
        if (!readFile(dataDir + "/" + noticeFile, text))
        {
            error = "cannot read the notice " + dataDir + "/" + noticeFile;
            return false;
        }
        // The file ends its last line; the notice does not.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        {
            text.pop_back();
        }
        // The notice is served as GB18030 while its file is UTF-8; no result means the text could
        // not be converted.
        std::optional<std::string> encoded =
            host::NSStringEncoding::encode(text, host::NSStringEncoding::kGB18030);
        if (!encoded)
        {
            error = "the notice " + noticeFile + " is not UTF-8 text";
            return false;
        }
        setup.notice = *encoded;
    }
    // A missing "archives" is null, and looping over null does nothing. The update is known to be
    // an object here, since otherwise the version above would have been empty.
    for (const Json::Value& name : update["archives"])
    {
        const std::string folder = name.asString();
        // The name becomes both a path below the update folder and a file name: "maps" is packed
        // from update/maps and served as maps.zip. A '/', "." or ".." would name something other
        // than a folder directly below it.
        if (folder.empty() || folder.find('/') != std::string::npos || folder == "." ||
            folder == "..")
        {
            error = "services.json: an archive is named by its folder below update/";
            return false;
        }
        std::string bytes;
        if (!packFolder(dataDir + "/" + SampleServices::kArchiveFolder + "/" + folder, bytes,
                        error))
        {
            return false;
        }
        setup.archives.emplace_back(folder + ".zip", bytes);
    }
    return true;
}

// Overrides the world's own defaults with what the data names, so a missing "game" leaves them all
// in place.
bool readWorld(const Json::Value& game, SampleGameServer::World& world, std::string& error)
{
    world.serverName = textMember(game, "serverName", world.serverName);
    world.welcome = textMember(game, "welcome", world.welcome);
    world.mapPath = textMember(game, "map", world.mapPath);
    // Each key is paired with the field it fills; a missing coordinate leaves its field alone.
    // 32767 is taken, while 32768 and the text "12" are refused.
    for (const auto& coordinate : {std::make_pair("x", &world.x), std::make_pair("y", &world.y)})
    {
        const Json::Value& value = game.isObject() ? game[coordinate.first] : Json::Value();
        if (value.isNull())
        {
            continue;
        }
        // The packet carries each as a 2-byte signed number.
        if (!value.isInt() || value.asInt() < -32768 || value.asInt() > 32767)
        {
            error = std::string("services.json: the game's \"") + coordinate.first +
                    "\" is no 2-byte integer";
            return false;
        }
        *coordinate.second = value.asInt();
    }
    // textMember() lets an explicit "" through in place of the default, so the empty path is
    // caught here.
    if (world.mapPath.empty())
    {
        error = "services.json: the game's \"map\" is empty";
        return false;
    }
    return true;
}

// Accounts, SMS code and cards are checked before readUpdate() packs any folder, so a mistake in
// them is reported without that work.
bool readData(const std::string& dataDir, SampleServices::Setup& setup, std::string& error)
{
    std::string text;
    Json::Value data;
    std::string reason;
    const std::string path = dataDir + "/" + SampleServices::kDataFile;
    if (!readFile(path, text) ||
        !host::NSJSONSerialization::JSONObjectWithData(text, data, &reason) || !data.isObject())
    {
        error = "cannot read " + path + (reason.empty() ? "" : ": " + reason);
        return false;
    }
    return readAccounts(data["accounts"], setup, error) && readSMSCode(data, setup, error) &&
           readCards(data["cards"], setup, error) &&
           readUpdate(data["update"], dataDir, setup, error) &&
           readWorld(data["game"], setup.world, error);
}

} // namespace

// Five digits are at most 99999, so atoi cannot overflow and the range test can follow it. "65535"
// is taken, "65536" and "-1" are not, and "0" gives 0, which is a result and differs from no
// result.
std::optional<int> SampleServices::portNumber(const std::string& text)
{
    if (text.empty() || text.size() > 5 ||
        text.find_first_not_of("0123456789") != std::string::npos)
    {
        return std::nullopt;
    }
    const int port = std::atoi(text.c_str());
    return port <= 65535 ? std::optional<int>(port) : std::nullopt;
}

bool SampleServices::load(const std::string& packageDir, const std::string& dataDir, Setup& setup,
                          std::string& error)
{
    // Filled apart from the caller's setup and moved over at the end, so a failed load leaves the
    // caller's setup unchanged.
    Setup loaded;
    if (!readPackage(packageDir, loaded, error) || !readData(dataDir, loaded, error))
    {
        return false;
    }
    Json::Value info;
    host::NSPropertyListSerialization::propertyListWithContentsOfFile(packageDir + "/Info.plist",
                                                                      info);
    const std::string packaged = info.isObject() ? info["CFBundleVersion"].asString() : "";
    // Equal versions are warned about too, since a client downloads only what is newer. This and
    // the missing map below do not fail the load: the services can run all the same.
    if (Constants::versionNumber(loaded.version) <= Constants::versionNumber(packaged))
    {
        loaded.warnings.push_back("the update's version " + loaded.version +
                                  " is not newer than the package's " + packaged +
                                  ": a client with the package downloads nothing");
    }
    std::error_code code;
    if (!std::filesystem::is_regular_file(packageDir + "/" + loaded.world.mapPath, code))
    {
        loaded.warnings.push_back("the map to enter, " + loaded.world.mapPath +
                                  ", is not in the package");
    }
    setup = std::move(loaded);
    return true;
}

SampleServices::SampleServices(const Setup& setup, Log log)
    : m_setup(setup)
    , m_log(std::move(log))
{}

// The servers hold callbacks that use this object, so they have to be gone before its members are.
SampleServices::~SampleServices()
{
    stop();
}

// Each server is created, filled and then started, so its first request already finds the
// accounts, cards or archives. A call while the services run stops them first and starts them
// afresh from the same setup.
bool SampleServices::start(std::string& error)
{
    stop();
    // Makes one request callback per service. The callback outlives start(), so it holds this and
    // the service name by value; the names passed in are literals, whose pointers stay valid.
    auto observer = [this](const char* service) {
        return [this, service](const loopback::HTTPServer::RecordedRequest& request, int status) {
            log(std::string(service) + ": " + request.method + " " + request.path + " " +
                std::to_string(status));
        };
    };
    // Ends a failed start: writes the reason, then stops the servers that already run, so a taken
    // game port also takes down the account and update services. It captures by reference and must
    // not be kept beyond start().
    auto refuse = [&](const char* what, int port) {
        error = std::string("cannot listen on 127.0.0.1:") + std::to_string(port) + " for the " +
                what + " (is the port taken?)";
        stop();
        return false;
    };

    m_account.reset(new loopback::AccountService(m_setup.appId, m_setup.appKey));
    for (const auto& account : m_setup.accounts)
    {
        m_account->addAccount(account.first, account.second);
    }
    for (const Setup::Contacts& contacts : m_setup.contacts)
    {
        m_account->bindContacts(contacts.account, contacts.phone, contacts.email);
    }
    if (!m_setup.smsCode.empty())
    {
        m_account->setSMSCode(m_setup.smsCode);
    }
    for (const Setup::Card& card : m_setup.cards)
    {
        m_account->payments().addCard(card.number, card.password, card.faceValue);
    }
    m_account->setObserver(observer("account"));
    if (!m_account->start(m_setup.accountPort))
    {
        return refuse("account and payment service", m_setup.accountPort);
    }

    m_update.reset(new loopback::UpdateService());
    if (!m_setup.notice.empty())
    {
        m_update->setNotice(m_setup.notice);
    }
    // Collected while the archives are added, because the configuration that lists them can be
    // made only once the server has its port.
    std::vector<std::string> names;
    for (const auto& archive : m_setup.archives)
    {
        m_update->addArchive(archive.first, archive.second);
        names.push_back(archive.first);
    }
    m_update->setObserver(observer("update"));
    if (!m_update->start(m_setup.updatePort))
    {
        return refuse("update service", m_setup.updatePort);
    }
    // The archives' addresses name the port the service got.
    m_update->setConfiguration(
        m_update->configurationFor(m_setup.version, m_setup.forceFlag, names));

    // Comes last, so when start() returns true the other two services are already answering.
    m_game.reset(new SampleGameServer(m_setup.protocol, m_setup.world,
                                      [this](const std::string& line) { log(line); }));
    if (!m_game->start(m_setup.gamePort))
    {
        return refuse("game server", m_setup.gamePort);
    }
    return true;
}

// Goes in the reverse order of start(). Resetting the pointers is what makes the getters report
// "not running"; servers that are not there are skipped, so a repeated call or one after a partial
// start does no harm.
void SampleServices::stop()
{
    if (m_game)
    {
        m_game->stop();
        m_game.reset();
    }
    if (m_update)
    {
        m_update->stop();
        m_update.reset();
    }
    if (m_account)
    {
        m_account->stop();
        m_account.reset();
    }
}

// Asks the server and not the setup, because a setup with port 0 leaves the choice open until the
// server listens. 0 here means that the server does not run; the two getters below work the same
// way.
int SampleServices::gamePort() const
{
    return m_game ? m_game->port() : 0;
}

int SampleServices::updatePort() const
{
    return m_update ? m_update->port() : 0;
}

int SampleServices::accountPort() const
{
    return m_account ? m_account->port() : 0;
}

std::string SampleServices::updateBaseURL() const
{
    return std::string("http://") + kLoopbackHost + ":" + std::to_string(updatePort()) + "/";
}

std::string SampleServices::accountBaseURL() const
{
    return m_account ? m_account->baseURL() : "";
}

// Works on a copy, and anything but an object is replaced by an empty one. The game and update
// keys are set independently, so those of a service that does not run keep the values they came
// with.
Json::Value SampleServices::clientConfiguration(const Json::Value& config) const
{
    Json::Value pointed = config.isObject() ? config : Json::Value(Json::objectValue);
    if (m_game)
    {
        pointed["gameServerHost"] = kLoopbackHost;
        // Written as decimal text, a form that readGamePort() accepts.
        pointed["gameServerPort"] = std::to_string(m_game->port());
    }
    if (m_update)
    {
        pointed["updateUrl"] = m_update->updateUrl();
        pointed["backupUrl"] = m_update->backupUrl();
        pointed["noticeUrl"] = m_update->noticeUrl();
        pointed["noticeBackupUrl"] = m_update->noticeBackupUrl();
    }
    return pointed;
}

// Gives all four service addresses the same value, so the client reaches the one server whether
// its settings choose the release or the test addresses.
Json::Value SampleServices::clientSDKSettings(const Json::Value& settings) const
{
    Json::Value pointed = settings.isObject() ? settings : Json::Value(Json::objectValue);
    if (m_account)
    {
        for (const char* key :
             {VXSDKSettings::kAccountServiceURL, VXSDKSettings::kPaymentServiceURL,
              VXSDKSettings::kTestServiceURL, VXSDKSettings::kFallbackAccountServiceURL})
        {
            pointed[key] = m_account->baseURL();
        }
    }
    return pointed;
}

// Copies the package first and then rewrites the two configuration files inside the copy, so the
// package itself is only read. The services should be running, as the addresses of those that are
// not stay as the package has them.
bool SampleServices::writeClientPackage(const std::string& packageDir, const std::string& target,
                                        std::string& error) const
{
    namespace fs = std::filesystem;
    std::error_code code;
    // A missing target and an empty folder go on; a file or a folder with anything in it is
    // refused before the first write.
    if (fs::exists(target, code) && !(fs::is_directory(target, code) && fs::is_empty(target, code)))
    {
        error = target + " is there already; the client's package goes into a new or empty folder";
        return false;
    }
    // Makes missing parent folders, which the copy would not do. The copy sets the code anew, and
    // if the folder could not be made the copy fails too, so one check after both is enough.
    fs::create_directories(target, code);
    fs::copy(packageDir, target, fs::copy_options::recursive, code);
    if (code)
    {
        error = "cannot copy " + packageDir + " to " + target + ": " + code.message();
        return false;
    }
    Json::Value config;
    std::string reason;
    const std::string configPath = target + "/" + Constants::kConfigFile;
    if (!host::NSPropertyListSerialization::propertyListWithContentsOfFile(configPath, config,
                                                                           &reason) ||
        !config.isObject())
    {
        error = configPath + " is not a property list of a configuration: " + reason;
        return false;
    }
    const std::string settingsPath = target + "/" + VXSDKSettings::kFileName;
    std::string settingsText;
    // Stays an empty object when the settings file cannot be read; the file is then written with
    // just the service addresses. A file that can be read but does not parse is an error.
    Json::Value settings(Json::objectValue);
    if (readFile(settingsPath, settingsText) &&
        !host::NSJSONSerialization::JSONObjectWithData(settingsText, settings))
    {
        error = settingsPath + " is not JSON";
        return false;
    }
    host::NSFileManager* files = host::NSFileManager::defaultManager();
    // The configuration is written first, and if that fails the settings are not tried. The copied
    // files remain in the target after a failure, so another attempt needs a different or emptied
    // folder.
    if (!files->writeFileAtomically(
            configPath,
            host::NSPropertyListSerialization::dataWithPropertyList(clientConfiguration(config))) ||
        !files->writeFileAtomically(
            settingsPath,
            host::NSJSONSerialization::dataWithJSONObject(
                clientSDKSettings(settings), host::NSJSONSerialization::kWritingPrettyPrinted)))
    {
        error = "cannot write the configuration of " + target;
        return false;
    }
    return true;
}

void SampleServices::log(const std::string& line) const
{
    // The log is optional, and calling an empty std::function would throw, here on a server's
    // thread.
    if (m_log)
    {
        m_log(line);
    }
}

} // namespace tools
