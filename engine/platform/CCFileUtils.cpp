/*
 * Turns resource names into paths on disk, reads whole files and zip entries into buffers, and
 * keeps the writable folder. The readers pass names through fullPathFromRelativePath, which
 * searches the folders given to setResourceDirectory and setResourceRootPath, so set both before
 * loading anything that relies on them. Resolved paths are interned in a process-wide set with its
 * own mutex; the singleton and its folder settings have no lock. Property lists go to
 * CCPlistReader, which comes back to getFileData for the bytes.
 */
#include "CCFileUtils.h"
#include <errno.h>
#include <mutex>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unordered_set>
#include "CCCommon.h"
#include "CCPlistReader.h"
#include "ZipUtils.h"

NS_CC_BEGIN

static CCFileUtils* s_pFileUtils = NULL;

// Resolved paths live for the whole process, so callers may hold the C strings we return;
// the set only grows with the number of distinct paths asked for.
static std::mutex s_internMutex;
static std::unordered_set<std::string>* s_pInternedPaths = NULL;

// Adds a slash only when the folder lacks one, and an empty side yields the other side alone, so
// an empty root never turns a relative name into an absolute one.
static std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
    {
        return name;
    }
    if (name.empty())
    {
        return folder;
    }
    if (folder[folder.size() - 1] == '/')
    {
        return folder + name;
    }
    return folder + "/" + name;
}

// Creates each prefix of the path in turn, because mkdir makes one level at a time. For "/a/b" the
// empty part before the first slash is skipped, then "/a" and "/a/b" are made.
static bool makeFolders(const std::string& path)
{
    std::string partial;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t slash = path.find('/', start);
        std::string part = path.substr(0, slash == std::string::npos ? path.size() : slash);
        if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
        {
            return false;
        }
        if (slash == std::string::npos)
        {
            break;
        }
        start = slash + 1;
    }
    // mkdir also gives EEXIST when a plain file has the name, so the final path must still be
    // checked to be a folder.
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The user's data folder for the program, as desktop programs keep theirs.
static std::string defaultWriteablePath()
{
    const char* dataHome = getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME or HOME counts; a relative or empty value falls through to
    // the next choice.
    if (dataHome && dataHome[0] == '/')
    {
        return joinPath(dataHome, "gameclient");
    }
    const char* home = getenv("HOME");
    if (home && home[0] == '/')
    {
        return joinPath(joinPath(home, ".local/share"), "gameclient");
    }
    return "/tmp/gameclient";
}

CCFileUtils::CCFileUtils()
    : m_bPopupNotify(true)
{}

CCFileUtils* CCFileUtils::sharedFileUtils()
{
    if (!s_pFileUtils)
    {
        s_pFileUtils = new CCFileUtils();
    }
    return s_pFileUtils;
}

// Drops the singleton together with its folder settings, so the next sharedFileUtils starts with
// empty ones. Interned paths are kept outside the object and survive.
void CCFileUtils::purgeFileUtils()
{
    delete s_pFileUtils;
    s_pFileUtils = NULL;
}

void CCFileUtils::purgeCachedEntries()
{
    // Resolution looks at the disk every time; nothing is cached that could go stale.
}

const char* CCFileUtils::internPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(s_internMutex);
    if (!s_pInternedPaths)
    {
        s_pInternedPaths = new std::unordered_set<std::string>();
    }
    // A path seen before gives back its existing element. Elements of an unordered_set do not move
    // when it rehashes, so earlier pointers stay good as paths are added.
    return s_pInternedPaths->insert(path).first->c_str();
}

