/*
 * Stores, reads and removes passwords by service and account, in a keyring reached through
 * libsecret or in a JSON file. shared() picks the backend once and keeps it until purge(), so
 * usePrivateFile() and keepFileInFolder() must be called before the store is created. The file
 * also serves the keyring backend as its fallback: a password the keyring refuses goes there, and
 * lookups and removals reach it too. File access goes through fileSet() and fileGet(), which share
 * the instance's mutex.
 */
#include "host/device/CredentialStore.h"

#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/foundation/Settings.h"

#include "base/Log.h"
#include "host/device/SecretLibrary.h"

#include <cstdlib>
#include <sys/stat.h>

namespace host {

namespace {
// Guards s_shared and s_forcedFile.
std::mutex s_sharedMutex;
CredentialStore* s_shared = nullptr;
std::string s_forcedFile;
// its own lock: shared() reads it while holding the shared store's
std::mutex s_fileFolderMutex;
std::string s_fileFolder;

// Describes the items to libsecret. Store, lookup and clear must all use this schema and both
// attribute names, or they would not find each other's items; the entry with a null name ends the
// attribute list.
const SecretSchema* schema()
{
    static const SecretSchema s_schema = {"org.gameclient.Password",
                                          SECRET_SCHEMA_NONE,
                                          {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                           {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                           {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                          0,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr};
    return &s_schema;
}

// Finds out whether a keyring really answers. A bus address alone does not prove that, so a Secret
// Service session is opened as well; an unset or empty address, a library that is not available or
// a failed session all mean no.
bool keyringRuns()
{
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus)
    {
        return false;
    }
    const SecretLibrary* libsecret = SecretLibrary::shared();
    if (!libsecret)
    {
        return false;
    }
    GError* error = nullptr;
    SecretService* service =
        libsecret->service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (error)
    {
        libsecret->error_free(error);
    }
    if (!service)
    {
        return false;
    }
    // Only the answer matters here, so the reference obtained by the call is given back.
    libsecret->object_unref(service);
    return true;
}

// Logs what failed and frees the error, so callers must not use it afterwards. A null error is
// logged as "failed".
void logFailure(const char* what, GError* error)
{
    const SecretLibrary* libsecret = SecretLibrary::shared();
    base::Log::write(std::string("host: credential store: ") + what + ": " +
                     (error ? error->message : "failed"));
    if (error)
    {
        libsecret->error_free(error);
    }
}
}

CredentialStore* CredentialStore::shared()
{
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    if (!s_shared)
    {
        // A forced file wins without the keyring being asked at all.
        if (!s_forcedFile.empty())
        {
            s_shared = new CredentialStore(kPrivateFile, s_forcedFile);
        }
        else
        {
            s_shared = new CredentialStore(keyringRuns() ? kSecretService : kPrivateFile,
                                           defaultFilePath());
        }
    }
    return s_shared;
}

// Deletes the store, so pointers from earlier shared() calls must no longer be used. The forced
// file and the folder remain set and apply to the next store.
void CredentialStore::purge()
{
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    delete s_shared;
    s_shared = nullptr;
}

// Only records the path; a store that already exists keeps its backend and file until purge().
void CredentialStore::usePrivateFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    s_forcedFile = path;
}

void CredentialStore::keepFileInFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(s_fileFolderMutex);
    s_fileFolder = folder;
}

std::string CredentialStore::defaultService()
{
    return Settings::hostSettings()->stringForKey(Settings::kCredentialService,
                                                  "org.gameclient.Persistent");
}

std::string CredentialStore::defaultFilePath()
{
    std::string configured = Settings::hostSettings()->stringForKey(Settings::kCredentialFile);
    if (!configured.empty())
    {
        return configured;
    }
    std::string folder;
    {
        // Copied under the lock, which is released before the file manager is called.
        std::lock_guard<std::mutex> lock(s_fileFolderMutex);
        folder = s_fileFolder;
    }
    if (folder.empty())
    {
        folder = NSFileManager::userDataDirectory();
    }
    return NSFileManager::joinPath(NSFileManager::joinPath(folder, "keyring"), "credentials.json");
}

CredentialStore::CredentialStore(Backend backend, std::string filePath)
    : m_backend(backend)
    , m_filePath(std::move(filePath))
{}

// Tries the keyring first when it is the backend and falls back to the file, so false means that
// the file could not be written either.
bool CredentialStore::setPassword(const std::string& service, const std::string& account,
                                  const std::string& password)
{
    if (m_backend == kSecretService)
    {
        // loaded: the keyring was found running through it
        const SecretLibrary* libsecret = SecretLibrary::shared();
        GError* error = nullptr;
        // The label is only a readable name for the item; lookups go by the service and account
        // attributes.
        std::string label = service + " (" + account + ")";
        gboolean stored = libsecret->password_store_sync(
            schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), nullptr, &error,
            "service", service.c_str(), "account", account.c_str(), nullptr);
        // Success depends on the keyring alone: the result of clearing the file copy is not passed
        // on.
        if (stored && !error)
        {
            // An older copy in the private file must not outlive the new one.
            fileSet(service, account, std::nullopt);
            return true;
        }
        logFailure("the keyring refused to store a password; keeping it in the private file",
                   error);
    }
    return fileSet(service, account, password);
}

