#ifndef __CCRENDER_TEXTURE_H__
#define __CCRENDER_TEXTURE_H__

#include <GLES2/gl2.h>
#include "CCNode.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "kazmath/mat4.h"

NS_CC_BEGIN

class CCImage;

typedef enum eImageFormat {
    kCCImageFormatJPEG = 0,
    kCCImageFormatPNG = 1,
} tCCImageFormat;

// An off-screen target: between begin() and end() everything drawn goes into its
// texture (a framebuffer object), with the projection of the whole window scaled to the
// texture so nodes keep their screen positions. The texture is shown by the sprite
// (flipped in Y, since GL rows run bottom up).
class CC_DLL CCRenderTexture : public CCNode
{
public:
    CCRenderTexture();
    virtual ~CCRenderTexture();

    // Sizes in points. uDepthStencilFormat 0 or GL_DEPTH_COMPONENT16 / GL_DEPTH24_STENCIL8_OES.
    static CCRenderTexture* create(int w, int h, CCTexture2DPixelFormat eFormat,
                                   GLuint uDepthStencilFormat);
    static CCRenderTexture* create(int w, int h, CCTexture2DPixelFormat eFormat);
    static CCRenderTexture* create(int w, int h);

    bool initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat eFormat);
    bool initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat eFormat,
                                GLuint uDepthStencilFormat);

    // Binds the framebuffer; pairs with end(). Does not clear.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depthValue);
    void beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue);

    // Restores the framebuffer, viewport and both matrices of before begin().
    void end();

    void clear(float r, float g, float b, float a);
    void clearDepth(float depthValue);
    void clearStencil(int stencilValue);

    // The texture's pixels as a new image (the caller releases it); flipImage: top row first.
    CCImage* newCCImage(bool flipImage = true);

    // Into CCFileUtils' writable path; the format by the name's extension (".png", or
    // ".jpg"/".jpeg"). False for another extension or when the file cannot be written.
    bool saveToFile(const char* szFilePath);
    bool saveToFile(const char* name, tCCImageFormat format);

    // Nothing to do on this platform: the GL context is never lost in the background.
    void listenToBackground(CCObject* obj);

    inline CCSprite* getSprite() { return m_pSprite; }
    inline void setSprite(CCSprite* sprite)
    {
        CC_SAFE_RETAIN(sprite);
        CC_SAFE_RELEASE(m_pSprite);
        m_pSprite = sprite;
    }

protected:
    GLuint m_uFBO;
    GLuint m_uDepthRenderBufffer;
    GLint m_nOldFBO;
    GLint m_aOldViewport[4];
    CCTexture2D* m_pTexture;
    CCImage* m_pUITextureImage;
    GLenum m_ePixelFormat;
    CCSprite* m_pSprite;
    bool m_bBegun;
};

NS_CC_END

#endif
