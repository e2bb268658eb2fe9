/*
 * Lays out one line of text as quads cut from a grid of equal cells, one quad per byte. Both ways
 * of setting up a label go through the base class's tile setup, after which the start character is
 * stored and the text set. Setting text grows the atlas when needed, rewrites the quads from index
 * 0, then updates the content size and the number of quads the base class draws.
 */
#include "CCLabelAtlas.h"

#include <string.h>

#include "CCDictionary.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCString.h"
#include "CCTexture2D.h"
#include "CCTextureAtlas.h"
#include "ccMacros.h"

NS_CC_BEGIN

CCLabelAtlas::CCLabelAtlas()
    : m_uMapStartChar(0)
{}

CCLabelAtlas::~CCLabelAtlas() {}

CCLabelAtlas* CCLabelAtlas::create(const char* label, const char* charMapFile,
                                   unsigned int itemWidth, unsigned int itemHeight,
                                   unsigned int startCharMap)
{
    CCLabelAtlas* labelAtlas = new CCLabelAtlas();
    if (labelAtlas->initWithString(label, charMapFile, itemWidth, itemHeight, startCharMap))
    {
        labelAtlas->autorelease();
        return labelAtlas;
    }
    delete labelAtlas;
    return NULL;
}

CCLabelAtlas* CCLabelAtlas::create(const char* string, const char* fntFile)
{
    CCLabelAtlas* labelAtlas = new CCLabelAtlas();
    if (labelAtlas->initWithString(string, fntFile))
    {
        labelAtlas->autorelease();
        return labelAtlas;
    }
    delete labelAtlas;
    return NULL;
}

bool CCLabelAtlas::initWithString(const char* label, const char* charMapFile,
                                  unsigned int itemWidth, unsigned int itemHeight,
                                  unsigned int startCharMap)
{
    const char* text = label ? label : "";
    if (!CCAtlasNode::initWithTileFile(charMapFile, itemWidth, itemHeight,
                                       (unsigned int)strlen(text)))
    {
        return false;
    }
    // Has to be stored before setString, which turns bytes into cell indices with it.
    m_uMapStartChar = startCharMap;
    setString(text);
    return true;
}

bool CCLabelAtlas::initWithString(const char* string, const char* fntFile)
{
    if (!fntFile)
    {
        return false;
    }
    std::string path = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(fntFile);
    CCDictionary* dict = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(path);
    if (!dict || dict->valueForKey("version")->intValue() != 1)
    {
        CCLog("cocos2d: CCLabelAtlas: %s is not a character map of version 1", fntFile);
        return false;
    }
    // The texture name is resolved against the path of the plist that names it.
    std::string texture = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(
        dict->valueForKey("textureFilename")->getCString(), path.c_str());
    float scale = CC_CONTENT_SCALE_FACTOR();
    // The plist gives pixels, while initWithTileFile takes points and multiplies by the scale
    // again: 32 pixels at scale 2 are passed as 16.
    unsigned int width = (unsigned int)(dict->valueForKey("itemWidth")->intValue() / scale);
    unsigned int height = (unsigned int)(dict->valueForKey("itemHeight")->intValue() / scale);
    unsigned int startChar = (unsigned int)dict->valueForKey("firstChar")->intValue();
    return initWithString(string, texture.c_str(), width, height, startChar);
}

// Writes quads 0 to n - 1, so the atlas must have at least that capacity; setString sees to it
// before calling.
void CCLabelAtlas::updateAtlasValues()
{
    unsigned int n = (unsigned int)m_sString.length();
    // Read as unsigned so that bytes above 127 do not become negative character codes.
    const unsigned char* s = (const unsigned char*)m_sString.c_str();
    CCTexture2D* texture = m_pTextureAtlas->getTexture();
    float textureWide = (float)texture->getPixelsWide();
    float textureHigh = (float)texture->getPixelsHigh();
    float scale = CC_CONTENT_SCALE_FACTOR();
    float itemWidth = m_uItemWidth / scale;
    float itemHeight = m_uItemHeight / scale;
    // This colour is fixed in the quads when they are written; a later setColor changes only what
    // draw passes as the uniform.
    ccColor4B colour = {m_tColor.r, m_tColor.g, m_tColor.b, m_cOpacity};

    for (unsigned int i = 0; i < n; i++)
    {
        // Characters outside the map show its first cell rather than some other texel.
        unsigned int index = s[i] >= m_uMapStartChar ? s[i] - m_uMapStartChar : 0;
        // A cell wider than the texture gives 0 items per row, which is also why the divisors
        // below fall back to 1.
        if (m_uItemsPerRow == 0 || index >= m_uItemsPerRow * m_uItemsPerColumn)
        {
            index = 0;
        }
        // Here row holds the column within the grid and col the row. With start character 48 and 5
        // cells of 32 pixels per row in a 160 by 64 texture, '7' (55) has index 7, so row is 2,
        // col is 1, left is 64 / 160 = 0.4 and top is 32 / 64 = 0.5.
        float row = (float)(index % (m_uItemsPerRow ? m_uItemsPerRow : 1));
        float col = (float)(index / (m_uItemsPerRow ? m_uItemsPerRow : 1));
        float left = row * m_uItemWidth / textureWide;
        float right = left + m_uItemWidth / textureWide;
        float top = col * m_uItemHeight / textureHigh;
        float bottom = top + m_uItemHeight / textureHigh;

        ccV3F_C4B_T2F_Quad quad;
        quad.tl.texCoords = tex2(left, top);
        quad.tr.texCoords = tex2(right, top);
        quad.bl.texCoords = tex2(left, bottom);
        quad.br.texCoords = tex2(right, bottom);
        quad.bl.vertices = vertex3(i * itemWidth, 0, 0);
        quad.br.vertices = vertex3(i * itemWidth + itemWidth, 0, 0);
        quad.tl.vertices = vertex3(i * itemWidth, itemHeight, 0);
        quad.tr.vertices = vertex3(i * itemWidth + itemWidth, itemHeight, 0);
        quad.tl.colors = quad.tr.colors = quad.bl.colors = quad.br.colors = colour;
        m_pTextureAtlas->updateQuad(&quad, i);
    }
}

void CCLabelAtlas::setString(const char* label)
{
    const char* text = label ? label : "";
    unsigned int length = (unsigned int)strlen(text);
    // If the atlas cannot grow, the old text, content size and quad count stay in force.
    if (length > m_pTextureAtlas->getCapacity() && !m_pTextureAtlas->resizeCapacity(length))
    {
        return;
    }
    m_sString = text;
    updateAtlasValues();
    float scale = CC_CONTENT_SCALE_FACTOR();
    // Back to points: 5 characters of 32 pixels at scale 2 are 80 points wide.
    setContentSize(CCSizeMake(length * m_uItemWidth / scale, m_uItemHeight / scale));
    // Quads left from a longer text remain in the atlas but are no longer drawn.
    m_uQuadsToDraw = length;
}

const char* CCLabelAtlas::getString(void)
{
    // The pointer is good until the text is next changed.
    return m_sString.c_str();
}

NS_CC_END
