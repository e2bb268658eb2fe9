/*
 * Turns one mask record into a sprite holding a cut-out of the map's own picture. The record's
 * pixels become an alpha-only sprite; the map and then that sprite are drawn into an off-screen
 * target, which is copied into the mask's own texture. Whatever the map holds at that moment is
 * drawn, so its size and unmirrored tiles must already be in place.
 */
#include "world/map/MapMask.h"

#include <vector>

#include "CCGL.h"
#include "CCImage.h"
#include "CCRenderTexture.h"
#include "CCTexture2D.h"
#include "world/map/MapFormat.h"
#include "world/map/WebMap.h"

USING_NS_CC;

namespace QZRM {

MapMask* MapMask::createWithRecord(const MapMaskRecord& record, WebMap* map)
{
    MapMask* mask = new MapMask();
    if (!mask->initWithRecord(record, map))
    {
        delete mask;
        return NULL;
    }
    mask->autorelease();
    return mask;
}

bool MapMask::initWithRecord(const MapMaskRecord& record, WebMap* map)
{
    const unsigned width = record.width;
    const unsigned height = record.height;
    // Tags keep the mask's place in 15 bits of x and 16 of y: a mask that would not fit
    // would be put back elsewhere when the map is mirrored.
    const float bottom =
        map->getContentSize().height - static_cast<float>(record.y) - static_cast<float>(height);
    // Records count y down from the map's top, cocos2d-x up from the bottom: on a map 600 high, y
    // 100 and height 50 give bottom 450. A negative bottom means the mask reaches below the map.
    if (record.x > MapFormat::kMaxMaskTagX || bottom < 0 || bottom > MapFormat::kMaxMaskTagY)
    {
        CCLog("map mask at (%u,%u) refused: its place does not fit the mask tag", record.x,
              record.y);
        return false;
    }
    if (width == 0 || height == 0)
    {
        return false;
    }
    std::vector<unsigned char> alpha(record.pixels.size());
    for (size_t i = 0; i < alpha.size(); ++i)
    {
        alpha[i] = record.pixels[i] == MapFormat::kMaskInside ? MapFormat::kMaskAlpha : 0;
    }
    CCTexture2D* texture = new CCTexture2D();
    texture->autorelease();
    if (!texture->initWithData(alpha.data(), kCCTexture2DPixelFormat_A8, width, height,
                               CCSize(static_cast<float>(width), static_cast<float>(height))))
    {
        return false;
    }
    CCSprite* alphaSprite = CCSprite::createWithTexture(texture, CCRect(0, 0, width, height));
    if (!alphaSprite)
    {
        return false;
    }
    alphaSprite->setAnchorPoint(CCPointZero);
    alphaSprite->setPosition(CCPoint(static_cast<float>(record.x), bottom));
    // keeps the map's pixels at the mask's strength inside the mask, nothing outside
    ccBlendFunc blend = {GL_ZERO, GL_SRC_ALPHA};
    // The destination is multiplied by the source alpha in all four channels: a value of 200
    // becomes 200 * 221 / 255, about 173, inside the mask and 0 outside.
    alphaSprite->setBlendFunc(blend);
    return renderMapImage(map, alphaSprite);
}

bool MapMask::renderMapImage(WebMap* map, CCSprite* alpha)
{
    const int width = static_cast<int>(alpha->getContentSize().width);
    const int height = static_cast<int>(alpha->getContentSize().height);
    CCRenderTexture* target = new CCRenderTexture();
    if (!target->initWithWidthAndHeight(width, height, kCCTexture2DPixelFormat_RGBA8888))
    {
        target->release();
        return false;
    }
    const CCPoint position = alpha->getPosition();
    const CCPoint anchor = alpha->getAnchorPoint();
    // Brings the mask's lower left corner to the target's origin: a mask at (300,450) moves the
    // map to (-300,-450).
    map->setPosition(CCPoint(-position.x, -position.y));
    alpha->setPosition(CCPointZero);
    alpha->setAnchorPoint(CCPointZero);

    target->begin();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, width, height);
    map->visit();
    // Must follow the map, because its blend only scales what the target already holds.
    alpha->visit();
    glDisable(GL_SCISSOR_TEST);
    target->end();

    CCImage* image = target->newCCImage();
    bool made = false;
    if (image)
    {
        CCTexture2D* texture = new CCTexture2D();
        // The sprite retains the texture it takes, so the reference from new is dropped either
        // way.
        made = texture->initWithImage(image) && initWithTexture(texture);
        texture->release();
        image->release();
    }
    target->release();
    setAnchorPoint(anchor);
    setPosition(position);
    return made;
}

} // namespace QZRM
