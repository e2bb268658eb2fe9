#ifndef __CC_FILEUTILS_PLATFORM_H__
#define __CC_FILEUTILS_PLATFORM_H__

#include <string>
#include "CCPlatformMacros.h"

NS_CC_BEGIN

class CCDictionary;
class CCArray;

/** The engine's file layer. Resource paths are relative to the resource root (the application
 *  package); fullPathFromRelativePath turns them into paths that exist, and the readers take
 *  either kind. The returned C strings are owned by the file layer and stay valid for the
 *  life of the process. */
class CC_DLL CCFileUtils
{
public:
    static CCFileUtils* sharedFileUtils();
    static void purgeFileUtils();

    /** Forgets the paths resolved so far (after files were added or removed). */
    void purgeCachedEntries();

    /** The whole file, in a buffer the caller frees with delete[]; NULL (and *pSize 0) when it
     *  cannot be read. A relative name is resolved first. pszMode is the fopen mode ("rb"). */
    unsigned char* getFileData(const char* pszFileName, const char* pszMode, unsigned long* pSize);

    /** One entry of a zip archive, in a buffer the caller frees with delete[]; NULL (and
     *  *pSize 0) when the archive or the entry cannot be read. */
    unsigned char* getFileDataFromZip(const char* pszZipFilePath, const char* pszFileName,
                                      unsigned long* pSize);

    /** Where a resource is: an absolute path comes back as it is; a relative one is looked for in
     *  the resource root under the resource directory, then in the resource root itself; a path
     *  found nowhere comes back unchanged. */
    const char* fullPathFromRelativePath(const char* pszRelativePath);

    /** The file pszFilename in the folder of pszRelativeFile (e.g. a plist's texture). */
    const char* fullPathFromRelativeFile(const char* pszFilename, const char* pszRelativeFile);

    /** A sub-folder of the resource root that is searched first (e.g. "hd"). */
    void setResourceDirectory(const char* pszDirectoryName);
    const char* getResourceDirectory();

    /** The application package that relative paths are resolved in. Default: the working folder. */
    void setResourceRootPath(const std::string& rootPath);
    const std::string& getResourceRootPath() const { return m_strResourceRoot; }

    /** The writable folder (the application's Documents), with a trailing '/'. */
    std::string getWriteablePath();
    /** Sets the writable folder (the program's --documents); it is created when missing. */
    void setWriteablePath(const std::string& path);

    /** Whether a failed getFileData raises the engine's notification (CCMessageBox). */
    void setPopupNotify(bool bNotify);
    bool isPopupNotify();

    /** Reads an XML property list whose root is a dict / an array; NULL when the file cannot
     *  be read or parsed. The result is autoreleased. Strings, numbers, booleans ("1"/"0"),
     *  dates and data all become CCString; nested dicts and arrays become CCDictionary and CCArray. */
    CCDictionary* createCCDictionaryWithContentsOfFile(const std::string& filename);
    CCArray* createCCArrayWithContentsOfFile(const std::string& filename);

    /** Whether a file or folder exists at an absolute path. */
    static bool existsAtPath(const std::string& path);
    static bool isAbsolutePath(const std::string& path);

protected:
    CCFileUtils();
    const char* internPath(const std::string& path);

    std::string m_strResourceRoot;
    std::string m_strResourceDirectory;
    std::string m_strWriteablePath;
    bool m_bPopupNotify;
};

/** The same readers as free functions; they retain nothing and may run on any thread.
 *  The result holds one reference that the caller releases. */
CCDictionary* ccFileUtils_dictionaryWithContentsOfFileThreadSafe(const char* pFileName);
CCArray* ccFileUtils_arrayWithContentsOfFileThreadSafe(const char* pFileName);

NS_CC_END

#endif
