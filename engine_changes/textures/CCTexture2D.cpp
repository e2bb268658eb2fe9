/*
 * Holds a picture as one OpenGL texture, with the size, format and alpha facts needed to draw it.
 * Plain pixels, decoded images and rendered text end in initWithStorage, which checks the size and
 * format, drops the old GL name and defines the new storage; compressed PVR and ETC data come
 * through loaders whose GL name is taken over instead. A picture can also arrive in bands:
 * initForRows reserves the storage, then uploadRows fills it and tracks whether it is opaque.
 * Storage made for rows is not always deleted: deleteName may park it in one file-wide spare slot,
 * and the next initForRows of equal size and format picks it up. The calls touching GL need a
 * current context.
 */
#include "CCTexture2D.h"

#include <stdio.h>
#include <string.h>
#include <vector>

#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCImage.h"
#include "CCShaderCache.h"
#include "CCTextureETC.h"
#include "CCTexturePVR.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "base/gl/GLSurface.h"

NS_CC_BEGIN

namespace {

// Used for images that have alpha and for rows textures. It is read when a texture is initialised,
// so a change leaves existing textures as they are.
CCTexture2DPixelFormat s_defaultAlphaPixelFormat = kCCTexture2DPixelFormat_Default;
// Copied into each PVR texture when it is adopted, so it has to be set before the load it is meant
// for.
bool s_PVRHaveAlphaPremultiplied = false;

// The format and component type passed to glTexImage2D and glTexSubImage2D. The format also serves
// as the internal format, because OpenGL ES 2 wants the two to be equal.
struct GLFormat
{
    GLenum format;
    GLenum type;
};

// Returns false, with out untouched, for formats that cannot be uploaded as plain pixels, such as
// PVRTC and ETC. The formats accepted here are the same eight that convertPixels can pack;
// uploadRows relies on that, so add a new one to both.
bool glFormatFor(CCTexture2DPixelFormat pixelFormat, GLFormat* out)
{
    switch (pixelFormat)
    {
    case kCCTexture2DPixelFormat_RGBA8888:
        *out = GLFormat{GL_RGBA, GL_UNSIGNED_BYTE};
        return true;
    case kCCTexture2DPixelFormat_RGB888:
        *out = GLFormat{GL_RGB, GL_UNSIGNED_BYTE};
        return true;
    case kCCTexture2DPixelFormat_RGBA4444:
        *out = GLFormat{GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
        return true;
    case kCCTexture2DPixelFormat_RGB5A1:
        *out = GLFormat{GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
        return true;
    case kCCTexture2DPixelFormat_RGB565:
        *out = GLFormat{GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
        return true;
    case kCCTexture2DPixelFormat_AI88:
        *out = GLFormat{GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
        return true;
    case kCCTexture2DPixelFormat_A8:
        *out = GLFormat{GL_ALPHA, GL_UNSIGNED_BYTE};
        return true;
    case kCCTexture2DPixelFormat_I8:
        *out = GLFormat{GL_LUMINANCE, GL_UNSIGNED_BYTE};
        return true;
    default:
        return false;
    }
}

unsigned int maxTextureSize()
{
    static GLint size = 0;
    // The limit is asked for once and cached. If the query yields nothing, size stays 0, the
    // caller gets 2048 and the next call asks again.
    if (size <= 0)
    {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    }
    return size > 0 ? (unsigned int)size : 2048u;
}

bool isPowerOfTwo(unsigned int v)
{
    // Clearing the lowest set bit leaves zero only for a power of two: 16 & 15 is 0, while 12 & 11
    // is 8. Zero would pass that test too, so it is excluded first.
    return v != 0 && (v & (v - 1)) == 0;
}

// Packs 8-bit RGBA (or RGB) pixels into the texture's format.
std::vector<unsigned char> convertPixels(const unsigned char* in, unsigned int count,
                                         bool inHasAlpha, CCTexture2DPixelFormat format)
{
    // Stays empty for a format without a case below, and initPremultipliedATextureWithImage takes
    // an empty result as failure. Input without alpha counts as fully opaque, 255.
    std::vector<unsigned char> out;
    const int inStride = inHasAlpha ? 4 : 3;
    switch (format)
    {
    case kCCTexture2DPixelFormat_RGBA8888:
        out.resize((size_t)count * 4);
        for (unsigned int i = 0; i < count; i++)
        {
            const unsigned char* p = in + (size_t)i * inStride;
            out[i * 4 + 0] = p[0];
            out[i * 4 + 1] = p[1];
            out[i * 4 + 2] = p[2];
            out[i * 4 + 3] = inHasAlpha ? p[3] : 255;
        }
        break;
    case kCCTexture2DPixelFormat_RGB888:
        out.resize((size_t)count * 3);
        for (unsigned int i = 0; i < count; i++)
        {
            memcpy(&out[i * 3], in + (size_t)i * inStride, 3);
        }
        break;
    case kCCTexture2DPixelFormat_RGB565:
    case kCCTexture2DPixelFormat_RGBA4444:
    case kCCTexture2DPixelFormat_RGB5A1:
    {
        out.resize((size_t)count * 2);
        // The packed GL types are read as whole 16-bit values in the machine's byte order, so the
        // pixels are written as shorts and not byte by byte.
        unsigned short* o = (unsigned short*)&out[0];
        for (unsigned int i = 0; i < count; i++)
        {
            const unsigned char* p = in + (size_t)i * inStride;
            unsigned int a = inHasAlpha ? p[3] : 255;
            if (format == kCCTexture2DPixelFormat_RGB565)
            {
                // Keeps the top 5, 6 and 5 bits. Red 255, green 128, blue 64 become 31, 32 and 8,
                // which pack to 0xFC08.
                o[i] = (unsigned short)(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
            }
            else if (format == kCCTexture2DPixelFormat_RGBA4444)
            {
                // Keeps the top 4 bits of each channel: 255, 128, 64 with alpha 255 give 0xF84F.
                o[i] = (unsigned short)(((p[0] >> 4) << 12) | ((p[1] >> 4) << 8) |
                                        ((p[2] >> 4) << 4) | (a >> 4));
            }
            else
            {
                // Alpha shrinks to a single bit: 128 and above become 1, 127 and below become 0.
                // The pixel 255, 128, 64 with alpha 255 packs to 0xFC11.
                o[i] = (unsigned short)(((p[0] >> 3) << 11) | ((p[1] >> 3) << 6) |
                                        ((p[2] >> 3) << 1) | (a >> 7));
            }
        }
        break;
    }
    case kCCTexture2DPixelFormat_A8:
        out.resize(count);
        for (unsigned int i = 0; i < count; i++)
        {
            // The fixed step of 4 is right here, since the input is read only when it has alpha.
            out[i] = inHasAlpha ? in[(size_t)i * 4 + 3] : 255;
        }
        break;
    case kCCTexture2DPixelFormat_AI88:
        out.resize((size_t)count * 2);
        for (unsigned int i = 0; i < count; i++)
        {
            const unsigned char* p = in + (size_t)i * inStride;
            // Red alone stands for the brightness, here and in I8; green and blue are dropped.
            // That keeps a grey picture exact, but a coloured one loses the other two channels.
            out[i * 2] = p[0];
            out[i * 2 + 1] = inHasAlpha ? p[3] : 255;
        }
        break;
    case kCCTexture2DPixelFormat_I8:
        out.resize(count);
        for (unsigned int i = 0; i < count; i++)
        {
            out[i] = in[(size_t)i * inStride];
        }
        break;
    default:
        break;
    }
    return out;
}

// The storage of the last texture of decoded rows that was let go, kept for the next one of
// the same size and format: a picture reloaded (or one like it) then takes it as it is,
// without the driver allocating and zero-filling fresh storage first, which costs as much as
// the upload itself. Rows textures alone give and take it: every row of theirs is written
// before they are drawn, and no framebuffer holds them. One at most, so that letting go of a
// texture frees at most one texture's worth less.
struct SpareStorage
{
    // 0 means that no spare is held, and the other fields then carry no meaning.
    GLuint name;
    unsigned int pixelsWide;
    unsigned int pixelsHigh;
    CCTexture2DPixelFormat pixelFormat;
    // the GL context the name belongs to
    unsigned int context;
};

SpareStorage s_spareStorage = {0, 0, 0, kCCTexture2DPixelFormat_Default, 0};

// A spare of a context closed since went with it; its name may be another texture's now.
bool spareIsLive()
{
    if (s_spareStorage.name && s_spareStorage.context != base::GLSurface::contextGeneration())
    {
        s_spareStorage.name = 0;
    }
    return s_spareStorage.name != 0;
}

// Takes over ownership of the name, so the caller must forget it afterwards. A spare already held
// is deleted first, which keeps the limit of one.
void keepSpareStorage(GLuint name, unsigned int pixelsWide, unsigned int pixelsHigh,
                      CCTexture2DPixelFormat pixelFormat)
{
    CCTexture2D::releaseSpareStorage();
    s_spareStorage = SpareStorage{name, pixelsWide, pixelsHigh, pixelFormat,
                                  base::GLSurface::contextGeneration()};
}

// The spare's name when it has this size and format, else 0. A spare of another size is let
// go before the new storage is made, so the two are never held at once.
GLuint takeSpareStorage(unsigned int pixelsWide, unsigned int pixelsHigh,
                        CCTexture2DPixelFormat pixelFormat)
{
    const SpareStorage& spare = s_spareStorage;
    // spareIsLive has to come first: it drops a name from an earlier context before the size and
    // format are compared.
    if (spareIsLive() && spare.pixelsWide == pixelsWide && spare.pixelsHigh == pixelsHigh &&
        spare.pixelFormat == pixelFormat)
    {
        // spare refers to s_spareStorage itself, so the name is copied before the slot is cleared.
        // From here the caller owns it.
        GLuint name = spare.name;
        s_spareStorage.name = 0;
        return name;
    }
    CCTexture2D::releaseSpareStorage();
    return 0;
}

} // namespace

// A name of 0 means there is no GL texture yet, and a rows context of 0 means the storage was not
// made by initForRows. deleteName tests both.
CCTexture2D::CCTexture2D()
    : m_ePixelFormat(kCCTexture2DPixelFormat_Default)
    , m_uPixelsWide(0)
    , m_uPixelsHigh(0)
    , m_uName(0)
    , m_fMaxS(0.0f)
    , m_fMaxT(0.0f)
    , m_tContentSize(0, 0)
    , m_bHasPremultipliedAlpha(false)
    , m_uOpaqueRows(0)
    , m_bRowsOfOpaquePicture(false)
    , m_bHasMipmaps(false)
    , m_uRowsContext(0)
    , m_pShaderProgram(NULL)
{}

CCTexture2D::~CCTexture2D()
{
    CC_SAFE_RELEASE(m_pShaderProgram);
    // For a rows texture this may park the storage as the spare instead of freeing it, so GL
    // memory can outlive the object until releaseSpareStorage or the next initForRows.
    deleteName();
}

// Gives up the GL texture and leaves the object without one; calling it again does nothing. It
// reads the size, format and mipmap flag of the old texture, so it must run before those fields
// are overwritten.
void CCTexture2D::deleteName()
{
    if (!m_uName)
    {
        return;
    }
    // mipmaps would stay in the storage and its filters; a closed context took the storage
    if (m_uRowsContext != 0 && m_uRowsContext == base::GLSurface::contextGeneration() &&
        !m_bHasMipmaps)
    {
        keepSpareStorage(m_uName, m_uPixelsWide, m_uPixelsHigh, m_ePixelFormat);
    }
    else
    {
        ccGLDeleteTexture(m_uName);
    }
    m_uName = 0;
    m_uRowsContext = 0;
}

// Frees the parked storage if there is one. A spare from an earlier context is only forgotten,
// because spareIsLive clears the name without deleting it.
void CCTexture2D::releaseSpareStorage()
{
    if (spareIsLive())
    {
        ccGLDeleteTexture(s_spareStorage.name);
        s_spareStorage.name = 0;
    }
}

CCTexture2DPixelFormat CCTexture2D::getPixelFormat()
{
    return m_ePixelFormat;
}
unsigned int CCTexture2D::getPixelsWide()
{
    return m_uPixelsWide;
}
unsigned int CCTexture2D::getPixelsHigh()
{
    return m_uPixelsHigh;
}
GLuint CCTexture2D::getName()
{
    return m_uName;
}
GLfloat CCTexture2D::getMaxS()
{
    return m_fMaxS;
}
void CCTexture2D::setMaxS(GLfloat maxS)
{
    m_fMaxS = maxS;
}
GLfloat CCTexture2D::getMaxT()
{
    return m_fMaxT;
}
void CCTexture2D::setMaxT(GLfloat maxT)
{
    m_fMaxT = maxT;
}
const CCSize& CCTexture2D::getContentSizeInPixels()
{
    return m_tContentSize;
}
bool CCTexture2D::hasPremultipliedAlpha()
{
    return m_bHasPremultipliedAlpha;
}
bool CCTexture2D::isOpaque()
{
    // The first three formats have no alpha channel. Otherwise the run of opaque rows from the top
    // must reach the full height; the height test stops an empty texture, with 0 of 0 rows, from
    // counting as opaque.
    return m_ePixelFormat == kCCTexture2DPixelFormat_RGB888 ||
           m_ePixelFormat == kCCTexture2DPixelFormat_RGB565 ||
           m_ePixelFormat == kCCTexture2DPixelFormat_I8 ||
           (m_uPixelsHigh > 0 && m_uOpaqueRows >= m_uPixelsHigh);
}
bool CCTexture2D::hasMipmaps()
{
    return m_bHasMipmaps;
}
CCGLProgram* CCTexture2D::getShaderProgram()
{
    return m_pShaderProgram;
}

// Converts pixels to points: with a scale factor of 2, a picture of 1024 x 768 pixels measures 512
// x 384.
CCSize CCTexture2D::getContentSize()
{
    float scale = CC_CONTENT_SCALE_FACTOR();
    return CCSizeMake(m_tContentSize.width / scale, m_tContentSize.height / scale);
}

void CCTexture2D::setShaderProgram(CCGLProgram* program)
{
    // Retained before the old one is released, so that setting the program already held cannot
    // destroy it in between. NULL is accepted and clears the program.
    CC_SAFE_RETAIN(program);
    CC_SAFE_RELEASE(m_pShaderProgram);
    m_pShaderProgram = program;
}

void CCTexture2D::releaseData(void* data)
{
    free(data);
}

// Makes no copy: the caller gets its own pointer back, and ownership does not change.
void* CCTexture2D::keepData(void* data, unsigned int length)
{
    CC_UNUSED_PARAM(length);
    return data;
}

// Does not ask for the spare, which is reserved for rows textures. contentSize may be smaller than
// the texture when the picture is padded.
bool CCTexture2D::initWithData(const void* data, CCTexture2DPixelFormat pixelFormat,
                               unsigned int pixelsWide, unsigned int pixelsHigh,
                               const CCSize& contentSize)
{
    return initWithStorage(data, pixelFormat, pixelsWide, pixelsHigh, contentSize, false);
}

// The shared end of the pixel paths. Format and size are checked before anything is changed, so a
// refused call leaves the previous texture usable. data may be NULL, which reserves storage with
// undefined contents.
bool CCTexture2D::initWithStorage(const void* data, CCTexture2DPixelFormat pixelFormat,
                                  unsigned int pixelsWide, unsigned int pixelsHigh,
                                  const CCSize& contentSize, bool spareStorage)
{
    GLFormat gl;
    if (!glFormatFor(pixelFormat, &gl))
    {
        CCLog("cocos2d: CCTexture2D: pixel format %d cannot be uploaded", (int)pixelFormat);
        return false;
    }
    if (pixelsWide == 0 || pixelsHigh == 0 || pixelsWide > maxTextureSize() ||
        pixelsHigh > maxTextureSize())
    {
        CCLog("cocos2d: WARNING: Image (%u x %u) is bigger than the supported %u x %u", pixelsWide,
              pixelsHigh, maxTextureSize(), maxTextureSize());
        return false;
    }
    // Done before the spare is looked up: a rows texture initialised again at the same size and
    // format can get its own storage back.
    deleteName();

    // Rows are tightly packed whatever their width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // defining the spare's one level again at its own size keeps its storage
    m_uName = spareStorage ? takeSpareStorage(pixelsWide, pixelsHigh, pixelFormat) : 0;
    if (!m_uName)
    {
        glGenTextures(1, &m_uName);
    }
    ccGLBindTexture2D(m_uName);
    // Set every time, not only for new names, because a reused spare still carries whatever
    // filters and wrap modes its last owner chose.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, gl.format, (GLsizei)pixelsWide, (GLsizei)pixelsHigh, 0,
                 gl.format, gl.type, data);

    m_tContentSize = contentSize;
    m_uPixelsWide = pixelsWide;
    m_uPixelsHigh = pixelsHigh;
    m_ePixelFormat = pixelFormat;
    // The part of the texture the picture covers: 100 pixels in a texture 128 wide give 0.78125.
    m_fMaxS = contentSize.width / (float)pixelsWide;
    m_fMaxT = contentSize.height / (float)pixelsHigh;
    // Clears what the previous picture left behind. Callers that know better, such as initForRows,
    // must set these fields after this method returns, or their values are lost here.
    m_bHasPremultipliedAlpha = false;
    m_uOpaqueRows = 0;
    m_bRowsOfOpaquePicture = false;
    m_bHasMipmaps = false;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
    return true;
}

const char* CCTexture2D::description(void)
{
    char text[128];
    snprintf(text, sizeof(text),
             "<CCTexture2D | Name = %u | Dimensions = %u x %u | Coordinates = (%.2f, %.2f)>",
             m_uName, m_uPixelsWide, m_uPixelsHigh, m_fMaxS, m_fMaxT);
    // Kept in a member so that the returned pointer outlives this call. The next call to
    // description replaces the text, so copy it if it is needed longer.
    m_sDescription = text;
    return m_sDescription.c_str();
}

bool CCTexture2D::initWithImage(CCImage* uiImage)
{
    if (!uiImage || !uiImage->getData())
    {
        CCLog("cocos2d: CCTexture2D. Can't create Texture. UIImage is nil");
        return false;
    }
    unsigned int imageWidth = uiImage->getWidth();
    unsigned int imageHeight = uiImage->getHeight();
    // Tested here as well as in initWithStorage so that an oversized image is refused before its
    // pixels are converted.
    if (imageWidth > maxTextureSize() || imageHeight > maxTextureSize())
    {
        CCLog("cocos2d: WARNING: Image (%u x %u) is bigger than the supported %u x %u", imageWidth,
              imageHeight, maxTextureSize(), maxTextureSize());
        return false;
    }
    return initPremultipliedATextureWithImage(uiImage, imageWidth, imageHeight);
}

// Reserves storage for a picture that uploadRows then fills band by band. Pass opaquePicture as
// true only if the whole picture is known to have no transparency, because the rows are then not
// examined.
bool CCTexture2D::initForRows(unsigned int width, unsigned int height, bool opaquePicture)
{
    if (width > maxTextureSize() || height > maxTextureSize())
    {
        CCLog("cocos2d: WARNING: Image (%u x %u) is bigger than the supported %u x %u", width,
              height, maxTextureSize(), maxTextureSize());
        return false;
    }
    // No pixels are passed, so until the rows arrive the contents are undefined, and reused
    // storage may still hold an earlier picture. All rows must be uploaded before drawing.
    if (!initWithStorage(NULL, s_defaultAlphaPixelFormat, width, height,
                         CCSizeMake((float)width, (float)height), true))
    {
        return false;
    }
    m_bHasPremultipliedAlpha = true;
    // Marks the storage as fit for the spare slot and ties it to the current context. It is set
    // only after success, since deleteName inside initWithStorage resets it.
    m_uRowsContext = base::GLSurface::contextGeneration();
    m_bRowsOfOpaquePicture = opaquePicture;
    return true;
}

static bool allTexelsOpaque(const unsigned char* rgba, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (rgba[i * 4 + 3] != 255)
        {
            return false;
        }
    }
    return true;
}

// Keeps m_uOpaqueRows as the length of the opaque run from the top. Say rows 0 to 63 are opaque:
// the run is 64. A translucent texel in rows 64 to 127 leaves it at 64, and rows from 128 on are
// then ignored. Sending rows 64 to 127 again, now opaque, makes it 128.
void CCTexture2D::noteUploadedRows(unsigned int first, unsigned int count,
                                   const unsigned char* rgba)
{
    if (first > m_uOpaqueRows)
    {
        // rows above are unknown: the run from the top cannot grow past them
        return;
    }
    if (m_bRowsOfOpaquePicture || allTexelsOpaque(rgba, (size_t)m_uPixelsWide * count))
    {
        // The maximum matters when a band inside the run is sent again: opaque rows 0 to 31 must
        // not shorten a run of 64.
        m_uOpaqueRows = MAX(m_uOpaqueRows, first + count);
    }
    else
    {
        // The band counts as a whole, so the run is cut back to its first row even if only its
        // last row is translucent. This errs towards not opaque, which costs blending but not
        // correctness.
        m_uOpaqueRows = first;
    }
}

// Writes count full-width rows starting at row first. rgba must hold 4 bytes per pixel whatever
// the texture's format, as the conversion is told the input has alpha. Returns false, with nothing
// written, when there is no texture, the band runs past the bottom or the format cannot be
// uploaded.
bool CCTexture2D::uploadRows(unsigned int first, unsigned int count, const unsigned char* rgba)
{
    GLFormat gl;
    if (!m_uName || first + count > m_uPixelsHigh || !glFormatFor(m_ePixelFormat, &gl))
    {
        return false;
    }
    // Must come before the conversion: the opacity test reads 4 bytes per texel, and below rgba
    // may be pointed at packed data of another layout.
    noteUploadedRows(first, count, rgba);
    // Declared outside the block because rgba may point into it until glTexSubImage2D has read the
    // pixels.
    std::vector<unsigned char> packed;
    if (m_ePixelFormat != kCCTexture2DPixelFormat_RGBA8888)
    {
        packed = convertPixels(rgba, m_uPixelsWide * count, true, m_ePixelFormat);
        rgba = &packed[0];
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    ccGLBindTexture2D(m_uName);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, (GLint)first, (GLsizei)m_uPixelsWide, (GLsizei)count,
                    gl.format, gl.type, rgba);
    return true;
}

// Images with alpha take the default alpha format; others take RGB888, or RGB565 when they have
// fewer than 8 bits per component. Pixels already in the chosen layout are uploaded straight from
// the image, the rest through convertPixels.
bool CCTexture2D::initPremultipliedATextureWithImage(CCImage* image, unsigned int width,
                                                     unsigned int height)
{
    bool hasAlpha = image->hasAlpha();
    CCTexture2DPixelFormat pixelFormat;
    if (hasAlpha)
    {
        pixelFormat = s_defaultAlphaPixelFormat;
    }
    else
    {
        pixelFormat = image->getBitsPerComponent() >= 8 ? kCCTexture2DPixelFormat_RGB888
                                                        : kCCTexture2DPixelFormat_RGB565;
    }
    CCSize imageSize = CCSizeMake((float)width, (float)height);
    unsigned int count = width * height;

    bool ok;
    if ((hasAlpha && pixelFormat == kCCTexture2DPixelFormat_RGBA8888) ||
        (!hasAlpha && pixelFormat == kCCTexture2DPixelFormat_RGB888))
    {
        ok = initWithData(image->getData(), pixelFormat, width, height, imageSize);
    }
    else
    {
        std::vector<unsigned char> packed =
            convertPixels(image->getData(), count, hasAlpha, pixelFormat);
        ok = !packed.empty() && initWithData(&packed[0], pixelFormat, width, height, imageSize);
    }
    if (ok)
    {
        // Set after the upload, because initWithStorage resets the flag to false.
        m_bHasPremultipliedAlpha = image->isPremultipliedAlpha();
    }
    return ok;
}

bool CCTexture2D::initWithString(const char* text, const char* fontName, float fontSize)
{
    return initWithString(text, CCSizeMake(0, 0), kCCTextAlignmentCenter,
                          kCCVerticalTextAlignmentTop, fontName, fontSize);
}

// A text picture's box side or font size in whole pixels. Labels pass on whatever a script
// or a layout gave them; no text picture is larger than the largest texture, and NaN is none.
static int textPixels(float value)
{
    // Clamped as a float before the cast, since converting a float beyond the range of int is
    // undefined. 24.9 becomes 24, -3 becomes 0, and a huge value becomes the texture limit.
    const float largest = (float)maxTextureSize();
    return value > 0 ? (int)(value < largest ? value : largest) : 0;
}

// Lets CCImage render the text, then uploads the result like any other image. Centred text at the
// top, for example, combines 0x3 and 0x10 into 0x13. If rendering fails, the previous texture is
// kept.
bool CCTexture2D::initWithString(const char* text, const CCSize& dimensions,
                                 CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment,
                                 const char* fontName, float fontSize)
{
    // CCImage::ETextAlign: high nibble vertical (1 top, 2 bottom, 3 centre), low nibble
    // horizontal (1 left, 2 right, 3 centre).
    int horizontal = hAlignment == kCCTextAlignmentLeft    ? 0x1
                     : hAlignment == kCCTextAlignmentRight ? 0x2
                                                           : 0x3;
    int vertical = vAlignment == kCCVerticalTextAlignmentTop      ? 0x10
                   : vAlignment == kCCVerticalTextAlignmentBottom ? 0x20
                                                                  : 0x30;
    CCImage image;
    if (!image.initWithString(text, textPixels(dimensions.width), textPixels(dimensions.height),
                              (CCImage::ETextAlign)(horizontal | vertical), fontName,
                              textPixels(fontSize)))
    {
        return false;
    }
    return initWithImage(&image);
}

void CCTexture2D::adoptPVR(CCTexturePVR* pvr)
{
    // The loader is told to leave the GL texture alone, because the callers release it right after
    // this and the name must live on in this object.
    pvr->setRetainName(true);
    deleteName();
    m_uName = pvr->getName();
    m_fMaxS = 1.0f;
    m_fMaxT = 1.0f;
    m_uPixelsWide = pvr->getWidth();
    m_uPixelsHigh = pvr->getHeight();
    m_tContentSize = CCSizeMake((float)m_uPixelsWide, (float)m_uPixelsHigh);
    m_bHasPremultipliedAlpha = s_PVRHaveAlphaPremultiplied;
    m_uOpaqueRows = 0;
    m_bRowsOfOpaquePicture = false;
    m_ePixelFormat = pvr->getFormat();
    // More than one level means real mipmaps. This decides which minifying filters the alias
    // setters choose.
    m_bHasMipmaps = pvr->getNumberOfMipmaps() > 1;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
}

bool CCTexture2D::initWithPVRFile(const char* file)
{
    CCTexturePVR* pvr = new CCTexturePVR();
    bool ok = pvr->initWithContentsOfFile(file);
    if (ok)
    {
        adoptPVR(pvr);
    }
    else
    {
        CCLog("cocos2d: Couldn't load PVR image %s", file ? file : "(null)");
    }
    pvr->release();
    return ok;
}

bool CCTexture2D::initWithPvrData(unsigned char* data, int length)
{
    CCTexturePVR* pvr = new CCTexturePVR();
    bool ok = pvr->initWithData(data, length);
    if (ok)
    {
        adoptPVR(pvr);
    }
    else
    {
        CCLog("initWithPvrData cocos2d: Couldn't load PVR image");
    }
    // released here only: a failed load does not release itself
    pvr->release();
    return ok;
}

bool CCTexture2D::initWithEtcData(unsigned char* data, int length)
{
    CCTextureETC* etc = new CCTextureETC();
    bool ok = etc->initWithData(data, length);
    if (ok)
    {
        // Reached only once the data has loaded, so a failed load leaves the previous texture in
        // place.
        deleteName();
        m_uName = etc->getName();
        m_fMaxS = 1.0f;
        m_fMaxT = 1.0f;
        m_uPixelsWide = etc->getWidth();
        m_uPixelsHigh = etc->getHeight();
        m_ePixelFormat = kCCTexture2DPixelFormat_ETC;
        m_tContentSize = CCSizeMake((float)m_uPixelsWide, (float)m_uPixelsHigh);
        m_bHasPremultipliedAlpha = false;
        setShaderProgram(
            CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
    }
    else
    {
        CCLog("initWithEtcData cocos2d: Couldn't load ETC image ");
    }
    etc->release();
    return ok;
}

void CCTexture2D::drawAtPoint(const CCPoint& point)
{
    // Pixel size times the used fraction gives back the content size: 128 x 0.78125 is 100.
    float width = (float)m_uPixelsWide * m_fMaxS;
    float height = (float)m_uPixelsHigh * m_fMaxT;
    drawInRect(CCRectMake(point.x, point.y, width, height));
}

void CCTexture2D::drawInRect(const CCRect& rect)
{
    if (!m_uName || !m_pShaderProgram)
    {
        return;
    }
    // Listed in the order of the vertices: bottom left, bottom right, top left, top right. The
    // bottom corners take m_fMaxT because the first row uploaded is the top of the picture and
    // lies at t = 0.
    GLfloat coordinates[] = {0.0f, m_fMaxT, m_fMaxS, m_fMaxT, 0.0f, 0.0f, m_fMaxS, 0.0f};
    GLfloat left = rect.origin.x;
    GLfloat bottom = rect.origin.y;
    GLfloat right = rect.origin.x + rect.size.width;
    GLfloat top = rect.origin.y + rect.size.height;
    GLfloat vertices[] = {left, bottom, right, bottom, left, top, right, top};

    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformForModelViewProjectionMatrix();
    ccGLBindTexture2D(m_uName);
    // With a buffer bound, the pointers below would be read as offsets into it instead of as
    // addresses of the local arrays.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CC_INCREMENT_GL_DRAWS(1);
}

// Does nothing without a texture. Repeat wrapping on a side that is not a power of two only logs a
// warning; the parameters are applied regardless.
void CCTexture2D::setTexParameters(ccTexParams* texParams)
{
    if (!texParams || !m_uName)
    {
        return;
    }
    bool pot = isPowerOfTwo(m_uPixelsWide) && isPowerOfTwo(m_uPixelsHigh);
    if (!pot && (texParams->wrapS != GL_CLAMP_TO_EDGE || texParams->wrapT != GL_CLAMP_TO_EDGE))
    {
        CCLog("cocos2d: GL_CLAMP_TO_EDGE should be used in NPOT dimensions");
    }
    ccGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texParams->minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texParams->magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, texParams->wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, texParams->wrapT);
}

void CCTexture2D::setAliasTexParameters()
{
    // A mipmap filter on a texture with one level makes it incomplete, so it is chosen only when
    // mipmaps exist. Wrapping goes back to clamping, which undoes any repeat set earlier.
    ccTexParams params = {(GLuint)(m_bHasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST),
                          GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};
    setTexParameters(&params);
}

void CCTexture2D::setAntiAliasTexParameters()
{
    ccTexParams params = {(GLuint)(m_bHasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR), GL_LINEAR,
                          GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};
    setTexParameters(&params);
}

// Leaves the current filter alone, so call one of the alias setters afterwards to have the new
// levels used. The flag set here also keeps the storage out of the spare slot.
void CCTexture2D::generateMipmap()
{
    if (!m_uName || !isPowerOfTwo(m_uPixelsWide) || !isPowerOfTwo(m_uPixelsHigh))
    {
        CCLog("cocos2d: Mipmap texture only works in POT textures");
        return;
    }
    ccGLBindTexture2D(m_uName);
    glGenerateMipmap(GL_TEXTURE_2D);
    m_bHasMipmaps = true;
}

const char* CCTexture2D::stringForFormat()
{
    switch (m_ePixelFormat)
    {
    case kCCTexture2DPixelFormat_RGBA8888:
        return "RGBA8888";
    case kCCTexture2DPixelFormat_RGB888:
        return "RGB888";
    case kCCTexture2DPixelFormat_RGB565:
        return "RGB565";
    case kCCTexture2DPixelFormat_RGBA4444:
        return "RGBA4444";
    case kCCTexture2DPixelFormat_RGB5A1:
        return "RGB5A1";
    case kCCTexture2DPixelFormat_AI88:
        return "AI88";
    case kCCTexture2DPixelFormat_A8:
        return "A8";
    case kCCTexture2DPixelFormat_I8:
        return "I8";
    case kCCTexture2DPixelFormat_PVRTC4:
        return "PVRTC4";
    case kCCTexture2DPixelFormat_PVRTC2:
        return "PVRTC2";
    case kCCTexture2DPixelFormat_ETC:
        return "ETC";
    default:
        return "unrecognised";
    }
}

unsigned int CCTexture2D::bitsPerPixelForFormat()
{
    return bitsPerPixelForFormat(m_ePixelFormat);
}

// Lets callers estimate memory: 1024 x 1024 texels at 32 bits take 4 MiB, at 4 bits 512 KiB. An
// unknown format logs and gives 0, so do not divide by the result unchecked.
unsigned int CCTexture2D::bitsPerPixelForFormat(CCTexture2DPixelFormat format)
{
    switch (format)
    {
    case kCCTexture2DPixelFormat_RGBA8888:
        return 32;
    case kCCTexture2DPixelFormat_RGB888:
        return 24;
    case kCCTexture2DPixelFormat_RGB565:
    case kCCTexture2DPixelFormat_RGBA4444:
    case kCCTexture2DPixelFormat_RGB5A1:
    case kCCTexture2DPixelFormat_AI88:
        return 16;
    case kCCTexture2DPixelFormat_A8:
    case kCCTexture2DPixelFormat_I8:
        return 8;
    case kCCTexture2DPixelFormat_PVRTC4:
    case kCCTexture2DPixelFormat_ETC:
        return 4;
    case kCCTexture2DPixelFormat_PVRTC2:
        return 2;
    default:
        CCLog("bitsPerPixelForFormat: %d, cannot give useful result", (int)format);
        return 0;
    }
}

// The format is not checked here. One that glFormatFor does not know makes later alpha images and
// rows textures fail to initialise, and one without an alpha channel drops their transparency.
void CCTexture2D::setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format)
{
    s_defaultAlphaPixelFormat = format;
}

CCTexture2DPixelFormat CCTexture2D::defaultAlphaPixelFormat()
{
    return s_defaultAlphaPixelFormat;
}

void CCTexture2D::PVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied)
{
    s_PVRHaveAlphaPremultiplied = haveAlphaPremultiplied;
}

NS_CC_END
