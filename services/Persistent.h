#ifndef SERVICES_PERSISTENT_H
#define SERVICES_PERSISTENT_H

#include <map>
#include <optional>
#include <string>

#include "config/Constants.h"

namespace QZRM {

// The game's small settings store: text keys to text values that the scripts fill and read,
// saved whole as one JSON object in the file "PERSISTENT" of the writable folder. Native code
// reads the sound switch and the saved account from it. Nothing is read until
// loadPersistentData and nothing is saved until persistendData.
//
// The saved account's password is never kept in the map nor written to the file: it lives in
// the host's credential store, under the store's own service name and the store file's path
// as account, so each writable folder keeps its own. A "password" member of an older file is
// moved there when the file is loaded, and the file is saved at once without it.
//
// A save replaces the file atomically, so a crash or a full disk mid-write leaves the old
// file. A file that is not a JSON object is logged and kept aside as "PERSISTENT.damaged"
// (never overwritten by the next save). Main thread only.
class Persistent
{
public:
    // The shell's name of it, which nothing unpacked or downloaded may replace.
    static constexpr const char* kFileName = Constants::kPersistentFile;
    // "2" means sound off; any other value, or none, sound on.
    static constexpr const char* kSoundTypeKey = "soundType";
    static constexpr const char* kSoundOffValue = "2";
    static constexpr const char* kUsernameKey = "username";
    static constexpr const char* kPasswordKey = "password";
    static constexpr const char* kDamagedSuffix = ".damaged";

    // Deletes the store and clears the slot; called by the root scene's destructor.
    static void purge();

    // Reads the file into the map: its members replace entries of the same name, entries the
    // file does not name stay. A missing file is logged and changes nothing. Members that are
    // texts are taken as they are, null as the empty text, true and false as "true" and
    // "false"; numbers, arrays and objects are skipped.
    void loadPersistentData();
    // Writes the whole map to the file (an empty map as the JSON value null), compact, in key
    // order, with one line break at the end. A failed write is logged; the old file stays.
    void persistendData();
    // Sets an entry in memory; nothing happens when either text is null. The password goes to
    // the credential store at once.
    void writeExtraData(const char* key, const char* value);
    // The entry's text, owned by the store and valid until that entry changes or the store is
    // purged; null for a null key or a key without entry.
    const char* getExtraData(const char* key);

    // The sound switch: on unless "soundType" reads "2".
    bool isSoundOn();

    // The store file: the engine's writable folder and "PERSISTENT".
    static std::string filePath();

private:
    friend Persistent* sharedPersistent();
    Persistent();

    const char* password();
    void setPassword(const std::string& password);
    bool keepInCredentialStore(const std::string& password);
    void takeOverFilePassword(const std::string& password);
    void keepDamagedFile(const std::string& reason);

    std::map<std::string, std::string> m_entries;
    // The text getExtraData hands out for the password.
    std::string m_password;
    // A password the credential store refused: kept in memory for this run.
    std::optional<std::string> m_unstoredPassword;
    // An older file's password that could not be moved yet: it stays in the file until it is.
    bool m_passwordStaysInFile;
};

// The store, created empty on first use.
Persistent* sharedPersistent();

} // namespace QZRM

#endif
