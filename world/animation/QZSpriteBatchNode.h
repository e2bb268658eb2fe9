#ifndef WORLD_ANIMATION_QZSPRITEBATCHNODE_H
#define WORLD_ANIMATION_QZSPRITEBATCHNODE_H

// QZSpriteBatchNode: the engine's sprite batch with a draw mode. Every animation frame draws
// its clips through one; the frame's mode picks a shader program of the shader cache or a
// blend function:
//   0 (and any other value)  the plain textured program, blend as initialised
//   1  the black-to-transparent program        2  plain, blend {DST_COLOR, ONE_MINUS_SRC_ALPHA}
//   3  plain, blend {DST_ALPHA, ONE_MINUS_SRC_ALPHA}
//   4  the alpha-atlas (ETC) program           5  plain, blend {SRC_ALPHA, ONE_MINUS_SRC_COLOR}
// The mode is applied after the texture's own blend function, so it wins over it.

#include "CCSpriteBatchNode.h"

class QZSpriteBatchNode : public cocos2d::CCSpriteBatchNode
{
public:
    enum DrawMode {
        kDrawModeNormal = 0,
        kDrawModeTransparent = 1,
        kDrawModeMultiply = 2,
        kDrawModeDestinationAlpha = 3,
        kDrawModeAlphaAtlas = 4,
        kDrawModeInverseColour = 5,
    };

    // Autoreleased; null when the texture cannot be loaded.
    static QZSpriteBatchNode* create(const char* file, unsigned int capacity, int mode);
    static QZSpriteBatchNode* createWithTexture(cocos2d::CCTexture2D* texture,
                                                unsigned int capacity, int mode);

    QZSpriteBatchNode();

    // A capacity of 0 gives the engine's default capacity for the atlas. False only when the
    // atlas cannot hold that many quads.
    bool initWithTexture(cocos2d::CCTexture2D* texture, unsigned int capacity, int mode);
    // The texture through the texture cache; a null or unloadable file logs
    // "QZSpriteBatchNode::initWithFile texture is null file name is <file>" and gives false.
    bool initWithFile(const char* file, unsigned int capacity, int mode);

    void setMode(int mode);

    // The whole batch in one draw call with the node's program and blend function; nothing
    // (and no GL state change) without quads.
    virtual void draw(void);
};

#endif
