#ifndef __CCTEXTURE2D_H__
#define __CCTEXTURE2D_H__

#include <GLES2/gl2.h>
#include <string>
#include "CCObject.h"
#include "CCGeometry.h"
#include "ccTypes.h"

NS_CC_BEGIN

class CCImage;
class CCGLProgram;
class CCTexturePVR;

// The formats a texture can hold; the numbers are stable (saved and compared by callers).
typedef enum {
    kCCTexture2DPixelFormat_RGBA8888, // 32 bits
    kCCTexture2DPixelFormat_RGB888,   // 24 bits
    kCCTexture2DPixelFormat_RGB565,   // 16 bits
    kCCTexture2DPixelFormat_A8,       // 8 bits, alpha only
    kCCTexture2DPixelFormat_I8,       // 8 bits, luminance only
    kCCTexture2DPixelFormat_AI88,     // 16 bits, luminance and alpha
    kCCTexture2DPixelFormat_RGBA4444, // 16 bits
    kCCTexture2DPixelFormat_RGB5A1,   // 16 bits
    kCCTexture2DPixelFormat_PVRTC4,   // compressed, 4 bits
    kCCTexture2DPixelFormat_PVRTC2,   // compressed, 2 bits
    kCCTexture2DPixelFormat_ETC,      // compressed ETC1, 4 bits (made by initWithEtcData)

    kCCTexture2DPixelFormat_Default = kCCTexture2DPixelFormat_RGBA8888,

    // names of earlier engine versions
    kTexture2DPixelFormat_RGBA8888 = kCCTexture2DPixelFormat_RGBA8888,
    kTexture2DPixelFormat_RGB888 = kCCTexture2DPixelFormat_RGB888,
    kTexture2DPixelFormat_RGB565 = kCCTexture2DPixelFormat_RGB565,
    kTexture2DPixelFormat_A8 = kCCTexture2DPixelFormat_A8,
    kTexture2DPixelFormat_RGBA4444 = kCCTexture2DPixelFormat_RGBA4444,
    kTexture2DPixelFormat_RGB5A1 = kCCTexture2DPixelFormat_RGB5A1,
    kTexture2DPixelFormat_Default = kCCTexture2DPixelFormat_Default,
} CCTexture2DPixelFormat;

typedef struct _ccTexParams
{
    GLuint minFilter;
    GLuint magFilter;
    GLuint wrapS;
    GLuint wrapT;
} ccTexParams;

// A GL texture with its size in pixels, the part of it the content fills (maxS, maxT)
// and the content size in points.
class CC_DLL CCTexture2D : public CCObject
{
public:
    CCTexture2D();
    virtual ~CCTexture2D();

    const char* description(void);

    // The texture does not keep pixel data; these exist for the engine's API.
    void releaseData(void* data);
    void* keepData(void* data, unsigned int length);

