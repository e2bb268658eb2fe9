/*
 * Keeps text settings in a map and moves them to and from one JSON file. The key "password" takes
 * a separate path in every method: it goes to the credential store, and m_unstoredPassword holds
 * it when that store refuses. m_passwordStaysInFile tells the two refusals apart: a password that
 * came from the file is written back and tried again at each save, while one set during the run
 * stays in memory. loadPersistentData has to run before the first save, because a save replaces
 * the whole file.
 */
#include "services/Persistent.h"

#include <cstring>

#include "CCCommon.h"
#include "CCFileUtils.h"
#include "services/FileBytes.h"
#include "base/JSONReader.h"
#include "host/device/CredentialStore.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSJSONSerialization.h"

USING_NS_CC;

namespace QZRM {

namespace {

Persistent* s_pPersistent = NULL;

// A member as the store keeps it: texts as they are, null as the empty text, booleans as
// "true" and "false". False for what the file format never holds (numbers, arrays, objects).
bool memberText(const Json::Value& value, std::string* text)
{
    if (value.isString())
    {
        *text = value.asString();
    }
    else if (value.isNull())
    {
        text->clear();
    }
    else if (value.isBool())
    {
        *text = value.asBool() ? "true" : "false";
    }
    else
    {
        return false;
    }
    return true;
}

std::string credentialService()
{
    return host::CredentialStore::defaultService();
}

} // namespace

Persistent* sharedPersistent()
{
    if (!s_pPersistent)
    {
        s_pPersistent = new Persistent();
    }
    return s_pPersistent;
}

void Persistent::purge()
{
    // Ends every text pointer handed out. The next sharedPersistent call creates an empty store
    // that has to be loaded again.
    delete s_pPersistent;
    s_pPersistent = NULL;
}

Persistent::Persistent()
    : m_passwordStaysInFile(false)
{}

std::string Persistent::filePath()
{
    return CCFileUtils::sharedFileUtils()->getWriteablePath() + kFileName;
}

void Persistent::loadPersistentData()
{
    const std::string path = filePath();
    FileBytes file(path.c_str());
    if (!file.isRead())
    {
        CCLog("no found Persistent file");
        return;
    }
    Json::Value root;
    std::string error;
    if (!base::JSONReader::parse(file.text(), root, base::JSONReader::kWithComments, &error))
    {
        keepDamagedFile("it is not JSON (" + error + ")");
        return;
    }
    // An empty map is saved as null, so this is a normal file and not a damaged one.
    if (root.isNull())
    {
        return;
    }
    if (!root.isObject())
    {
        keepDamagedFile("it does not hold a JSON object");
        return;
    }
    bool passwordMoved = false;
    const std::vector<std::string> names = root.getMemberNames();
    for (size_t i = 0; i < names.size(); ++i)
    {
        std::string text;
        if (!memberText(root[names[i]], &text))
        {
            CCLog("Persistent: the member \"%s\" is not a text; skipped", names[i].c_str());
            continue;
        }
        // Kept out of m_entries, since persistendData writes everything in there to the file.
        if (names[i] == kPasswordKey)
        {
            takeOverFilePassword(text);
            passwordMoved = !m_passwordStaysInFile;
            continue;
        }
        m_entries[names[i]] = text;
    }
    // Done after the loop because the save rewrites the whole file from the map; saving earlier
    // would drop members not yet read. When the store refused the password, the file is left as it
    // is.
    if (passwordMoved)
    {
        // the password must not wait in the clear for the scripts' next save
        persistendData();
    }
}

void Persistent::takeOverFilePassword(const std::string& password)
{
    if (keepInCredentialStore(password))
    {
        m_unstoredPassword.reset();
        m_passwordStaysInFile = false;
        return;
    }
    // nothing is lost: the file keeps it until the credential store takes it
    m_unstoredPassword = password;
    m_passwordStaysInFile = true;
}

void Persistent::keepDamagedFile(const std::string& reason)
{
    const std::string path = filePath();
    std::string aside;
    std::string error;
    if (host::NSFileManager::defaultManager()->keepItemAsideAtPath(path, kDamagedSuffix, &aside,
                                                                   &error))
    {
        CCLog("Persistent file is damaged: %s; kept as %s", reason.c_str(), aside.c_str());
    }
    else
    {
        CCLog("Persistent file is damaged: %s; could not keep it aside (%s)", reason.c_str(),
              error.c_str());
    }
}

void Persistent::persistendData()
{
    // Tries again at each save to move a password that came from the file; success takes it out of
    // the text written below.
    if (m_passwordStaysInFile && m_unstoredPassword && keepInCredentialStore(*m_unstoredPassword))
    {
        m_unstoredPassword.reset();
        m_passwordStaysInFile = false;
    }
    // Turns into an object at the first member assigned and stays null when there is none.
    Json::Value root(Json::nullValue);
    for (std::map<std::string, std::string>::const_iterator it = m_entries.begin();
         it != m_entries.end(); ++it)
    {
        root[it->first] = it->second;
    }
    // The new file replaces the old one entirely, so leaving this out would lose the only saved
    // copy.
    if (m_passwordStaysInFile && m_unstoredPassword)
    {
        root[kPasswordKey] = *m_unstoredPassword;
    }
    const std::string text = host::NSJSONSerialization::dataWithJSONObject(root) + "\n";
    std::string error;
    if (!host::NSFileManager::defaultManager()->writeFileAtomically(filePath(), text, 0644, &error))
    {
        CCLog("Persistent file could not be written: %s", error.c_str());
    }
}

void Persistent::writeExtraData(const char* key, const char* value)
{
    if (!key || !value)
    {
        return;
    }
    if (std::strcmp(key, kPasswordKey) == 0)
    {
        setPassword(value);
        return;
    }
    // Creates a missing entry, so writing an empty text under a new key makes getExtraData return
    // "" instead of null.
    std::string& entry = m_entries[key];
    // an unchanged entry keeps its text, so pointers handed out for it stay valid
    if (entry != value)
    {
        entry = value;
    }
}

const char* Persistent::getExtraData(const char* key)
{
    if (!key)
    {
        return NULL;
    }
    if (std::strcmp(key, kPasswordKey) == 0)
    {
        return password();
    }
    // Looked up with find because operator[] would add an empty entry for an unknown key, and the
    // next save would write it.
    std::map<std::string, std::string>::const_iterator found = m_entries.find(key);
    return found == m_entries.end() ? NULL : found->second.c_str();
}

bool Persistent::isSoundOn()
{
    const char* sound = getExtraData(kSoundTypeKey);
    return !sound || std::strcmp(sound, kSoundOffValue) != 0;
}

const char* Persistent::password()
{
    // A refused password comes first, as the credential store may still hold an older one.
    std::optional<std::string> stored = m_unstoredPassword;
    if (!stored)
    {
        stored = host::CredentialStore::shared()->password(credentialService(), filePath());
    }
    if (!stored)
    {
        return NULL;
    }
    // Assigned only on a change, so pointers from earlier calls stay valid while the password is
    // the same.
    if (m_password != *stored)
    {
        m_password = *stored;
    }
    return m_password.c_str();
}

void Persistent::setPassword(const std::string& password)
{
    // a new password replaces whatever an older file held
    m_passwordStaysInFile = false;
    if (keepInCredentialStore(password))
    {
        m_unstoredPassword.reset();
        return;
    }
    CCLog("Persistent: the credential store refused the password; it is kept for this run only");
    // With m_passwordStaysInFile false, persistendData neither writes this password nor tries to
    // store it again.
    m_unstoredPassword = password;
}

bool Persistent::keepInCredentialStore(const std::string& password)
{
    return host::CredentialStore::shared()->setPassword(credentialService(), filePath(), password);
}

} // namespace QZRM
