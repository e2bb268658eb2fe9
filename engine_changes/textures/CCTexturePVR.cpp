/*
 * Turns the bytes of a version 2 PVR file into an OpenGL ES texture. The bytes come from
 * readFileData, which undoes the packing the file name implies, or straight from a caller of
 * initWithData. unpackPVRData then checks the header, picks a row of kFormats and fills a table of
 * pointers into that buffer, and createGLTexture uploads the levels. The order matters: the upload
 * relies on the format index, size and table left by the parse, and the buffer is freed right
 * after. Reading is static and touches no member, so it can run apart from the upload, which needs
 * the GL context.
 */
#include "CCTexturePVR.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include "CCFileUtils.h"
#include "ZipUtils.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "engine_changes/resource/TextureFileKind.h"

NS_CC_BEGIN

namespace {

// The version 2 ("legacy") PVR header, little-endian.
struct PVRv2Header
{
    // Distance from the start of the file to the pixel data. A value below the 52 bytes of this
    // struct (13 fields of 4) is raised to 52 by unpackPVRData.
    unsigned int headerLength;
    unsigned int height;
    unsigned int width;
    unsigned int numMipmaps;
    // The low byte is the pixel type; the other bits are not looked at here.
    unsigned int flags;
    // Bytes of all the mipmap levels together, without the header.
    unsigned int dataLength;
    // Not read here: level sizes use the bpp of the matching kFormats row.
    unsigned int bpp;
    unsigned int bitmaskRed;
    unsigned int bitmaskGreen;
    unsigned int bitmaskBlue;
    unsigned int bitmaskAlpha;
    unsigned int pvrTag;
    unsigned int numSurfs;
};

const unsigned int kPVRTextureFlagTypeMask = 0xff;
const char kPVRTag[4] = {'P', 'V', 'R', '!'};

// The values are matched against the file's flags and count up from the first, so the order is
// fixed: 0x10 for RGBA_4444, 0x15 for RGB_888, 0x1B for A_8.
enum {
    kPVRTexturePixelTypeRGBA_4444 = 0x10,
    kPVRTexturePixelTypeRGBA_5551,
    kPVRTexturePixelTypeRGBA_8888,
    kPVRTexturePixelTypeRGB_565,
    kPVRTexturePixelTypeRGB_555,
    kPVRTexturePixelTypeRGB_888,
    kPVRTexturePixelTypeI_8,
    kPVRTexturePixelTypeAI_88,
    kPVRTexturePixelTypePVRTC_2,
    kPVRTexturePixelTypePVRTC_4,
    kPVRTexturePixelTypeBGRA_8888,
    kPVRTexturePixelTypeA_8,
};

// Ties a header pixel type to its GL upload parameters and engine format. A type without a row,
// such as RGB_555 or BGRA_8888, is refused by unpackPVRData.
struct PVRFormat
{
    unsigned int pvrType;
    ccPVRTexturePixelFormatInfo info;
};

// PVRTC needs GL_IMG_texture_compression_pvrtc, which Mesa does not offer; such files
// are refused with a log line.
const PVRFormat kFormats[] = {
    {kPVRTexturePixelTypeRGBA_4444,
     {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, false, true,
      kCCTexture2DPixelFormat_RGBA4444}},
    {kPVRTexturePixelTypeRGBA_5551,
     {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, false, true,
      kCCTexture2DPixelFormat_RGB5A1}},
    {kPVRTexturePixelTypeRGBA_8888,
     {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 32, false, true, kCCTexture2DPixelFormat_RGBA8888}},
    {kPVRTexturePixelTypeRGB_565,
     {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, false, false, kCCTexture2DPixelFormat_RGB565}},
    {kPVRTexturePixelTypeRGB_888,
     {GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, 24, false, false, kCCTexture2DPixelFormat_RGB888}},
    {kPVRTexturePixelTypeA_8,
     {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 8, false, false, kCCTexture2DPixelFormat_A8}},
    {kPVRTexturePixelTypeI_8,
     {GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, false, false, kCCTexture2DPixelFormat_I8}},
    {kPVRTexturePixelTypeAI_88,
     {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, false, true,
      kCCTexture2DPixelFormat_AI88}},
};

const unsigned int kFormatCount = sizeof(kFormats) / sizeof(kFormats[0]);

} // namespace

// The format index starts out of range, meaning no format yet. createGLTexture indexes kFormats
// with it unchecked, so it may run only after unpackPVRData has succeeded.
CCTexturePVR::CCTexturePVR()
    : m_uNumberOfMipmaps(0)
    , m_uTableFormatIndex((unsigned int)-1)
    , m_uWidth(0)
    , m_uHeight(0)
    , m_uName(0)
    , m_bHasAlpha(false)
    , m_bRetainName(false)
    , m_eFormat(kCCTexture2DPixelFormat_RGBA8888)
{
    memset(m_asMipmaps, 0, sizeof(m_asMipmaps));
}

