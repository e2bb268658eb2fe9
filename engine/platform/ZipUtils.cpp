/*
 * Unpacks zlib, gzip and CCZ data and reads entries of zip archives. The inflate functions hand
 * out malloc buffers, to be freed with free(), while ZipFile::getFileData hands out new[] buffers,
 * to be freed with delete[]. Each route limits its output to kMaxInflatedSize. ZipFile lists the
 * archive once per setFilter and then jumps straight to an entry by its stored position.
 */
#include "ZipUtils.h"
#include <limits.h>
#include <map>
#include <vector>
#include <string>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <zlib.h>
#include <unzip.h>
#include "CCCommon.h"
#include "base/Inflater.h"

namespace cocos2d {

static const unsigned int kDefaultInflateBufferSize = 256 * 1024;

// zlib's own codes, as the engine has always reported them
static int zlibStatusOf(base::Inflater::Result result)
{
    // Output over the limit is reported as Z_MEM_ERROR, so callers see it as running out of
    // memory.
    switch (result)
    {
    case base::Inflater::Result::Ok:
        return Z_OK;
    case base::Inflater::Result::TooLarge:
    case base::Inflater::Result::OutOfMemory:
        return Z_MEM_ERROR;
    case base::Inflater::Result::VersionMismatch:
        return Z_VERSION_ERROR;
    default:
        return Z_DATA_ERROR;
    }
}

int ZipUtils::ccInflateMemoryWithHint(unsigned char* in, unsigned int inLength, unsigned char** out,
                                      unsigned int* outLength, unsigned int outLengthHint)
{
    *out = NULL;
    *outLength = 0;
    std::vector<unsigned char> inflated;
    // The hint is only a starting size, and 0 selects the default; the limit is kMaxInflatedSize
    // whatever the hint.
    int err = zlibStatusOf(
        base::Inflater::inflate(in, inLength, kMaxInflatedSize, inflated,
                                outLengthHint > 0 ? outLengthHint : kDefaultInflateBufferSize));
    if (err != Z_OK)
    {
        return err;
    }
    // the caller frees with free(); an empty result still gets a buffer of its own
    unsigned char* buffer = (unsigned char*)malloc(inflated.empty() ? 1 : inflated.size());
    if (!buffer)
    {
        return Z_MEM_ERROR;
    }
    if (!inflated.empty())
    {
        memcpy(buffer, inflated.data(), inflated.size());
    }
    *outLength = (unsigned int)inflated.size();
    *out = buffer;
    return Z_OK;
}

// Returns the length, or -1 with *out set to NULL after logging the cause. Valid data that
// inflates to nothing returns 0 with a buffer that must still be freed.
int ZipUtils::ccInflateMemoryWithHint(unsigned char* in, unsigned int inLength, unsigned char** out,
                                      unsigned int outLengthHint)
{
    unsigned int outLength = 0;
    int err = ccInflateMemoryWithHint(in, inLength, out, &outLength, outLengthHint);
    if (err != Z_OK || *out == NULL)
    {
        if (err == Z_MEM_ERROR)
        {
            CCLog("cocos2d: ZipUtils: Out of memory while decompressing map data!");
        }
        else if (err == Z_VERSION_ERROR)
        {
            CCLog("cocos2d: ZipUtils: Incompatible zlib version!");
        }
        else
        {
            CCLog("cocos2d: ZipUtils: Incorrect zlib compressed data!");
        }
        *out = NULL;
        return -1;
    }
    return (int)outLength;
}

int ZipUtils::ccInflateMemory(unsigned char* in, unsigned int inLength, unsigned char** out)
{
    // 256k as a first guess; the buffer doubles as needed
    return ccInflateMemoryWithHint(in, inLength, out, kDefaultInflateBufferSize);
}

int ZipUtils::ccInflateGZipFile(const char* path, unsigned char** out)
{
    *out = NULL;
    if (!path)
    {
        return -1;
    }
    // zlib passes a file without a gzip header through unchanged, so a plain file is read as it
    // is.
    gzFile inFile = gzopen(path, "rb");
    if (inFile == NULL)
    {
        CCLog("cocos2d: ZipUtils: error open gzip file: %s", path);
        return -1;
    }

    unsigned int bufferSize = 512 * 1024;
    unsigned int offset = 0;
    unsigned char* buffer = (unsigned char*)malloc(bufferSize);
    bool failed = buffer == NULL;
    while (!failed)
    {
        int len = gzread(inFile, buffer + offset, bufferSize - offset);
        if (len < 0)
        {
            failed = true;
            break;
        }
        if (len == 0)
        {
            break;
        }
        offset += (unsigned int)len;
        // Growing as soon as the buffer is full keeps the next request above zero bytes; a
        // zero-byte request would return 0 and look like the end of the file.
        if (offset == bufferSize)
        {
            // A full buffer at the limit fails without looking further, so the output must be
            // smaller than kMaxInflatedSize.
            if (bufferSize >= kMaxInflatedSize)
            {
                failed = true;
                break;
            }
            // Comparing with half the limit first keeps the doubling from passing the limit or
            // overflowing.
            unsigned int grown =
                bufferSize > kMaxInflatedSize / 2 ? kMaxInflatedSize : bufferSize * 2;
            // The result goes into a second pointer because a failed realloc leaves the old block
            // allocated, to be freed below.
            unsigned char* bigger = (unsigned char*)realloc(buffer, grown);
            if (!bigger)
            {
                failed = true;
                break;
            }
            buffer = bigger;
            bufferSize = grown;
        }
    }
    // a truncated or corrupt file shows up here (Z_BUF_ERROR / Z_DATA_ERROR), not as a short read
    int gzErr = Z_OK;
    // This has to come before gzclose, which frees the state the error is read from.
    gzerror(inFile, &gzErr);
    if (gzErr != Z_OK && gzErr != Z_STREAM_END)
    {
        failed = true;
    }
    if (gzclose(inFile) != Z_OK)
    {
        failed = true;
    }
    // An empty result counts as an error here, unlike in ccInflateMemory. free also accepts the
    // NULL left by a failed first malloc.
    if (failed || offset == 0)
    {
        CCLog("cocos2d: ZipUtils: error in gzip file: %s", path);
        free(buffer);
        return -1;
    }
    *out = buffer;
    return (int)offset;
}

// Builds the value byte by byte, so it does not depend on the machine's byte order: 00 01 00 00
// gives 65536. The casts keep the top byte from being shifted into a sign bit.
static unsigned int readBigEndian32(const unsigned char* p)
{
    return ((unsigned int)p[0] << 24) | ((unsigned int)p[1] << 16) | ((unsigned int)p[2] << 8) |
           (unsigned int)p[3];
}

static unsigned short readBigEndian16(const unsigned char* p)
{
    return (unsigned short)(((unsigned int)p[0] << 8) | (unsigned int)p[1]);
}

int ZipUtils::ccInflateCCZFile(const char* path, unsigned char** out)
{
    *out = NULL;
    if (!path)
    {
        return -1;
    }
    FILE* fp = fopen(path, "rb");
    if (!fp)
    {
        CCLog("cocos2d: Error loading CCZ compressed file");
        return -1;
    }
    std::string data;
    char chunk[64 * 1024];
    size_t got;
    while ((got = fread(chunk, 1, sizeof(chunk), fp)) > 0)
    {
        data.append(chunk, got);
    }
    fclose(fp);

    // sig[4], compression_type, version (big-endian 16), reserved, len (big-endian 32)
    const size_t headerSize = 16;
    const unsigned char* bytes = (const unsigned char*)data.data();
    // The size test must come first, since the fixed offsets read below (4, 6 and 12) all lie
    // within these 16 bytes.
    if (data.size() < headerSize || memcmp(bytes, "CCZ!", 4) != 0)
    {
        CCLog("cocos2d: Invalid CCZ file");
        return -1;
    }
    unsigned short version = readBigEndian16(bytes + 6);
    if (version > 2)
    {
        CCLog("cocos2d: Unsupported CCZ header format");
        return -1;
    }
    if (readBigEndian16(bytes + 4) != CCZ_COMPRESSION_ZLIB)
    {
        CCLog("cocos2d: CCZ Unsupported compression method");
        return -1;
    }
    unsigned int len = readBigEndian32(bytes + 12);
    // The length comes from the file, so it is bounded before it decides an allocation.
    if (len == 0 || len > kMaxInflatedSize)
    {
        CCLog("cocos2d: CCZ: Failed to allocate memory for texture");
        return -1;
    }
    unsigned char* buffer = (unsigned char*)malloc(len);
    if (!buffer)
    {
        CCLog("cocos2d: CCZ: Failed to allocate memory for texture");
        return -1;
    }
    uLongf destlen = len;
    int ret = uncompress(buffer, &destlen, bytes + headerSize, (uLong)(data.size() - headerSize));
    // destlen goes in as the capacity and comes out as the bytes written. Longer data fails in
    // uncompress, and shorter data is caught by the comparison, so the returned length is exact.
    if (ret != Z_OK || destlen != len)
    {
        CCLog("cocos2d: CCZ: Failed to uncompress data");
        free(buffer);
        return -1;
    }
    *out = buffer;
    return (int)len;
}

// ZipFile

struct ZipEntryInfo
{
    // Where the entry stands in the archive's directory, so that it can be reached again without a
    // search by name.
    unz_file_pos pos;
    uLong uncompressed_size;
};

// zipFile is NULL when the archive could not be opened, which isOpen tests; fileList holds only
// entries that passed the last filter.
class ZipFilePrivate
{
public:
    unzFile zipFile;
    std::map<std::string, ZipEntryInfo> fileList;
};

ZipFile::ZipFile(const std::string& zipFile, const std::string& filter)
    : m_data(new ZipFilePrivate)
{
    m_data->zipFile = unzOpen(zipFile.c_str());
    if (m_data->zipFile)
    {
        // The result is not kept, so a damaged archive stays open with the entries listed before
        // the damage.
        setFilter(filter);
    }
}

ZipFile::~ZipFile()
{
    if (m_data && m_data->zipFile)
    {
        unzClose(m_data->zipFile);
    }
    delete m_data;
    m_data = NULL;
}

bool ZipFile::isOpen() const
{
    return m_data && m_data->zipFile;
}

bool ZipFile::setFilter(const std::string& filter)
{
    if (!isOpen())
    {
        return false;
    }
    m_data->fileList.clear();

    char szCurrentFileName[PATH_MAX + 1];
    unz_file_info fileInfo;
    int err = unzGoToFirstFile(m_data->zipFile);
    while (err == UNZ_OK)
    {
        unz_file_pos posInfo;
        // An entry whose position or details cannot be read is left out, and the walk goes on to
        // the next.
        if (unzGetFilePos(m_data->zipFile, &posInfo) == UNZ_OK &&
            unzGetCurrentFileInfo(m_data->zipFile, &fileInfo, szCurrentFileName,
                                  sizeof(szCurrentFileName) - 1, NULL, 0, NULL, 0) == UNZ_OK)
        {
            // minizip adds no terminator when a name fills the buffer, so the spare last byte is
            // set here; longer names are cut.
            szCurrentFileName[sizeof(szCurrentFileName) - 1] = '\0';
            std::string currentFileName = szCurrentFileName;
            // The filter is a prefix, case-sensitive: "img/" keeps "img/a.png" and drops
            // "snd/img/a.png".
            if (filter.empty() || currentFileName.compare(0, filter.size(), filter) == 0)
            {
                ZipEntryInfo entry;
                entry.pos = posInfo;
                entry.uncompressed_size = fileInfo.uncompressed_size;
                // When a name occurs twice, the later entry replaces the earlier one.
                m_data->fileList[currentFileName] = entry;
            }
        }
        err = unzGoToNextFile(m_data->zipFile);
    }
    // UNZ_END_OF_LIST_OF_FILE ends a well-formed table; anything else is a damaged archive
    return err == UNZ_END_OF_LIST_OF_FILE;
}

bool ZipFile::fileExists(const std::string& fileName) const
{
    return isOpen() && m_data->fileList.count(fileName) > 0;
}

// Entries the filter left out count as missing. The archive handle has one current entry at a
// time, so calls on the same ZipFile must not overlap.
unsigned char* ZipFile::getFileData(const std::string& fileName, unsigned long* pSize)
{
    unsigned long ignored = 0;
    if (!pSize)
    {
        pSize = &ignored;
    }
    *pSize = 0;
    if (!isOpen())
    {
        return NULL;
    }
    std::map<std::string, ZipEntryInfo>::iterator it = m_data->fileList.find(fileName);
    if (it == m_data->fileList.end() || it->second.uncompressed_size > ZipUtils::kMaxInflatedSize)
    {
        return NULL;
    }
    ZipEntryInfo& entry = it->second;
    if (unzGoToFilePos(m_data->zipFile, &entry.pos) != UNZ_OK ||
        unzOpenCurrentFile(m_data->zipFile) != UNZ_OK)
    {
        return NULL;
    }
    unsigned long size = entry.uncompressed_size;
    unsigned char* pBuffer = new unsigned char[size > 0 ? size : 1];
    unsigned long done = 0;
    bool ok = true;
    while (done < size)
    {
        int nSize = unzReadCurrentFile(m_data->zipFile, pBuffer + done, (unsigned)(size - done));
        // Zero here means the data ended before the stated size, which is as much a failure as a
        // negative error code.
        if (nSize <= 0)
        {
            ok = false;
            break;
        }
        done += (unsigned long)nSize;
    }
    if (ok)
    {
        // nothing may follow the stated size
        unsigned char extra;
        ok = unzReadCurrentFile(m_data->zipFile, &extra, 1) == 0;
    }
    // the CRC is checked when the entry is closed after a full read
    if (unzCloseCurrentFile(m_data->zipFile) != UNZ_OK)
    {
        ok = false;
    }
    if (!ok)
    {
        delete[] pBuffer;
        return NULL;
    }
    *pSize = size;
    return pBuffer;
}

} // end of namespace cocos2d
