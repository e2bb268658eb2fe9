#ifndef SERVICES_MD5FILEUTIL_H
#define SERVICES_MD5FILEUTIL_H

#include <string>

namespace QZRM {

// Digests of the resources the client runs, for the scripts to report: one file, or a whole
// folder, combined with a text the script supplies. Paths resolve through the file layer, so a
// downloaded copy is digested in place of the packaged one. Every digest is MD5 written as 32
// lower-case hexadecimal digits; a path that cannot be read gives the empty text.
class MD5FileUtil
{
public:
    enum PathType {
        kPathFolder = 1,
        kPathFile = 2,
    };

    // The digest of the path's digest followed directly by the text; empty when the path has
    // no digest.
    static std::string getClientScriptMD5(const char* text, int type, const char* path);

    // A file: the digest of its bytes. A folder: the digest of the 32-digit digests of every
    // entry below it at any depth, in name order (a folder or unreadable entry counts as empty
    // input), so one folder gives one digest on every machine; empty for an empty or missing
    // folder. Any other type gives the empty text.
    static std::string getPathMD5(int type, const char* path);

private:
    static std::string fileMD5(const char* path);
    static std::string folderMD5(const char* path);
};

} // namespace QZRM

#endif