CCTexturePVR::~CCTexturePVR()
{
    // A retained name belongs to another owner by now, and deleting it here would take the texture
    // away from that owner.
    if (m_uName != 0 && !m_bRetainName)
    {
        ccGLDeleteTexture(m_uName);
    }
}

bool CCTexturePVR::unpackPVRData(unsigned char* data, unsigned int len)
{
    if (len < sizeof(PVRv2Header))
    {
        return false;
    }
    PVRv2Header header;
    // Copied rather than cast, since the buffer need not be aligned for unsigned int. The fields
    // are used in the machine's own byte order, which therefore has to be little-endian.
    memcpy(&header, data, sizeof(header));
    if (memcmp(&header.pvrTag, kPVRTag, 4) != 0)
    {
        CCLog("cocos2d: Invalid PVR file (no PVR! tag)");
        return false;
    }
    unsigned int type = header.flags & kPVRTextureFlagTypeMask;
    // Reset so that a failed search is not mistaken for the format of an earlier load.
    m_uTableFormatIndex = (unsigned int)-1;
    for (unsigned int i = 0; i < kFormatCount; i++)
    {
        if (kFormats[i].pvrType == type)
        {
            m_uTableFormatIndex = i;
            break;
        }
    }
    if (m_uTableFormatIndex == (unsigned int)-1)
    {
        CCLog("cocos2d: WARNING: Unsupported PVR Pixel Format: 0x%02X", type);
        return false;
    }
    const ccPVRTexturePixelFormatInfo& info = kFormats[m_uTableFormatIndex].info;
    m_uWidth = header.width;
    m_uHeight = header.height;
    // Either source is enough: an A_8 file, whose row says false, still reports alpha when its
    // mask is non-zero.
    m_bHasAlpha = header.bitmaskAlpha != 0 || info.alpha;
    m_eFormat = info.ccPixelFormat;
    if (m_uWidth == 0 || m_uHeight == 0)
    {
        return false;
    }

    // The mipmap table: each level half the size of the one before, down to 1 x 1.
    unsigned int headerLength =
        header.headerLength >= sizeof(PVRv2Header) ? header.headerLength : sizeof(PVRv2Header);
    // Has to come before the dataLength check: the subtraction there is unsigned and would wrap to
    // a huge number if the header were longer than the file.
    if (headerLength > len)
    {
        return false;
    }
    unsigned int dataLength = header.dataLength;
    if (dataLength > len - headerLength)
    {
        CCLog("cocos2d: PVR data truncated");
        return false;
    }
    unsigned char* bytes = data + headerLength;
    unsigned int offset = 0;
    unsigned int width = m_uWidth;
    unsigned int height = m_uHeight;
    m_uNumberOfMipmaps = 0;
    // Levels are found by size alone; the header's numMipmaps is not consulted. A 4 x 4 RGBA_8888
    // file with dataLength 84 gives levels of 64, 16 and 4 bytes at offsets 0, 64 and 80.
    while (offset < dataLength && m_uNumberOfMipmaps < CC_PVRMIPMAP_MAX)
    {
        // Widened before multiplying: 65536 x 65536 would already wrap to 0 in 32 bits.
        unsigned long long size = (unsigned long long)width * height * info.bpp / 8;
        // A level that does not fit ends the table, and the complete levels before it are kept.
        if (size == 0 || size > dataLength - offset)
        {
            break;
        }
        m_asMipmaps[m_uNumberOfMipmaps].address = bytes + offset;
        m_asMipmaps[m_uNumberOfMipmaps].len = (unsigned int)size;
        m_uNumberOfMipmaps++;
        offset += (unsigned int)size;
        width = width > 1 ? width / 2 : 1;
        height = height > 1 ? height / 2 : 1;
    }
    return m_uNumberOfMipmaps > 0;
}