// Asks the keyring first, then the file. Both a keyring error and a missing item lead to the file,
// because setPassword() may have had to keep the password there.
std::optional<std::string> CredentialStore::password(const std::string& service,
                                                     const std::string& account) const
{
    if (m_backend == kSecretService)
    {
        // loaded: the keyring was found running through it
        const SecretLibrary* libsecret = SecretLibrary::shared();
        GError* error = nullptr;
        gchar* found =
            libsecret->password_lookup_sync(schema(), nullptr, &error, "service", service.c_str(),
                                            "account", account.c_str(), nullptr);
        if (error)
        {
            logFailure("the keyring could not be read", error);
        }
        else if (found)
        {
            // Copied before the library's own buffer is released with its matching free function.
            std::string value = found;
            libsecret->password_free(found);
            return value;
        }
    }
    return fileGet(service, account);
}

// Clears both places, since either may hold the password. A keyring error does not stop the file
// from being cleared, but it makes the result false.
bool CredentialStore::removePassword(const std::string& service, const std::string& account)
{
    bool ok = true;
    if (m_backend == kSecretService)
    {
        // loaded: the keyring was found running through it
        const SecretLibrary* libsecret = SecretLibrary::shared();
        GError* error = nullptr;
        libsecret->password_clear_sync(schema(), nullptr, &error, "service", service.c_str(),
                                       "account", account.c_str(), nullptr);
        // Judged by the error and not by the return value, so an item that was not there does not
        // count as a failure.
        if (error)
        {
            logFailure("the keyring could not remove a password", error);
            ok = false;
        }
    }
    return fileSet(service, account, std::nullopt) && ok;
}

// Changes one entry by reading the whole file, editing it and writing it back, all under the lock
// so that two changes through this store cannot lose each other. nullopt removes the entry. The
// layout is an object of services, each an object of accounts: {"S": {"a": "x"}}.
bool CredentialStore::fileSet(const std::string& service, const std::string& account,
                              const std::optional<std::string>& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    NSFileManager* files = NSFileManager::defaultManager();
    Json::Value entries(Json::objectValue);
    std::string text;
    if (files->contentsAtPath(m_filePath, text))
    {
        Json::Value read;
        if (NSJSONSerialization::JSONObjectWithData(text, read) && read.isObject())
        {
            entries = read;
        }
        else
        {
            base::Log::write("host: credential store: " + m_filePath +
                             " is damaged; starting it afresh");
        }
    }
    else if (!password)
    {
        // Without a readable file there is nothing to remove, and none is created for it.
        return true;
    }
    // A service whose value is not an object cannot be indexed by account, so it is dropped first.
    if (entries.isMember(service) && !entries[service].isObject())
    {
        entries.removeMember(service);
    }
    if (password)
    {
        entries[service][account] = *password;
    }
    else
    {
        // Removing an absent entry counts as success and leaves the file unwritten.
        if (!entries.isMember(service) || !entries[service].isMember(account))
        {
            return true;
        }
        entries[service].removeMember(account);
        // The last account takes its service along: removing "a" from {"S": {"a": "x"}} leaves {}.
        if (entries[service].empty())
        {
            entries.removeMember(service);
        }
    }
    // A bare name or a file directly under the root has no folder to create.
    std::size_t slash = m_filePath.rfind('/');
    if (slash != std::string::npos && slash > 0)
    {
        std::string folder = m_filePath.substr(0, slash);
        // Only a folder created here gets mode 0700; an existing one keeps its permissions.
        if (!files->isDirectoryAtPath(folder))
        {
            files->createDirectoryAtPath(folder, true);
            ::chmod(folder.c_str(), 0700);
        }
    }
    std::string error;
    if (!files->writeFileAtomically(m_filePath, NSJSONSerialization::dataWithJSONObject(entries),
                                    0600, &error))
    {
        base::Log::write("host: credential store: cannot write " + m_filePath + ": " + error);
        return false;
    }
    return true;
}

// Looks up one entry under the same lock as fileSet(). An unreadable file, damaged JSON, a missing
// entry and a value that is not a string all give nullopt, without a log line.
std::optional<std::string> CredentialStore::fileGet(const std::string& service,
                                                    const std::string& account) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string text;
    if (!NSFileManager::defaultManager()->contentsAtPath(m_filePath, text))
    {
        return std::nullopt;
    }
    Json::Value entries;
    if (!NSJSONSerialization::JSONObjectWithData(text, entries) || !entries.isObject())
    {
        return std::nullopt;
    }
    // Indexing may add a null member for an unknown service, but only to this local copy; the file
    // is not changed.
    const Json::Value& accounts = entries[service];
    if (!accounts.isObject() || !accounts[account].isString())
    {
        return std::nullopt;
    }
    const Json::Value& value = accounts[account];
    if (!value.isString())
    {
        return std::nullopt;
    }
    return value.asString();
}

} // namespace host
