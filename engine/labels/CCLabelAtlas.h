#ifndef __CCLABEL_ATLAS_H__
#define __CCLABEL_ATLAS_H__

#include <string>
#include "CCAtlasNode.h"

NS_CC_BEGIN

// A label from a character map: a texture of equal cells in character order, starting at
// startCharMap. Fast for digits and scores; one byte per character.
class CC_DLL CCLabelAtlas : public CCAtlasNode, public CCLabelProtocol
{
public:
    CCLabelAtlas();
    virtual ~CCLabelAtlas();

    // Null when the map cannot be loaded.
    static CCLabelAtlas* create(const char* label, const char* charMapFile, unsigned int itemWidth,
                                unsigned int itemHeight, unsigned int startCharMap);
    // From a plist (version 1: "textureFilename", "itemWidth", "itemHeight", "firstChar").
    static CCLabelAtlas* create(const char* string, const char* fntFile);

    bool initWithString(const char* label, const char* charMapFile, unsigned int itemWidth,
                        unsigned int itemHeight, unsigned int startCharMap);
    bool initWithString(const char* string, const char* fntFile);

    virtual void updateAtlasValues();
    // A null label counts as empty.
    virtual void setString(const char* label);
    virtual const char* getString(void);

protected:
    std::string m_sString;
    unsigned int m_uMapStartChar;
};

NS_CC_END

#endif
