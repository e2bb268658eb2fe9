#ifndef __CCATLAS_NODE_H__
#define __CCATLAS_NODE_H__

#include "CCNode.h"
#include "CCProtocols.h"
#include "ccTypes.h"

NS_CC_BEGIN

class CCTextureAtlas;

// A node drawing a grid-cut texture (tiles of one size) as quads of one atlas, tinted by
// one colour. Subclasses fill the quads in updateAtlasValues.
class CC_DLL CCAtlasNode : public CCNode, public CCRGBAProtocol, public CCTextureProtocol
{
public:
    CCAtlasNode();
    virtual ~CCAtlasNode();

    // Tile sizes in points. Null when the tile file cannot be loaded.
    static CCAtlasNode* create(const char* tile, unsigned int tileWidth, unsigned int tileHeight,
                               unsigned int itemsToRender);
    bool initWithTileFile(const char* tile, unsigned int tileWidth, unsigned int tileHeight,
                          unsigned int itemsToRender);

    // Writes the quads; nothing in the base class.
    virtual void updateAtlasValues();
    virtual void draw(void);

    // CCRGBAProtocol
    virtual const ccColor3B& getColor(void);
    virtual void setColor(const ccColor3B& color);
    virtual GLubyte getOpacity(void);
    virtual void setOpacity(GLubyte opacity);
    virtual void setOpacityModifyRGB(bool isOpacityModifyRGB);
    virtual bool isOpacityModifyRGB(void);

    // CCTextureProtocol
    virtual CCTexture2D* getTexture(void);
    virtual void setTexture(CCTexture2D* texture);
    virtual ccBlendFunc getBlendFunc(void);
    virtual void setBlendFunc(ccBlendFunc blendFunc);

    virtual CCTextureAtlas* getTextureAtlas(void);
    virtual void setTextureAtlas(CCTextureAtlas* atlas);
    virtual unsigned int getQuadsToDraw(void);
    virtual void setQuadsToDraw(unsigned int quadsToDraw);

protected:
    void calculateMaxItems();
    void updateBlendFunc();
    void updateOpacityModifyRGB();

    unsigned int m_uItemsPerRow;
    unsigned int m_uItemsPerColumn;
    // In pixels.
    unsigned int m_uItemWidth;
    unsigned int m_uItemHeight;
    ccColor3B m_tColorUnmodified;
    CCTextureAtlas* m_pTextureAtlas;
    bool m_bIsOpacityModifyRGB;
    ccBlendFunc m_tBlendFunc;
    unsigned int m_uQuadsToDraw;
    GLint m_nUniformColor;
    GLubyte m_cOpacity;
    ccColor3B m_tColor;
};

NS_CC_END

#endif