    // Uploads pixelsWide x pixelsHigh pixels of the given format (tightly packed rows).
    bool initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                      unsigned int pixelsHigh, const CCSize& contentSize);

    // Draws the whole texture with its own program (debugging aid).
    void drawAtPoint(const CCPoint& point);
    void drawInRect(const CCRect& rect);

    // Uploads a decoded image. RGBA images take the default alpha pixel format.
    bool initWithImage(CCImage* uiImage);

    // A texture for pixelsWide x pixelsHigh premultiplied RGBA pixels that arrive later, a band
    // of rows at a time (uploadRows), as a decoder makes them: the format is the one
    // initWithImage gives an RGBA image. opaquePicture: the picture has no alpha of its own, so
    // its rows need no look at their alpha. False when no such texture can be made.
    bool initForRows(unsigned int pixelsWide, unsigned int pixelsHigh, bool opaquePicture = false);
    // Uploads count rows of premultiplied RGBA pixels from row first on (top first).
    bool uploadRows(unsigned int first, unsigned int count, const unsigned char* rgba);
    // A rows texture let go keeps its GL storage for the next rows texture of its size and
    // format (one such storage at most); this frees it, as the texture cache does when it
    // lets go of its textures.
    static void releaseSpareStorage();

    // A texture holding the rendered text (white on transparent, premultiplied).
    bool initWithString(const char* text, const CCSize& dimensions, CCTextAlignment hAlignment,
                        CCVerticalTextAlignment vAlignment, const char* fontName, float fontSize);
    bool initWithString(const char* text, const char* fontName, float fontSize);

    bool initWithPVRFile(const char* file);
    // From the bytes (new[], taken and freed) of a PVR file read earlier, e.g. on the
    // texture loader thread.
    bool initWithPvrData(unsigned char* data, int length);
    // From the bytes (new[], taken and freed) of a PKM file, uploaded compressed. This
    // platform's GPUs take no ETC1, so it fails with a log line: ETC1 pictures are decoded in
    // software by CCImage instead.
    bool initWithEtcData(unsigned char* data, int length);

    // Applies the filters and wrap modes (binds the texture). Repeat wrapping and mipmap
    // filters need power-of-two sizes in GLES 2.
    void setTexParameters(ccTexParams* texParams);
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    // Only for power-of-two textures; logs and does nothing otherwise.
    void generateMipmap();

    const char* stringForFormat();
    unsigned int bitsPerPixelForFormat();
    unsigned int bitsPerPixelForFormat(CCTexture2DPixelFormat format);

    // The format RGBA images are uploaded in (RGBA8888 unless changed).
    static void setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format);
    static CCTexture2DPixelFormat defaultAlphaPixelFormat();
    static void PVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied);

    const CCSize& getContentSizeInPixels();
    bool hasPremultipliedAlpha();
    // Whether every texel samples with alpha 1: the format stores no alpha, or every row came
    // through uploadRows with alpha 255 throughout (decoded pictures arrive as RGBA).
    bool isOpaque();
    bool hasMipmaps();

    CCTexture2DPixelFormat getPixelFormat();
    unsigned int getPixelsWide();
    unsigned int getPixelsHigh();
    GLuint getName();
    GLfloat getMaxS();
    void setMaxS(GLfloat maxS);
    GLfloat getMaxT();
    void setMaxT(GLfloat maxT);
    // In points.
    CCSize getContentSize();
    CCGLProgram* getShaderProgram();
    void setShaderProgram(CCGLProgram* program);

protected:
    bool initPremultipliedATextureWithImage(CCImage* image, unsigned int pixelsWide,
                                            unsigned int pixelsHigh);
    // Takes over the GL texture of a loaded PVR (which then keeps it when released).
    void adoptPVR(CCTexturePVR* pvr);
    // initWithData, in the spare storage when it fits and spareStorage is set (the caller
    // writes every pixel before the texture is drawn).
    bool initWithStorage(const void* data, CCTexture2DPixelFormat pixelFormat,
                         unsigned int pixelsWide, unsigned int pixelsHigh,
                         const CCSize& contentSize, bool spareStorage);
    void deleteName();
    // Keeps m_uOpaqueRows for rows about to be uploaded (RGBA).
    void noteUploadedRows(unsigned int first, unsigned int count, const unsigned char* rgba);

    CCTexture2DPixelFormat m_ePixelFormat;
    unsigned int m_uPixelsWide;
    unsigned int m_uPixelsHigh;
    GLuint m_uName;
    GLfloat m_fMaxS;
    GLfloat m_fMaxT;
    CCSize m_tContentSize;
    bool m_bHasPremultipliedAlpha;
    // Rows [0, m_uOpaqueRows) were last uploaded by uploadRows with alpha 255 throughout.
    unsigned int m_uOpaqueRows;
    // The rows come from a picture without alpha of its own.
    bool m_bRowsOfOpaquePicture;
    bool m_bHasMipmaps;
    // The GL context a rows texture was made in (its storage may serve the next rows texture
    // there), else 0.
    unsigned int m_uRowsContext;
    CCGLProgram* m_pShaderProgram;
    std::string m_sDescription;
};

NS_CC_END

#endif
