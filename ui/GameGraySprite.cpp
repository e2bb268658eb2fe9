/*
 * Loads a picture as a sprite and sets it up to be drawn by the shader cache's gray program.
 */
#include "ui/GameGraySprite.h"

#include "CCGLProgram.h"
#include "CCShaderCache.h"

USING_NS_CC;

namespace QZRM {

GameGraySprite* GameGraySprite::create(const char* file)
{
    GameGraySprite* sprite = new GameGraySprite();
    if (sprite->initWithFile(file))
    {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return NULL;
}

bool GameGraySprite::initWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    if (!CCSprite::initWithTexture(texture, rect, false))
    {
        return false;
    }
    // Set after the base init, which chooses its own blending and program. GL_ONE suits colours
    // already multiplied by alpha.
    ccBlendFunc blend = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    setBlendFunc(blend);
    // without the gray program the picture keeps the normal one rather than drawing nothing
    if (CCGLProgram* gray =
            CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColorgray))
    {
        setShaderProgram(gray);
    }
    return true;
}

} // namespace QZRM
