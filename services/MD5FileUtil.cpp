/*
 * Builds digests out of digests: a file's bytes or a folder's entries are reduced to hexadecimal
 * text, and getClientScriptMD5 hashes that text again with the script's own. An empty string means
 * no digest and is passed up unhashed.
 */
#include "services/MD5FileUtil.h"

#include <vector>

#include "CCFileUtils.h"
#include "services/FileBytes.h"
#include "services/MD5Context.h"

USING_NS_CC;

namespace QZRM {

std::string MD5FileUtil::getClientScriptMD5(const char* text, int type, const char* path)
{
    std::string inner = getPathMD5(type, path);
    if (inner.empty())
    {
        return std::string();
    }
    // A null text counts as empty, so the result is still a digest of the digest and never the
    // path's digest itself.
    return MD5Context::hexDigest(inner + (text ? text : ""));
}

std::string MD5FileUtil::getPathMD5(int type, const char* path)
{
    if (!path)
    {
        return std::string();
    }
    switch (type)
    {
    case kPathFile:
        return fileMD5(CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(path));
    case kPathFolder:
        return folderMD5(path);
    default:
        return std::string();
    }
}

std::string MD5FileUtil::fileMD5(const char* path)
{
    FileBytes file(path);
    if (!file.isRead())
    {
        return std::string();
    }
    MD5Context context;
    context.update(file.data(), file.size());
    return context.hexFinal();
}

std::string MD5FileUtil::folderMD5(const char* path)
{
    std::vector<std::string> entries;
    CCFileUtils::sharedFileUtils()->getSubpathsAtPath(path, &entries);
    if (entries.empty())
    {
        return std::string();
    }
    // one entry in memory at a time: each file is read, digested and freed before the next
    std::string digests;
    // Two digits per byte make 32 characters an entry, 320 for ten entries.
    digests.reserve(entries.size() * 2 * MD5Context::kDigestLength);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        FileBytes entry(entries[i].c_str());
        MD5Context context;
        context.update(entry.data(), entry.size());
        digests += context.hexFinal();
    }
    // Names are not hashed: a rename that keeps the order leaves the digest unchanged.
    return MD5Context::hexDigest(digests);
}

} // namespace QZRM
