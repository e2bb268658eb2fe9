/*
 * Lets a caller draw into a texture through a private framebuffer object. grab attaches the
 * texture once; after that each picture is drawn between beforeRender and afterRender. The
 * framebuffer binding and clear colour found at the start are kept in members until afterRender
 * puts them back, so the two calls must come in pairs and one grabber cannot be nested inside
 * itself. Different grabbers can nest, since each saves what it found. Creating, using and
 * destroying a grabber all need a current GL context.
 */
#include "CCGrabber.h"

#include "CCTexture2D.h"
#include "ccMacros.h"

NS_CC_BEGIN

CCGrabber::CCGrabber(void)
    : m_fbo(0)
    , m_oldFBO(0)
{
    for (int i = 0; i < 4; ++i)
    {
        m_oldClearColor[i] = 0.0f;
    }
    glGenFramebuffers(1, &m_fbo);
}

CCGrabber::~CCGrabber(void)
{
    if (m_fbo)
    {
        glDeleteFramebuffers(1, &m_fbo);
    }
}

// The texture is attached by its GL name and not retained, so the caller has to keep it alive as
// long as the grabber draws into it.
bool CCGrabber::grab(CCTexture2D* pTexture)
{
    if (!pTexture)
    {
        return false;
    }
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_oldFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pTexture->getName(),
                           0);
    // The check applies to the framebuffer bound at that moment, so it has to come before the old
    // binding is restored. The restore in turn comes before the result is judged, so failure also
    // leaves the caller's framebuffer bound.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, m_oldFBO);
    if (status != GL_FRAMEBUFFER_COMPLETE)
    {
        CCLog("cocos2d: Frame Grabber: could not attach texture to framebuffer");
        return false;
    }
    return true;
}

// The parameter is not used: drawing goes to the texture that grab attached, so grab must have
// succeeded first.
void CCGrabber::beforeRender(CCTexture2D* pTexture)
{
    CC_UNUSED_PARAM(pTexture);
    // Read anew for each picture, because the binding may differ from the one seen in grab, for
    // example when this happens inside another grabber's drawing.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_oldFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);

    // the picture of the node alone: whatever was drawn before it must not show through
    glGetFloatv(GL_COLOR_CLEAR_VALUE, m_oldClearColor);
    // Alpha 0 keeps the places the node does not cover transparent when the picture is shown. grab
    // attaches a colour texture only, so the depth bit has no buffer to clear here.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Relies on the values saved by the preceding beforeRender; without it, old or initial ones would
// be set.
void CCGrabber::afterRender(CCTexture2D* pTexture)
{
    CC_UNUSED_PARAM(pTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, m_oldFBO);
    glClearColor(m_oldClearColor[0], m_oldClearColor[1], m_oldClearColor[2], m_oldClearColor[3]);
}

NS_CC_END