bool CCTexturePVR::createGLTexture()
{
    const ccPVRTexturePixelFormatInfo& info = kFormats[m_uTableFormatIndex].info;
    if (m_uName != 0)
    {
        ccGLDeleteTexture(m_uName);
        m_uName = 0;
    }
    // The rows are tightly packed. With GL's default alignment of 4, a row of three RGB_888 pixels
    // (9 bytes) would be read as 12 and the picture would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &m_uName);
    ccGLBindTexture2D(m_uName);
    // With level 0 alone, a mipmap filter would leave a texture larger than 1 x 1 incomplete, and
    // sampling it gives black.
    if (m_uNumberOfMipmaps == 1)
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    else
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Core OpenGL ES 2.0 requires clamp-to-edge for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    unsigned int width = m_uWidth;
    unsigned int height = m_uHeight;
    for (unsigned int i = 0; i < m_uNumberOfMipmaps; i++)
    {
        glTexImage2D(GL_TEXTURE_2D, (GLint)i, info.internalFormat, (GLsizei)width, (GLsizei)height,
                     0, info.format, info.type, m_asMipmaps[i].address);
        GLenum error = glGetError();
        if (error != GL_NO_ERROR)
        {
            // The name stays in m_uName, so the next createGLTexture, or the destructor unless the
            // name is retained, deletes the partly filled texture.
            CCLog("cocos2d: TexturePVR: Error uploading level %u: 0x%04X", i, error);
            return false;
        }
        // Must halve exactly as unpackPVRData does, or the sizes given to GL would not match the
        // bytes in the table.
        width = width > 1 ? width / 2 : 1;
        height = height > 1 ? height / 2 : 1;
    }
    return true;
}

namespace {

// ZipUtils hands out malloc'ed buffers; the file layer's convention is new[].
unsigned char* takeInflated(unsigned char* inflated, int length, int* outLength)
{
    // free accepts NULL, so both failures share this path. The output length is left alone;
    // readFileData has already set it to 0.
    if (!inflated || length <= 0)
    {
        free(inflated);
        return NULL;
    }
    unsigned char* copy = new unsigned char[length];
    memcpy(copy, inflated, (size_t)length);
    free(inflated);
    *outLength = length;
    return copy;
}

} // namespace

unsigned char* CCTexturePVR::readFileData(const char* path, int* length)
{
    *length = 0;
    if (!path)
    {
        return NULL;
    }
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const TextureFileKind::Storage storage = TextureFileKind::forPath(path).storage();
    if (storage == TextureFileKind::kCcz || storage == TextureFileKind::kGzip)
    {
        unsigned char* inflated = NULL;
        int inflatedLength = storage == TextureFileKind::kCcz
                                 ? ZipUtils::ccInflateCCZFile(path, &inflated)
                                 : ZipUtils::ccInflateGZipFile(path, &inflated);
        return takeInflated(inflated, inflatedLength, length);
    }
    if (storage == TextureFileKind::kLzma)
    {
        return files->getDecodedFileData(path, length);
    }
    unsigned long size = 0;
    unsigned char* data = files->getFileData(path, "rb", &size);
    // The length is handed back as an int, so larger files are refused.
    if (!data || size == 0 || size > (unsigned long)INT_MAX)
    {
        delete[] data;
        return NULL;
    }
    *length = (int)size;
    if (storage == TextureFileKind::kScrambled)
    {
        // ".g" files are scrambled whether or not the package's pictures are
        files->unscrambleResourceData(data, *length, length);
    }
    return data;
}

bool CCTexturePVR::initWithContentsOfFile(const char* path)
{
    int length = 0;
    unsigned char* data = readFileData(path, &length);
    // A failed read arrives as NULL with length 0, which initWithData turns into false.
    return initWithData(data, length);
}

// Owns data from the moment of the call: it is deleted on every path, so the caller must not touch
// it afterwards, even on failure.
bool CCTexturePVR::initWithData(unsigned char* data, int length)
{
    if (!data || length <= 0)
    {
        delete[] data;
        return false;
    }
    // a texture of an earlier load is replaced (createGLTexture deletes its GL name)
    m_uNumberOfMipmaps = 0;
    m_uWidth = m_uHeight = 0;
    // The short circuit keeps GL untouched when the parse fails.
    bool ok = unpackPVRData(data, (unsigned int)length) && createGLTexture();
    delete[] data;
    // The mipmap table pointed into the freed buffer.
    memset(m_asMipmaps, 0, sizeof(m_asMipmaps));
    return ok;
}

CCTexturePVR* CCTexturePVR::pvrTextureWithContentsOfFile(const char* path)
{
    return CCTexturePVR::create(path);
}

CCTexturePVR* CCTexturePVR::create(const char* path)
{
    CCTexturePVR* pvr = new CCTexturePVR();
    if (pvr->initWithContentsOfFile(path))
    {
        // Hands the creation reference to the autorelease pool, so a caller that keeps the object
        // must retain it. A failed object never entered the pool and is deleted directly.
        pvr->autorelease();
        return pvr;
    }
    delete pvr;
    return NULL;
}

NS_CC_END
