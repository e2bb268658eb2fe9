/*
 * Redirects drawing into a texture and can read that texture back as an image or a file.
 * initWithWidthAndHeight() builds the texture, the framebuffer around it and the sprite that shows
 * it. begin() saves the matrices, viewport and bound framebuffer before switching to its own, and
 * end() puts them back, with m_bBegun keeping the two in pairs. clear(), clearDepth() and
 * newCCImage() go through the same pair, so they can be called outside a drawing pass. Everything
 * here needs a current GL context, the destructor included.
 */
#include "CCRenderTexture.h"

#include <string.h>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCGL.h"
#include "CCImage.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "kazmath/GL/matrix.h"

NS_CC_BEGIN

CCRenderTexture::CCRenderTexture()
    : m_uFBO(0)
    , m_uDepthRenderBufffer(0)
    , m_nOldFBO(0)
    , m_pTexture(NULL)
    , m_pUITextureImage(NULL)
    , m_ePixelFormat(kCCTexture2DPixelFormat_RGBA8888)
    , m_pSprite(NULL)
    , m_bBegun(false)
{
    memset(m_aOldViewport, 0, sizeof(m_aOldViewport));
}

// Also cleans up after a failed initWithWidthAndHeight(), which may leave a framebuffer,
// renderbuffer or texture behind; hence the tests for what was really created.
CCRenderTexture::~CCRenderTexture()
{
    if (m_uFBO)
    {
        glDeleteFramebuffers(1, &m_uFBO);
    }
    if (m_uDepthRenderBufffer)
    {
        glDeleteRenderbuffers(1, &m_uDepthRenderBufffer);
    }
    CC_SAFE_RELEASE(m_pSprite);
    CC_SAFE_RELEASE(m_pTexture);
    CC_SAFE_RELEASE(m_pUITextureImage);
}

CCRenderTexture* CCRenderTexture::create(int w, int h, CCTexture2DPixelFormat eFormat,
                                         GLuint uDepthStencilFormat)
{
    // The result is autoreleased, so a caller that keeps it must retain it or add it to a parent.
    // A failed object never enters the pool and is deleted directly.
    CCRenderTexture* renderTexture = new CCRenderTexture();
    if (renderTexture->initWithWidthAndHeight(w, h, eFormat, uDepthStencilFormat))
    {
        renderTexture->autorelease();
        return renderTexture;
    }
    delete renderTexture;
    return NULL;
}

CCRenderTexture* CCRenderTexture::create(int w, int h, CCTexture2DPixelFormat eFormat)
{
    return create(w, h, eFormat, 0);
}

CCRenderTexture* CCRenderTexture::create(int w, int h)
{
    return create(w, h, kCCTexture2DPixelFormat_RGBA8888, 0);
}

bool CCRenderTexture::initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat eFormat)
{
    return initWithWidthAndHeight(w, h, eFormat, 0);
}

