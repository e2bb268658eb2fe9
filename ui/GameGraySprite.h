#ifndef UI_GAMEGRAYSPRITE_H
#define UI_GAMEGRAYSPRITE_H

#include "CCSprite.h"

namespace QZRM {

// A picture drawn in gray scale (the gray program of the shader cache), for things scripts
// show as not available.
class GameGraySprite : public cocos2d::CCSprite
{
public:
    // Null when the picture cannot be loaded.
    static GameGraySprite* create(const char* file);

    virtual bool initWithTexture(cocos2d::CCTexture2D* texture, const cocos2d::CCRect& rect);
};

} // namespace QZRM

#endif