bool CCFileUtils::existsAtPath(const std::string& path)
{
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

bool CCFileUtils::isAbsolutePath(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

// With root "/app/" and directory "hd/", "img/a.png" is tried as "/app/hd/img/a.png", then
// "/app/img/a.png", and otherwise returned as "img/a.png". A result is therefore no proof that the
// file exists.
const char* CCFileUtils::fullPathFromRelativePath(const char* pszRelativePath)
{
    if (!pszRelativePath)
    {
        return internPath("");
    }
    std::string path(pszRelativePath);
    if (path.empty() || isAbsolutePath(path))
    {
        return internPath(path);
    }

    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);

    if (!m_strResourceDirectory.empty())
    {
        std::string inResourceDirectory =
            joinPath(m_strResourceRoot, joinPath(m_strResourceDirectory, folder + file));
        if (existsAtPath(inResourceDirectory))
        {
            return internPath(inResourceDirectory);
        }
    }
    std::string inRoot = joinPath(m_strResourceRoot, folder + file);
    // With no root set, inRoot equals the path as given, so falling through returns the same
    // string.
    if (!m_strResourceRoot.empty() && existsAtPath(inRoot))
    {
        return internPath(inRoot);
    }
    return internPath(path);
}

const char* CCFileUtils::fullPathFromRelativeFile(const char* pszFilename,
                                                  const char* pszRelativeFile)
{
    std::string relativeFile(pszRelativeFile ? pszRelativeFile : "");
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which leaves an empty folder.
    // "maps/a.plist" with "b.png" gives "maps/b.png"; the disk is not consulted.
    std::string result = relativeFile.substr(0, relativeFile.rfind('/') + 1);
    result += pszFilename ? pszFilename : "";
    return internPath(result);
}

void CCFileUtils::setResourceDirectory(const char* pszDirectoryName)
{
    m_strResourceDirectory = pszDirectoryName ? pszDirectoryName : "";
    if (!m_strResourceDirectory.empty() &&
        m_strResourceDirectory[m_strResourceDirectory.size() - 1] != '/')
    {
        m_strResourceDirectory += '/';
    }
}

const char* CCFileUtils::getResourceDirectory()
{
    // This points into the member, not the interned set, so it is good only until the directory is
    // set again or the singleton is purged.
    return m_strResourceDirectory.c_str();
}

void CCFileUtils::setResourceRootPath(const std::string& rootPath)
{
    m_strResourceRoot = rootPath;
    // An empty root stays empty; adding the slash would make it the root of the file system.
    if (!m_strResourceRoot.empty() && m_strResourceRoot[m_strResourceRoot.size() - 1] != '/')
    {
        m_strResourceRoot += '/';
    }
}

std::string CCFileUtils::getWriteablePath()
{
    // setWriteablePath always leaves at least a slash, so the default is worked out at most once.
    if (m_strWriteablePath.empty())
    {
        setWriteablePath(defaultWriteablePath());
    }
    return m_strWriteablePath;
}

void CCFileUtils::setWriteablePath(const std::string& path)
{
    m_strWriteablePath = path;
    if (m_strWriteablePath.empty() || m_strWriteablePath[m_strWriteablePath.size() - 1] != '/')
    {
        m_strWriteablePath += '/';
    }
    // A folder that cannot be created is only logged; the path is kept, and later writes there
    // fail on their own.
    if (!makeFolders(path))
    {
        CCLog("CCFileUtils: cannot create the writable folder %s", path.c_str());
    }
}

void CCFileUtils::setPopupNotify(bool bNotify)
{
    m_bPopupNotify = bNotify;
}

bool CCFileUtils::isPopupNotify()
{
    return m_bPopupNotify;
}

static unsigned char* readWholeFile(const char* pszPath, const char* pszMode, unsigned long* pSize)
{
    struct stat info;
    // fopen can open a folder for reading on Linux, so anything but a regular file is refused
    // first.
    if (stat(pszPath, &info) != 0 || !S_ISREG(info.st_mode))
    {
        return NULL;
    }
    FILE* fp = fopen(pszPath, pszMode ? pszMode : "rb");
    if (!fp)
    {
        return NULL;
    }
    unsigned char* pBuffer = NULL;
    if (fseek(fp, 0, SEEK_END) == 0)
    {
        long size = ftell(fp);
        if (size >= 0 && fseek(fp, 0, SEEK_SET) == 0)
        {
            // An empty file still gets a one-byte buffer, so NULL means failure and never an empty
            // file.
            pBuffer = new unsigned char[size > 0 ? size : 1];
            size_t got = size > 0 ? fread(pBuffer, 1, (size_t)size, fp) : 0;
            // A short read discards everything; *pSize is written only on full success, so it
            // keeps the caller's 0 otherwise.
            if (got != (size_t)size)
            {
                delete[] pBuffer;
                pBuffer = NULL;
            }
            else
            {
                *pSize = (unsigned long)size;
            }
        }
    }
    fclose(fp);
    return pBuffer;
}

unsigned char* CCFileUtils::getFileData(const char* pszFileName, const char* pszMode,
                                        unsigned long* pSize)
{
    unsigned long ignored = 0;
    if (!pSize)
    {
        pSize = &ignored;
    }
    *pSize = 0;
    unsigned char* pBuffer = NULL;
    if (pszFileName && pszFileName[0])
    {
        pBuffer = readWholeFile(fullPathFromRelativePath(pszFileName), pszMode, pSize);
    }
    // A missing name and an unreadable file both end here; the notification can be turned off by
    // setPopupNotify.
    if (!pBuffer && m_bPopupNotify)
    {
        std::string msg = "Get data from file(";
        msg.append(pszFileName ? pszFileName : "").append(") failed!");
        CCLog("%s", msg.c_str());
        CCMessageBox(msg.c_str(), "Notification");
    }
    return pBuffer;
}

unsigned char* CCFileUtils::getFileDataFromZip(const char* pszZipFilePath, const char* pszFileName,
                                               unsigned long* pSize)
{
    unsigned long ignored = 0;
    if (!pSize)
    {
        pSize = &ignored;
    }
    *pSize = 0;
    if (!pszZipFilePath || !pszFileName)
    {
        return NULL;
    }
    // The archive is opened for this one call and closed by the destructor on return. A failure
    // here raises no notification, unlike getFileData.
    ZipFile zip(fullPathFromRelativePath(pszZipFilePath));
    return zip.getFileData(pszFileName, pSize);
}

CCDictionary* CCFileUtils::createCCDictionaryWithContentsOfFile(const std::string& filename)
{
    CCDictionary* pDict = ccFileUtils_dictionaryWithContentsOfFileThreadSafe(filename.c_str());
    if (pDict)
    {
        // The reader hands over one reference; autorelease passes it to the pool, so callers must
        // retain the dictionary to keep it.
        pDict->autorelease();
    }
    return pDict;
}

CCArray* CCFileUtils::createCCArrayWithContentsOfFile(const std::string& filename)
{
    CCArray* pArray = ccFileUtils_arrayWithContentsOfFileThreadSafe(filename.c_str());
    if (pArray)
    {
        pArray->autorelease();
    }
    return pArray;
}

CCDictionary* ccFileUtils_dictionaryWithContentsOfFileThreadSafe(const char* pFileName)
{
    return CCPlistReader::readDictionary(pFileName);
}

CCArray* ccFileUtils_arrayWithContentsOfFileThreadSafe(const char* pFileName)
{
    return CCPlistReader::readArray(pFileName);
}

NS_CC_END
