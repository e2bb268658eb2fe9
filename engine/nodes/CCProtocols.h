#ifndef __CCPROTOCOLS_H__
#define __CCPROTOCOLS_H__

#include "ccTypes.h"

NS_CC_BEGIN

class CCTexture2D;

/** Color and opacity of a node. */
class CC_DLL CCRGBAProtocol
{
public:
    virtual ~CCRGBAProtocol() {}
    virtual void setColor(const ccColor3B& color) = 0;
    virtual const ccColor3B& getColor(void) = 0;
    virtual GLubyte getOpacity(void) = 0;
    virtual void setOpacity(GLubyte opacity) = 0;
    /** Whether the opacity is multiplied into the color (premultiplied-alpha textures). */
    virtual void setOpacityModifyRGB(bool bValue) = 0;
    virtual bool isOpacityModifyRGB(void) = 0;
};

/** A node's blend function. */
class CC_DLL CCBlendProtocol
{
public:
    virtual ~CCBlendProtocol() {}
    virtual void setBlendFunc(ccBlendFunc blendFunc) = 0;
    virtual ccBlendFunc getBlendFunc(void) = 0;
};

/** A node drawn with a texture. */
class CC_DLL CCTextureProtocol : public CCBlendProtocol
{
public:
    virtual CCTexture2D* getTexture(void) = 0;
    virtual void setTexture(CCTexture2D* texture) = 0;
};

/** A node that shows a string. */
class CC_DLL CCLabelProtocol
{
public:
    virtual ~CCLabelProtocol() {}
    virtual void setString(const char* label) = 0;
    virtual const char* getString(void) = 0;
};

/** Told when the director's projection is custom and must be applied. */
class CC_DLL CCDirectorDelegate
{
public:
    virtual ~CCDirectorDelegate() {}
    virtual void updateProjection(void) = 0;
};

NS_CC_END

#endif