bool CCRenderTexture::initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat eFormat,
                                             GLuint uDepthStencilFormat)
{
    if (eFormat == kCCTexture2DPixelFormat_A8 || eFormat == kCCTexture2DPixelFormat_I8 ||
        eFormat == kCCTexture2DPixelFormat_AI88)
    {
        CCLog("cocos2d: only RGB and RGBA formats are valid for a render texture");
        return false;
    }
    float scale = CC_CONTENT_SCALE_FACTOR();
    // From points to pixels, dropping any fraction: 33 points at scale 1.5 become 49 pixels. A
    // size that shrinks to 0 this way is caught by the check below.
    w = (int)(w * scale);
    h = (int)(h * scale);
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // The size is checked before the buffer is allocated, so a negative value cannot turn into a
    // huge size_t. The texture limit is applied only if GL reported one.
    if (w <= 0 || h <= 0 || (maxSize > 0 && (w > maxSize || h > maxSize)))
    {
        CCLog("cocos2d: CCRenderTexture: invalid size %d x %d", w, h);
        return false;
    }

    // GLES 2 takes non-power-of-two textures (clamped, without mipmaps): no padding.
    std::vector<unsigned char> blank((size_t)w * h * 4, 0);
    m_ePixelFormat = eFormat;
    CC_SAFE_RELEASE_NULL(m_pTexture);
    m_pTexture = new CCTexture2D();
    // The zeroed pixels make an RGBA texture start out fully transparent instead of holding
    // undefined content. Four bytes per pixel are enough for the 16-bit formats too, which read
    // only part of the buffer.
    if (!m_pTexture->initWithData(&blank[0], eFormat, (unsigned int)w, (unsigned int)h,
                                  CCSizeMake((float)w, (float)h)))
    {
        CC_SAFE_RELEASE_NULL(m_pTexture);
        return false;
    }

    GLint oldFBO = 0;
    GLint oldRBO = 0;
    // The bindings are remembered because this may run while another target is being drawn into;
    // both are put back below on success and on failure.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &oldRBO);

    glGenFramebuffers(1, &m_uFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           m_pTexture->getName(), 0);
    if (uDepthStencilFormat != 0)
    {
        glGenRenderbuffers(1, &m_uDepthRenderBufffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_uDepthRenderBufffer);
        // Same size as the colour texture, since GLES 2 demands equal dimensions for the
        // attachments of a complete framebuffer.
        glRenderbufferStorage(GL_RENDERBUFFER, uDepthStencilFormat, (GLsizei)w, (GLsizei)h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  m_uDepthRenderBufffer);
        // The packed format carries depth and stencil in one renderbuffer. GLES 2 has no combined
        // attachment point, so the same buffer is attached twice.
        if (uDepthStencilFormat == GL_DEPTH24_STENCIL8_OES)
        {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      m_uDepthRenderBufffer);
        }
    }
    // Has to be asked while the new framebuffer is still bound; after the restore below it would
    // report on the old one.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindRenderbuffer(GL_RENDERBUFFER, (GLuint)oldRBO);
    glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)oldFBO);
    if (status != GL_FRAMEBUFFER_COMPLETE)
    {
        CCLog("cocos2d: CCRenderTexture: Could not attach texture to framebuffer (0x%04X)", status);
        return false;
    }

    // Nearest filtering, so the texture is shown without blending neighbouring pixels.
    m_pTexture->setAliasTexParameters();
    CCSprite* sprite = CCSprite::createWithTexture(m_pTexture);
    if (!sprite)
    {
        return false;
    }
    // Takes a reference of its own on the autoreleased sprite, apart from the one addChild()
    // takes, so m_pSprite stays valid even if the child is removed.
    setSprite(sprite);
    // GL rows run bottom up; the sprite shows the texture the right way up.
    m_pSprite->setScaleY(-1);
    // Treats the texture's colours as already multiplied by alpha. White at half opacity stored as
    // 0.5 with alpha 0.5 adds 0.5 here; a GL_SRC_ALPHA source factor would multiply again and
    // leave 0.25.
    ccBlendFunc blend = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    m_pSprite->setBlendFunc(blend);
    addChild(m_pSprite);
    return true;
}

void CCRenderTexture::begin()
{
    // A second begin() without end() is ignored; otherwise it would save this texture's own
    // framebuffer and viewport as the state to return to.
    if (!m_pTexture || m_bBegun)
    {
        return;
    }
    m_bBegun = true;
    // Both matrices are pushed before the director resets its projection and before the scaling
    // below, so that end() can undo those changes with one pop each.
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPushMatrix();
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPushMatrix();
    glGetIntegerv(GL_VIEWPORT, m_aOldViewport);

    CCDirector* director = CCDirector::sharedDirector();
    director->setProjection(director->getProjection());

    // The window's projection, scaled so that the texture covers the rectangle
    // (0, 0, texture width, texture height) of the window's space.
    const CCSize& texSize = m_pTexture->getContentSizeInPixels();
    CCSize size = director->getWinSizeInPixels();
    // For a 960 x 640 window and a 480 x 320 texture both ratios are 2. The bounds below are then
    // -0.5 to 0.5, which scales x and y by 2.
    float widthRatio = size.width / texSize.width;
    float heightRatio = size.height / texSize.height;
    glViewport(0, 0, (GLsizei)texSize.width, (GLsizei)texSize.height);
    kmMat4 orthoMatrix;
    kmMat4OrthographicProjection(&orthoMatrix, -1.0f / widthRatio, 1.0f / widthRatio,
                                 -1.0f / heightRatio, 1.0f / heightRatio, -1, 1);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLMultMatrix(&orthoMatrix);

    // The previous framebuffer need not be 0: it may belong to another render texture. Nested
    // targets therefore work as long as the inner one ends first.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_nOldFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a)
{
    beginWithClear(r, g, b, a, 0.0f, 0);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue)
{
    beginWithClear(r, g, b, a, depthValue, 0);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue,
                                     int stencilValue)
{
    begin();
    GLfloat clearColor[4];
    GLfloat depthClearValue = 0;
    GLint stencilClearValue = 0;
    // The clear values are GL state shared with the rest of the program. They are read here and
    // put back after glClear, so later clears elsewhere keep their own colour, depth and stencil.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depthClearValue);
    glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &stencilClearValue);

    glClearColor(r, g, b, a);
    glClearDepthf(depthValue);
    glClearStencil(stencilValue);
    // Comes after begin() so that it reaches the texture's framebuffer. Bits for a depth or
    // stencil buffer that is not attached have no effect.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glClearDepthf(depthClearValue);
    glClearStencil(stencilClearValue);
}

