#ifndef HOST_DEVICE_CREDENTIALSTORE_H
#define HOST_DEVICE_CREDENTIALSTORE_H

#include <mutex>
#include <optional>
#include <string>

namespace host {

// The platform's secure storage of passwords (the saved account's password), by service and
// account. Where a Secret Service keyring runs on the session bus the passwords live there;
// otherwise in a file readable by the user alone (mode 0600 in a 0700 folder) under the
// user's data directory, away from the package and the documents folder, whose contents
// downloads may replace. A run given a documents folder of its own keeps that file inside it
// instead (the folder then stands for the application's data), so it leaves nothing behind in
// the user's home. Passwords are never written to the log.
class CredentialStore
{
public:
    enum Backend {
        kSecretService,
        kPrivateFile
    };

    static CredentialStore* shared();
    // Drops the shared store; the next shared() chooses its backend again.
    static void purge();
    // Makes the next shared store use the private file at `path` ("" restores the normal choice).
    static void usePrivateFile(const std::string& path);

    // The service name of the host's own entries: the host setting "credentials.service",
    // else "org.gameclient.Persistent".
    static std::string defaultService();
    // Makes the file of the next shared store <folder>/keyring/credentials.json ("" restores
    // the user data directory).
    static void keepFileInFolder(const std::string& folder);
    // The file used without a keyring: the host setting "credentials.file", else
    // <folder>/keyring/credentials.json, the folder given to keepFileInFolder or the user data
    // directory.
    static std::string defaultFilePath();

    bool setPassword(const std::string& service, const std::string& account,
                     const std::string& password);
    std::optional<std::string> password(const std::string& service,
                                        const std::string& account) const;
    bool removePassword(const std::string& service, const std::string& account);

    Backend backend() const { return m_backend; }
    const std::string& filePath() const { return m_filePath; }

private:
    CredentialStore(Backend backend, std::string filePath);

    bool fileSet(const std::string& service, const std::string& account,
                 const std::optional<std::string>& password);
    std::optional<std::string> fileGet(const std::string& service,
                                       const std::string& account) const;

    mutable std::mutex m_mutex;
    Backend m_backend;
    std::string m_filePath;
};

} // namespace host

#endif
