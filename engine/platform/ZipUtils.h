#ifndef __SUPPORT_ZIPUTILS_H__
#define __SUPPORT_ZIPUTILS_H__

#include <string>
#include "CCPlatformMacros.h"

namespace cocos2d {
/** The header of a .ccz file: "CCZ!", then big-endian fields. */
struct CCZHeader
{
    unsigned char sig[4];            // "CCZ!"
    unsigned short compression_type; // see the enum below
    unsigned short version;          // 2 is the current one
    unsigned int reserved;
    unsigned int len; // size of the content once inflated
};

enum {
    CCZ_COMPRESSION_ZLIB,  // zlib
    CCZ_COMPRESSION_BZIP2, // not supported
    CCZ_COMPRESSION_GZIP,  // not supported
    CCZ_COMPRESSION_NONE,  // not supported
};

/** Inflating zlib and gzip data. Every function returns the inflated length and stores a
     *  buffer the caller frees with free() in *out; on any failure (corrupt, truncated or empty
     *  input, no memory) it returns a negative value and sets *out to NULL. */
class CC_DLL ZipUtils
{
public:
    /** zlib or gzip data (the header tells which), inflated whole. */
    static int ccInflateMemory(unsigned char* in, unsigned int inLength, unsigned char** out);

    /** The same with a guess of the inflated size, so the buffer grows less often. */
    static int ccInflateMemoryWithHint(unsigned char* in, unsigned int inLength,
                                       unsigned char** out, unsigned int outLengthHint);

    /** A gzip file. */
    static int ccInflateGZipFile(const char* filename, unsigned char** out);

    /** A .ccz file. */
    static int ccInflateCCZFile(const char* filename, unsigned char** out);

    /** The largest inflated size accepted (guards against a "zip bomb" eating all memory). */
    static const unsigned int kMaxInflatedSize = 256u * 1024u * 1024u;

private:
    static int ccInflateMemoryWithHint(unsigned char* in, unsigned int inLength,
                                       unsigned char** out, unsigned int* outLength,
                                       unsigned int outLengthHint);
};

class ZipFilePrivate;

/** A zip archive opened for reading, with its table of entries read once. */
class CC_DLL ZipFile
{
public:
    /** Opens the archive; with a filter, only entries whose names start with it are listed. */
    ZipFile(const std::string& zipFile, const std::string& filter = std::string());
    virtual ~ZipFile();

    /** Lists the entries again under another filter; false when the archive is not open. */
    bool setFilter(const std::string& filter);

    bool fileExists(const std::string& fileName) const;

    /** One entry, in a buffer the caller frees with delete[]; NULL (and *pSize 0) when the
         *  entry is missing or cannot be inflated whole. */
    unsigned char* getFileData(const std::string& fileName, unsigned long* pSize);

    bool isOpen() const;

private:
    ZipFilePrivate* m_data;
};
} // end of namespace cocos2d

#endif
