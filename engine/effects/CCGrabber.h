#ifndef __EFFECTS_CCGRABBER_H__
#define __EFFECTS_CCGRABBER_H__

#include <GLES2/gl2.h>

#include "CCObject.h"

NS_CC_BEGIN

class CCTexture2D;

/** Redirects drawing into a texture through a framebuffer object of its own, so a grid
 *  effect can draw a node and its children once and then show that picture distorted. */
class CC_DLL CCGrabber : public CCObject
{
public:
    CCGrabber(void);
    virtual ~CCGrabber(void);

    /** Attaches the texture to the grabber's framebuffer; false (with a log line) when GL
     *  refuses it as a colour target. */
    bool grab(CCTexture2D* pTexture);
    /** From here on drawing goes into the texture, which starts transparent. */
    void beforeRender(CCTexture2D* pTexture);
    /** Back to the framebuffer and clear colour of before beforeRender. */
    void afterRender(CCTexture2D* pTexture);

protected:
    GLuint m_fbo;
    GLint m_oldFBO;
    GLfloat m_oldClearColor[4];
};

NS_CC_END

#endif