void CCRenderTexture::end()
{
    // An end() without a begin() must not pop matrices it never pushed or bind a stale
    // framebuffer.
    if (!m_bBegun)
    {
        return;
    }
    m_bBegun = false;
    glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)m_nOldFBO);
    // Everything as before begin(): the caller may be in the middle of drawing.
    glViewport(m_aOldViewport[0], m_aOldViewport[1], m_aOldViewport[2], m_aOldViewport[3]);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPopMatrix();
    // Model-view is handled last, so it is the current matrix mode on return whatever the mode was
    // before begin().
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPopMatrix();
}

void CCRenderTexture::clear(float r, float g, float b, float a)
{
    beginWithClear(r, g, b, a);
    end();
}

void CCRenderTexture::clearDepth(float depthValue)
{
    begin();
    GLfloat depthClearValue = 0;
    // Read and put back around the clear, as in beginWithClear(), because the value is shared GL
    // state.
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depthClearValue);
    glClearDepthf(depthValue);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepthf(depthClearValue);
    end();
}

void CCRenderTexture::clearStencil(int stencilValue)
{
    GLint stencilClearValue = 0;
    glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &stencilClearValue);
    glClearStencil(stencilValue);
    glClear(GL_STENCIL_BUFFER_BIT);
    glClearStencil(stencilClearValue);
}

// Reads the pixels back from the framebuffer into a temporary buffer, optionally reverses the rows
// and wraps them in a new image. Only RGBA8888 is accepted. NULL means no texture, another format
// or a failed image setup.
CCImage* CCRenderTexture::newCCImage(bool flipImage)
{
    if (!m_pTexture)
    {
        return NULL;
    }
    if (m_ePixelFormat != kCCTexture2DPixelFormat_RGBA8888)
    {
        CCLog("cocos2d: only RGBA8888 can be saved as image");
        return NULL;
    }
    const CCSize& size = m_pTexture->getContentSizeInPixels();
    int width = (int)size.width;
    int height = (int)size.height;
    // Computed as size_t so that the products with the height below are not done in int.
    size_t rowBytes = (size_t)width * 4;
    std::vector<GLubyte> pixels(rowBytes * height);

    // Read in the texture's own framebuffer whether or not drawing into it is under way.
    bool wasBegun = m_bBegun;
    // The earlier state was noted before this call because begin() sets the flag itself. A pass
    // the caller has open is left open.
    if (!wasBegun)
    {
        begin();
    }
    // Rows must be packed without gaps to fit the buffer. With an alignment of 8, a 3-pixel row of
    // 12 bytes would be padded to 16 and the read would run past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[0]);
    if (!wasBegun)
    {
        end();
    }

    if (flipImage)
    {
        std::vector<GLubyte> flipped(pixels.size());
        for (int row = 0; row < height; ++row)
        {
            // glReadPixels delivers the bottom row first, so rows are copied in reverse: with
            // height 4, row 0 comes from source row 3.
            memcpy(&flipped[row * rowBytes], &pixels[(height - row - 1) * rowBytes], rowBytes);
        }
        pixels.swap(flipped);
    }
    CCImage* image = new CCImage();
    if (!image->initWithImageData(&pixels[0], (int)pixels.size(), CCImage::kFmtRawData, width,
                                  height, 8))
    {
        image->release();
        return NULL;
    }
    return image;
}

bool CCRenderTexture::saveToFile(const char* szFilePath)
{
    if (!szFilePath)
    {
        return false;
    }
    // Flipped so that the file starts with the top row. The image belongs to this method and is
    // released whether or not the write succeeds.
    CCImage* image = newCCImage(true);
    if (!image)
    {
        return false;
    }
    std::string fullPath = CCFileUtils::sharedFileUtils()->getWriteablePath() + szFilePath;
    bool ok = image->saveToFile(fullPath.c_str(), true);
    image->release();
    return ok;
}

bool CCRenderTexture::saveToFile(const char* name, tCCImageFormat format)
{
    // The format is only checked for being one of the two known values and is not passed on:
    // "shot.png" with kCCImageFormatJPEG is still handled by its name.
    if (format != kCCImageFormatJPEG && format != kCCImageFormatPNG)
    {
        CCLog("cocos2d: the image can only be saved as JPG or PNG format");
        return false;
    }
    // The file's extension decides the format, as for saveToFile(name).
    return saveToFile(name);
}

void CCRenderTexture::listenToBackground(CCObject* obj)
{
    CC_UNUSED_PARAM(obj);
}

NS_CC_END
