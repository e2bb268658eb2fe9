#ifndef __CCBITMAP_FONT_ATLAS_H__
#define __CCBITMAP_FONT_ATLAS_H__

#include <map>
#include <string>
#include <vector>
#include "CCSpriteBatchNode.h"
#include "CCProtocols.h"
#include "ccTypes.h"

NS_CC_BEGIN

enum {
    kCCLabelAutomaticWidth = -1,
};

// One character of a bitmap font: its rectangle in the atlas (pixels), where it sits
// relative to the pen, and how far the pen moves after it.
typedef struct _BMFontDef
{
    unsigned int charID;
    CCRect rect;
    short xOffset;
    short yOffset;
    short xAdvance;
} ccBMFontDef;

typedef struct _BMFontPadding
{
    int left;
    int top;
    int right;
    int bottom;
} ccBMFontPadding;

// A parsed ".fnt" file (the text format of the bitmap font tools), one atlas page.
class CC_DLL CCBMFontConfiguration : public CCObject
{
public:
    CCBMFontConfiguration();
    virtual ~CCBMFontConfiguration();
    const char* description();

    // Null when the file cannot be read or names no atlas page.
    static CCBMFontConfiguration* create(const char* FNTfile);
    bool initWithFNTfile(const char* FNTfile);

    inline const char* getAtlasName() { return m_sAtlasName.c_str(); }
    inline void setAtlasName(const char* atlasName) { m_sAtlasName = atlasName ? atlasName : ""; }

    // Null when the font has no such character.
    const ccBMFontDef* fontDefForCharacter(unsigned int charID) const;
    int kerningAmount(unsigned int first, unsigned int second) const;

    std::map<unsigned int, ccBMFontDef> m_pFontDefDictionary;
    unsigned int m_nCommonHeight;
    ccBMFontPadding m_tPadding;
    std::string m_sAtlasName;
    std::map<unsigned long long, int> m_pKerningDictionary;

private:
    bool parseConfigFile(const char* controlFile);
    void parseCharacterDefinition(const std::string& line, ccBMFontDef* characterDefinition);
    void parseInfoArguments(const std::string& line);
    void parseCommonArguments(const std::string& line);
    bool parseImageFileName(const std::string& line, const char* fntFile);
    void parseKerningEntry(const std::string& line);
};

// A label drawn from a bitmap font: each character is a sprite of the font's atlas,
// batched. Lines break at '\n' and, with a width set, before words that would run past it.
class CC_DLL CCLabelBMFont : public CCSpriteBatchNode, public CCLabelProtocol, public CCRGBAProtocol
{
public:
    CCLabelBMFont();
    virtual ~CCLabelBMFont();

    // Forgets the parsed font files.
    static void purgeCachedData();

    // Null when the font file cannot be loaded.
    static CCLabelBMFont* create(const char* str, const char* fntFile, float width,
                                 CCTextAlignment alignment, CCPoint imageOffset);
    static CCLabelBMFont* create(const char* str, const char* fntFile, float width,
                                 CCTextAlignment alignment);
    static CCLabelBMFont* create(const char* str, const char* fntFile, float width);
    static CCLabelBMFont* create(const char* str, const char* fntFile);
    // A label without font (set one with setFntFile).
    static CCLabelBMFont* create();

    bool init();
    bool initWithString(const char* str, const char* fntFile, float width = kCCLabelAutomaticWidth,
                        CCTextAlignment alignment = kCCTextAlignmentLeft,
                        CCPoint imageOffset = CCPointZero);

    // Lays the characters out as sprites and sets the content size.
    void createFontChars();

    // CCLabelProtocol; a null string counts as empty.
    virtual void setString(const char* label);
    virtual void setString(const char* label, bool fromUpdate);
    virtual void updateString(bool fromUpdate);
    virtual const char* getString(void);
    virtual void setCString(const char* label);

    virtual void setAnchorPoint(const CCPoint& var);
    // Breaks lines by the width and aligns them.
    virtual void updateLabel();
    virtual void setAlignment(CCTextAlignment alignment);
    virtual void setWidth(float width);
    virtual void setLineBreakWithoutSpace(bool breakWithoutSpace);
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);

    void setFntFile(const char* fntFile);
    const char* getFntFile();

    // CCRGBAProtocol
    virtual void setColor(const ccColor3B& color);
    virtual const ccColor3B& getColor(void);
    virtual GLubyte getOpacity(void);
    virtual void setOpacity(GLubyte opacity);
    virtual void setOpacityModifyRGB(bool bValue);
    virtual bool isOpacityModifyRGB(void);

protected:
    int kerningAmountForFirst(unsigned int first, unsigned int second);
    // The text with line breaks for the width (the string as given when no width is set).
    std::vector<unsigned int> wrappedText();
    void alignLines();

    CCBMFontConfiguration* m_pConfiguration;
    std::vector<unsigned int> m_sString; // what is shown, code points
    std::string m_sInitialStringUTF8;    // what was set
    CCTextAlignment m_pAlignment;
    float m_fWidth;
    bool m_bLineBreakWithoutSpaces;
    CCPoint m_tImageOffset;
    GLubyte m_cOpacity;
    ccColor3B m_tColor;
    bool m_bIsOpacityModifyRGB;
    std::string m_sFntFile;
    // Per character of m_sString: the line it is on (for alignment).
    std::vector<int> m_lineOfCharacter;
    std::vector<float> m_lineWidths;
};

// The configuration of a font file, parsed once and kept until purgeCachedData.
CC_DLL CCBMFontConfiguration* FNTConfigLoadFile(const char* file);
CC_DLL void FNTConfigRemoveCache(void);

NS_CC_END

#endif
