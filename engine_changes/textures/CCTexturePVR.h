#ifndef __CCPVRTEXTURE_H__
#define __CCPVRTEXTURE_H__

#include <GLES2/gl2.h>
#include "CCObject.h"
#include "CCTexture2D.h"

NS_CC_BEGIN

#define CC_PVRMIPMAP_MAX 16

struct ccPVRMipmap
{
    unsigned char* address;
    unsigned int len;
};

typedef struct _ccPVRTexturePixelFormatInfo
{
    GLenum internalFormat;
    GLenum format;
    GLenum type;
    unsigned int bpp;
    bool compressed;
    bool alpha;
    CCTexture2DPixelFormat ccPixelFormat;
} ccPVRTexturePixelFormatInfo;

// A PVR (version 2 header) texture file: uncompressed formats are uploaded as they are;
// PVRTC needs the IMG extension, which this platform's GL does not have.
class CC_DLL CCTexturePVR : public CCObject
{
public:
    CCTexturePVR();
    virtual ~CCTexturePVR();

    // Reads the file as its name says it is stored (see readFileData), then parses and
    // uploads it. On failure the object stays as it was made: its owner releases it.
    bool initWithContentsOfFile(const char* path);
    // Takes the bytes (new[]) of a PVR file, parses and uploads them, and frees them.
    bool initWithData(unsigned char* data, int length);

    // The PVR bytes of a file, by its storage (TextureFileKind): ".ccz" and ".gz" inflated,
    // ".7z" read through CCFileUtils::getDecodedFileData, ".g" unscrambled whatever the
    // resource-scramble flag says, anything else as stored. A new[] buffer, or NULL with
    // *length 0. Safe on the texture loader thread.
    static unsigned char* readFileData(const char* path, int* length);

    static CCTexturePVR* pvrTextureWithContentsOfFile(const char* path);
    static CCTexturePVR* create(const char* path);

    inline unsigned int getName() { return m_uName; }
    inline unsigned int getWidth() { return m_uWidth; }
    inline unsigned int getHeight() { return m_uHeight; }
    inline bool hasAlpha() { return m_bHasAlpha; }
    inline unsigned int getNumberOfMipmaps() { return m_uNumberOfMipmaps; }
    inline CCTexture2DPixelFormat getFormat() { return m_eFormat; }
    inline bool isRetainName() { return m_bRetainName; }
    // When set, the GL texture outlives this object (a CCTexture2D took it over).
    inline void setRetainName(bool retainName) { m_bRetainName = retainName; }

protected:
    // Parses the header and the mipmap table of data (len bytes).
    bool unpackPVRData(unsigned char* data, unsigned int len);
    bool createGLTexture();

    struct ccPVRMipmap m_asMipmaps[CC_PVRMIPMAP_MAX];
    unsigned int m_uNumberOfMipmaps;
    unsigned int m_uTableFormatIndex;
    unsigned int m_uWidth;
    unsigned int m_uHeight;
    GLuint m_uName;
    bool m_bHasAlpha;
    bool m_bRetainName;
    CCTexture2DPixelFormat m_eFormat;
};

NS_CC_END

#endif
