/*
 * Shows text as one sprite per character, cut from a bitmap font's atlas. A font file is parsed
 * line by line into glyph and kerning maps, and the result is cached by file name and shared
 * between labels. A label keeps the UTF-8 text it was given; a full update wraps that text into
 * code points, hides the old sprites, places the glyphs line by line in pixels and finally shifts
 * the lines for alignment. Sprites are tagged with their index in the wrapped text, which is how
 * they are found for reuse and alignment. Layout needs the font and its texture in place first.
 */
#include "CCLabelBMFont.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sstream>

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCPointExtension.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccMacros.h"
#include "ccUTF8.h"

NS_CC_BEGIN

namespace {

// Parsed fonts by file name as the caller wrote it. Created on first use and NULL again after
// FNTConfigRemoveCache.
CCDictionary* s_pConfigurations = NULL;

// The value of key=value in a line of a font file ("" when absent); quotes are dropped.
std::string valueOf(const std::string& line, const char* key)
{
    // The leading space and the equals sign make the match exact: " x=" is found neither in
    // "xoffset=" nor in "max=".
    std::string pattern = std::string(" ") + key + "=";
    size_t start = line.find(pattern);
    if (start == std::string::npos)
    {
        return std::string();
    }
    start += pattern.size();
    // A quoted value may contain spaces: file="my font.png" gives my font.png. Without a closing
    // quote the rest of the line is taken.
    if (start < line.size() && line[start] == '"')
    {
        size_t end = line.find('"', start + 1);
        return line.substr(start + 1,
                           end == std::string::npos ? std::string::npos : end - start - 1);
    }
    size_t end = line.find_first_of(" \t\r\n", start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The layout keeps offsets, advances and kernings in 16 bits and adds them up in 64, so a
// font value outside these ranges is clamped as it is read and no sum of them can overflow.
const int kMinFontValue = -32768;
const int kMaxFontValue = 32767;

// A number of the line, clamped to [low, high] (0 when absent).
int boundedIntOf(const std::string& line, const char* key, int low, int high)
{
    // strtoll itself stops at the limits of long long, so even an overlong number is clamped
    // properly: 40000 with a high of 32767 gives 32767. An absent key yields an empty string,
    // which parses as 0.
    long long value = strtoll(valueOf(line, key).c_str(), NULL, 10);
    return value < low ? low : value > high ? high : (int)value;
}

int intOf(const std::string& line, const char* key)
{
    return boundedIntOf(line, key, INT_MIN, INT_MAX);
}

int fontValueOf(const std::string& line, const char* key)
{
    return boundedIntOf(line, key, kMinFontValue, kMaxFontValue);
}

bool startsWith(const std::string& line, const char* word)
{
    // The word must be followed by a blank or the end of the line. This keeps "chars count=95"
    // from being read as a "char" entry and "kernings" as a "kerning" one.
    size_t length = strlen(word);
    return line.compare(0, length, word) == 0 &&
           (line.size() == length || line[length] == ' ' || line[length] == '\t');
}

unsigned long long kerningKey(unsigned int first, unsigned int second)
{
    // The first character fills the upper 32 bits and the second the lower, so A before V and V
    // before A have different keys. The cast comes before the shift because shifting a 32 bit
    // value by 32 is undefined.
    return ((unsigned long long)first << 32) | second;
}

// Every character sprite shows the label's colour, opacity and alpha mode.
template <typename TSetter, typename TValue>
void setOnCharacters(CCArray* characters, TSetter setter, const TValue& value)
{
    CCObject* child = NULL;
    CCARRAY_FOREACH(characters, child)
    {
        (((CCSprite*)child)->*setter)(value);
    }
}

} // namespace

// Returns a configuration held by the cache, or NULL. The caller does not own it and must retain
// it to keep it past a cache purge, as CCLabelBMFont does. A failed load is not cached, so the
// next call tries the file again.
CCBMFontConfiguration* FNTConfigLoadFile(const char* fntFile)
{
    if (!fntFile)
    {
        return NULL;
    }
    if (!s_pConfigurations)
    {
        s_pConfigurations = new CCDictionary();
    }
    CCBMFontConfiguration* configuration =
        (CCBMFontConfiguration*)s_pConfigurations->objectForKey(fntFile);
    if (!configuration)
    {
        configuration = CCBMFontConfiguration::create(fntFile);
        if (configuration)
        {
            s_pConfigurations->setObject(configuration, fntFile);
        }
    }
    return configuration;
}

// Labels hold their own reference to their font, so emptying the cache does not take it from them.
// The next load starts a new dictionary and parses its file again.
void FNTConfigRemoveCache(void)
{
    if (s_pConfigurations)
    {
        s_pConfigurations->removeAllObjects();
        CC_SAFE_RELEASE_NULL(s_pConfigurations);
    }
}

// ---- CCBMFontConfiguration ----

CCBMFontConfiguration* CCBMFontConfiguration::create(const char* FNTfile)
{
    CCBMFontConfiguration* configuration = new CCBMFontConfiguration();
    if (configuration->initWithFNTfile(FNTfile))
    {
        configuration->autorelease();
        return configuration;
    }
    delete configuration;
    return NULL;
}

CCBMFontConfiguration::CCBMFontConfiguration()
    : m_nCommonHeight(0)
{
    m_tPadding.left = m_tPadding.top = m_tPadding.right = m_tPadding.bottom = 0;
}

CCBMFontConfiguration::~CCBMFontConfiguration() {}

const char* CCBMFontConfiguration::description(void)
{
    // One static buffer serves all configurations: the next call overwrites the text, and longer
    // text is cut to 127 characters.
    static char text[128];
    snprintf(text, sizeof(text), "<CCBMFontConfiguration | Glyphs:%d Kernings:%d | Image = %s>",
             (int)m_pFontDefDictionary.size(), (int)m_pKerningDictionary.size(),
             m_sAtlasName.c_str());
    return text;
}

bool CCBMFontConfiguration::initWithFNTfile(const char* FNTfile)
{
    // Cleared first so that a second init does not mix the glyphs of two fonts.
    m_pFontDefDictionary.clear();
    m_pKerningDictionary.clear();
    return FNTfile && parseConfigFile(FNTfile);
}

// NULL when the font lacks the character. The pointer leads into the map and stays good until the
// entry is removed, as initWithFNTfile does by clearing the map.
const ccBMFontDef* CCBMFontConfiguration::fontDefForCharacter(unsigned int charID) const
{
    std::map<unsigned int, ccBMFontDef>::const_iterator it = m_pFontDefDictionary.find(charID);
    return it == m_pFontDefDictionary.end() ? NULL : &it->second;
}

// The order of the pair matters; a pair without an entry has a kerning of 0.
int CCBMFontConfiguration::kerningAmount(unsigned int first, unsigned int second) const
{
    std::map<unsigned long long, int>::const_iterator it =
        m_pKerningDictionary.find(kerningKey(first, second));
    return it == m_pKerningDictionary.end() ? 0 : it->second;
}

// Reads the file whole and hands each line to the parser for its first word; lines starting with
// other words are skipped. Succeeds only if a usable page line was found, since without one there
// is no atlas to draw from.
bool CCBMFontConfiguration::parseConfigFile(const char* controlFile)
{
    std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(controlFile);
    unsigned long size = 0;
    unsigned char* data =
        CCFileUtils::sharedFileUtils()->getFileData(fullPath.c_str(), "rb", &size);
    if (!data)
    {
        CCLog("cocos2d: Error parsing FNTfile %s", controlFile);
        return false;
    }
    // The length is passed because the data is raw bytes with no promised terminator.
    std::string contents((const char*)data, size);
    delete[] data;

    bool hasPage = false;
    std::istringstream lines(contents);
    std::string line;
    while (std::getline(lines, line))
    {
        // getline removes just the '\n', so a file with Windows line ends leaves a '\r' here.
        if (!line.empty() && line[line.size() - 1] == '\r')
        {
            line.erase(line.size() - 1);
        }
        // Keys are found as " key=": the first word gets the space too.
        std::string padded = " " + line;
        if (startsWith(line, "info"))
        {
            parseInfoArguments(padded);
        }
        else if (startsWith(line, "common"))
        {
            parseCommonArguments(padded);
        }
        else if (startsWith(line, "page"))
        {
            if (!parseImageFileName(padded, fullPath.c_str()))
            {
                return false;
            }
            hasPage = true;
        }
        else if (startsWith(line, "char"))
        {
            ccBMFontDef definition;
            parseCharacterDefinition(padded, &definition);
            // A repeated id replaces the earlier definition.
            m_pFontDefDictionary[definition.charID] = definition;
        }
        else if (startsWith(line, "kerning"))
        {
            parseKerningEntry(padded);
        }
    }
    if (!hasPage)
    {
        CCLog("cocos2d: CCBMFontConfiguration: %s names no page", controlFile);
    }
    return hasPage;
}

bool CCBMFontConfiguration::parseImageFileName(const std::string& line, const char* fntFile)
{
    // A page other than 0 makes the whole load fail, as glyphs can come from a single atlas only.
    // A missing id reads as 0 and passes.
    if (intOf(line, "id") != 0)
    {
        CCLog("cocos2d: LabelBMFont file could not be found; only fonts of one page are supported");
        return false;
    }
    std::string file = valueOf(line, "file");
    if (file.empty())
    {
        return false;
    }
    // The atlas is looked up relative to the font file, not to the caller's path.
    m_sAtlasName = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(file.c_str(), fntFile);
    return true;
}

void CCBMFontConfiguration::parseInfoArguments(const std::string& line)
{
    // padding=top,right,bottom,left
    std::string padding = valueOf(line, "padding");
    // With a missing or short list, sscanf leaves the remaining fields as they were, which is 0
    // from the constructor.
    sscanf(padding.c_str(), "%d,%d,%d,%d", &m_tPadding.top, &m_tPadding.right, &m_tPadding.bottom,
           &m_tPadding.left);
}

void CCBMFontConfiguration::parseCommonArguments(const std::string& line)
{
    // The lower bound of 0 keeps a negative height from wrapping to a huge unsigned one.
    m_nCommonHeight = (unsigned int)boundedIntOf(line, "lineHeight", 0, kMaxFontValue);
    // This only logs; the load is refused later, when parseImageFileName meets a page with another
    // id.
    if (intOf(line, "pages") > 1)
    {
        CCLog("cocos2d: CCLabelBMFont: only fonts of one page are supported");
    }
}

void CCBMFontConfiguration::parseCharacterDefinition(const std::string& line,
                                                     ccBMFontDef* definition)
{
    // The rectangle is in atlas pixels. Offsets and advance are clamped before the casts to short,
    // so 40000 becomes 32767 instead of wrapping to -25536.
    definition->charID = (unsigned int)strtoul(valueOf(line, "id").c_str(), NULL, 10);
    definition->rect.origin.x = (float)intOf(line, "x");
    definition->rect.origin.y = (float)intOf(line, "y");
    definition->rect.size.width = (float)intOf(line, "width");
    definition->rect.size.height = (float)intOf(line, "height");
    definition->xOffset = (short)fontValueOf(line, "xoffset");
    definition->yOffset = (short)fontValueOf(line, "yoffset");
    definition->xAdvance = (short)fontValueOf(line, "xadvance");
}

void CCBMFontConfiguration::parseKerningEntry(const std::string& line)
{
    unsigned int first = (unsigned int)intOf(line, "first");
    unsigned int second = (unsigned int)intOf(line, "second");
    m_pKerningDictionary[kerningKey(first, second)] = fontValueOf(line, "amount");
}

// ---- CCLabelBMFont ----

void CCLabelBMFont::purgeCachedData()
{
    FNTConfigRemoveCache();
}

CCLabelBMFont* CCLabelBMFont::create()
{
    CCLabelBMFont* label = new CCLabelBMFont();
    if (label->init())
    {
        label->autorelease();
        return label;
    }
    delete label;
    return NULL;
}

CCLabelBMFont* CCLabelBMFont::create(const char* str, const char* fntFile, float width,
                                     CCTextAlignment alignment, CCPoint imageOffset)
{
    CCLabelBMFont* label = new CCLabelBMFont();
    if (label->initWithString(str, fntFile, width, alignment, imageOffset))
    {
        label->autorelease();
        return label;
    }
    delete label;
    return NULL;
}

CCLabelBMFont* CCLabelBMFont::create(const char* str, const char* fntFile, float width,
                                     CCTextAlignment alignment)
{
    return create(str, fntFile, width, alignment, CCPointZero);
}

CCLabelBMFont* CCLabelBMFont::create(const char* str, const char* fntFile, float width)
{
    return create(str, fntFile, width, kCCTextAlignmentLeft, CCPointZero);
}

CCLabelBMFont* CCLabelBMFont::create(const char* str, const char* fntFile)
{
    return create(str, fntFile, kCCLabelAutomaticWidth, kCCTextAlignmentLeft, CCPointZero);
}

CCLabelBMFont::CCLabelBMFont()
    : m_pConfiguration(NULL)
    , m_pAlignment(kCCTextAlignmentLeft)
    , m_fWidth(-1.0f)
    , m_bLineBreakWithoutSpaces(false)
    , m_tImageOffset(CCPointZero)
    , m_cOpacity(255)
    , m_tColor(ccWHITE)
    , m_bIsOpacityModifyRGB(false)
{}

CCLabelBMFont::~CCLabelBMFont()
{
    CC_SAFE_RELEASE(m_pConfiguration);
}

bool CCLabelBMFont::init()
{
    // Without a font file the label gets an empty texture and lays out nothing until setFntFile
    // supplies a font.
    return initWithString(NULL, NULL, kCCLabelAutomaticWidth, kCCTextAlignmentLeft, CCPointZero);
}

bool CCLabelBMFont::initWithString(const char* theString, const char* fntFile, float width,
                                   CCTextAlignment alignment, CCPoint imageOffset)
{
    CCTexture2D* texture = NULL;
    if (fntFile)
    {
        CCBMFontConfiguration* configuration = FNTConfigLoadFile(fntFile);
        if (!configuration)
        {
            CCLog("cocos2d: CCLabelBMFont: Impossible to create font. Please check file: '%s'",
                  fntFile);
            return false;
        }
        // The atlas is loaded before any member changes, so a failure here leaves the previous
        // font in place.
        texture = CCTextureCache::sharedTextureCache()->addImage(configuration->getAtlasName());
        if (!texture)
        {
            CCLog("cocos2d: CCLabelBMFont: cannot load the font's atlas %s",
                  configuration->getAtlasName());
            return false;
        }
        // Retained before the old one is released, since both can be the same cached object.
        configuration->retain();
        CC_SAFE_RELEASE(m_pConfiguration);
        m_pConfiguration = configuration;
        m_sFntFile = fntFile;
    }
    else
    {
        // The batch node is still given a texture object when there is no font.
        texture = new CCTexture2D();
        texture->autorelease();
    }
    if (!theString)
    {
        theString = "";
    }
    // The byte count serves as capacity: UTF-8 takes at least one byte per character, so it covers
    // every glyph.
    if (!CCSpriteBatchNode::initWithTexture(texture, (unsigned int)strlen(theString)))
    {
        return false;
    }
    m_pAlignment = alignment;
    m_tImageOffset = imageOffset;
    m_fWidth = width;
    m_cOpacity = 255;
    m_tColor = ccWHITE;
    m_obContentSize = CCSizeZero;
    // Read before setString, because createFontChars copies this flag into the sprites.
    m_bIsOpacityModifyRGB = m_pobTextureAtlas->getTexture()->hasPremultipliedAlpha();
    setString(theString);
    setAnchorPoint(ccp(0.5f, 0.5f));
    return true;
}

int CCLabelBMFont::kerningAmountForFirst(unsigned int first, unsigned int second)
{
    // A label without a font has no kerning.
    return m_pConfiguration ? m_pConfiguration->kerningAmount(first, second) : 0;
}

// Places a sprite for each character of m_sString that the font knows, working in font pixels and
// converting to points at the end. It also records each character's line and each line's width for
// alignLines. Callers hide all sprites beforehand, so those not reached here stay hidden.
void CCLabelBMFont::createFontChars()
{
    m_lineOfCharacter.assign(m_sString.size(), 0);
    m_lineWidths.assign(1, 0.0f);
    if (!m_pConfiguration || m_sString.empty())
    {
        setContentSize(CCSizeZero);
        return;
    }
    // Sums are kept in 64 bits, since the line height times the number of lines can exceed an int.
    const long long commonHeight = m_pConfiguration->m_nCommonHeight;
    // Text with n breaks has n + 1 lines; the total is needed up front because lines are placed
    // from the top down while y grows upwards.
    long long quantityOfLines = 1;
    for (size_t i = 0; i < m_sString.size(); i++)
    {
        if (m_sString[i] == '\n')
        {
            quantityOfLines++;
        }
    }
    const long long totalHeight = commonHeight * quantityOfLines;
    // The first line's top is at the label's top; y runs upwards.
    long long nextFontPositionX = 0;
    long long nextFontPositionY = totalHeight - commonHeight;
    long long longestLine = 0;
    int line = 0;
    // Stands for "no previous character"; it lies outside Unicode, so the first glyph of a line
    // finds no kerning pair.
    unsigned int prev = (unsigned int)-1;

    for (size_t i = 0; i < m_sString.size(); i++)
    {
        unsigned int c = m_sString[i];
        m_lineOfCharacter[i] = line;
        // A break gets no sprite but keeps its index, so tags still match positions in m_sString.
        if (c == '\n')
        {
            nextFontPositionX = 0;
            nextFontPositionY -= commonHeight;
            prev = (unsigned int)-1;
            line++;
            m_lineWidths.push_back(0.0f);
            continue;
        }
        const ccBMFontDef* fontDef = m_pConfiguration->fontDefForCharacter(c);
        if (!fontDef)
        {
            CCLog("cocos2d: CCLabelBMFont: character %u is not in the font %s", c,
                  m_sFntFile.c_str());
            // An unknown character takes no room, and prev stays on the last glyph placed.
            continue;
        }
        int kerningAmount = kerningAmountForFirst(prev, c);

        CCRect rect = CC_RECT_PIXELS_TO_POINTS(fontDef->rect);
        // The offset is added after the conversion, so it is in points. It allows for a font image
        // that sits inside a larger texture.
        rect.origin.x += m_tImageOffset.x;
        rect.origin.y += m_tImageOffset.y;

        // The tag is the character's index, so a new text reuses the sprites of the old one
        // position by position.
        CCSprite* fontChar = (CCSprite*)getChildByTag((int)i);
        if (!fontChar)
        {
            fontChar = new CCSprite();
            fontChar->initWithTexture(m_pobTextureAtlas->getTexture(), rect);
            addChild(fontChar, 0, (int)i);
            // addChild holds its own reference, so the one from new is given up.
            fontChar->release();
        }
        else
        {
            // Reused: back to the defaults in case they were changed.
            fontChar->setTextureRect(rect, false, rect.size);
            fontChar->setVisible(true);
            // Needed because the label's opacity is applied further down only when it differs from
            // 255.
            fontChar->setOpacity(255);
        }

        // The font measures yOffset down from the top of the line; this turns it into the height
        // of the glyph's top above the line's bottom.
        long long yOffset = commonHeight - fontDef->yOffset;
        // Half the glyph size is added or taken off because the position is the sprite's centre.
        // With two lines of height 32, a glyph on the first with yOffset 4 and height 20 has its
        // centre at 32 + 28 - 10 = 50 and its top at 60, which is 4 below the total of 64.
        CCPoint fontPos =
            ccp((float)nextFontPositionX + fontDef->xOffset + fontDef->rect.size.width * 0.5f +
                    kerningAmount,
                (float)nextFontPositionY + yOffset - fontDef->rect.size.height * 0.5f);
        fontChar->setPosition(CC_POINT_PIXELS_TO_POINTS(fontPos));

        // The pen moves by the advance, not by the glyph's width: from 10, an advance of 9 with
        // kerning -1 leads to 18.
        nextFontPositionX += fontDef->xAdvance + kerningAmount;
        prev = c;

        fontChar->setOpacityModifyRGB(m_bIsOpacityModifyRGB);
        // The colour first: with opacity-modified colours the opacity scales it.
        fontChar->setColor(m_tColor);
        if (m_cOpacity != 255)
        {
            fontChar->setOpacity(m_cOpacity);
        }
        if (longestLine < nextFontPositionX)
        {
            longestLine = nextFontPositionX;
        }
        // Line widths, like longestLine, come from the advances and stay in pixels.
        m_lineWidths[line] = (float)nextFontPositionX;
    }
    setContentSize(CC_SIZE_PIXELS_TO_POINTS(CCSizeMake((float)longestLine, (float)totalHeight)));
}

void CCLabelBMFont::setString(const char* newString)
{
    setString(newString, false);
}

void CCLabelBMFont::setString(const char* newString, bool fromUpdate)
{
    // The text is kept as given, so every new wrapping starts without the breaks of an earlier
    // one.
    m_sInitialStringUTF8 = newString ? newString : "";
    updateString(fromUpdate);
}

// With fromUpdate set, wrapping and alignment are skipped and the text is laid out flush left with
// just its own line breaks.
void CCLabelBMFont::updateString(bool fromUpdate)
{
    m_sString = cc_utf8_to_code_points(m_sInitialStringUTF8.c_str());
    if (m_pChildren)
    {
        CCObject* child = NULL;
        CCARRAY_FOREACH(m_pChildren, child)
        {
            ((CCNode*)child)->setVisible(false);
        }
    }
    if (!fromUpdate)
    {
        updateLabel();
    }
    else
    {
        createFontChars();
    }
}

const char* CCLabelBMFont::getString(void)
{
    // Returns the text as it was set, without the breaks added by wrapping; the pointer is good
    // until the next change.
    return m_sInitialStringUTF8.c_str();
}

void CCLabelBMFont::setCString(const char* label)
{
    setString(label);
}

// Greedy wrapping: characters are copied to out until one would pass the limit, then the line is
// broken at its last space, or right before the character if there is none. With a limit of 50 and
// advances of 10, "ab cdef" reaches 50 after d; e does not fit, so the space turns into a break,
// "cd" counts 20 on the new line, and the result is "ab" above "cdef".
std::vector<unsigned int> CCLabelBMFont::wrappedText()
{
    std::vector<unsigned int> text = cc_utf8_to_code_points(m_sInitialStringUTF8.c_str());
    if (m_fWidth <= 0 || !m_pConfiguration)
    {
        return text;
    }
    float scale = CC_CONTENT_SCALE_FACTOR();
    // The width is set in points, but the font's advances are in pixels.
    float maxWidth = m_fWidth * scale;
    std::vector<unsigned int> out;
    float lineWidth = 0;
    // An index into out rather than text, because added breaks make the two drift apart. npos
    // means that the current line has no space yet.
    size_t lastSpace = std::string::npos; // index in out
    unsigned int prev = (unsigned int)-1;
    for (size_t i = 0; i < text.size(); i++)
    {
        unsigned int c = text[i];
        if (c == '\n')
        {
            out.push_back(c);
            lineWidth = 0;
            lastSpace = std::string::npos;
            prev = (unsigned int)-1;
            continue;
        }
        const ccBMFontDef* def = m_pConfiguration->fontDefForCharacter(c);
        float advance = def ? (float)(def->xAdvance + kerningAmountForFirst(prev, c)) : 0;
        // Requiring lineWidth > 0 lets a glyph wider than the limit have a line to itself instead
        // of adding empty lines. A space never starts a new line; it may run past the limit.
        if (lineWidth + advance > maxWidth && lineWidth > 0 && c != ' ')
        {
            if (lastSpace != std::string::npos && !m_bLineBreakWithoutSpaces)
            {
                // The word moves down whole: the space before it becomes the break.
                out[lastSpace] = '\n';
                lineWidth = 0;
                prev = (unsigned int)-1;
                // The moved part is measured afresh, as its first glyph has lost its kerning with
                // the space.
                for (size_t j = lastSpace + 1; j < out.size(); j++)
                {
                    const ccBMFontDef* d = m_pConfiguration->fontDefForCharacter(out[j]);
                    lineWidth += d ? (float)(d->xAdvance + kerningAmountForFirst(prev, out[j])) : 0;
                    prev = out[j];
                }
                advance = def ? (float)(def->xAdvance + kerningAmountForFirst(prev, c)) : 0;
            }
            else
            {
                out.push_back('\n');
                lineWidth = 0;
                prev = (unsigned int)-1;
                advance = def ? (float)def->xAdvance : 0;
            }
            // The remembered space now lies on the line above and must not be used for another
            // break.
            lastSpace = std::string::npos;
        }
        if (c == ' ')
        {
            lastSpace = out.size();
        }
        out.push_back(c);
        lineWidth += advance;
        prev = c;
    }
    return out;
}

// Adds a shift to the flush left positions from createFontChars, so it must run once after each
// layout; a second run would shift the lines again.
void CCLabelBMFont::alignLines()
{
    if (m_pAlignment == kCCTextAlignmentLeft || !m_pChildren)
    {
        return;
    }
    float labelWidth = getContentSize().width * CC_CONTENT_SCALE_FACTOR();
    float factor = m_pAlignment == kCCTextAlignmentCenter ? 0.5f : 1.0f;
    for (size_t i = 0; i < m_sString.size(); i++)
    {
        CCSprite* fontChar = (CCSprite*)getChildByTag((int)i);
        // Breaks and characters missing from the font have no sprite in use at their index, though
        // a hidden one from an older text may still be there.
        if (!fontChar || !fontChar->isVisible() || m_sString[i] == '\n')
        {
            continue;
        }
        // In a label 100 pixels wide, a line of 60 moves by 20 when centred and by 40 when aligned
        // right.
        float shift = (labelWidth - m_lineWidths[m_lineOfCharacter[i]]) * factor;
        if (shift != 0)
        {
            CCPoint position = fontChar->getPosition();
            // The shift is in pixels and the sprite's position in points.
            fontChar->setPosition(ccp(position.x + shift / CC_CONTENT_SCALE_FACTOR(), position.y));
        }
    }
}

// The full layout in its required order: wrapping settles the indices, hiding clears sprites whose
// index is now a break or past the end, then glyphs are placed and lines shifted.
void CCLabelBMFont::updateLabel()
{
    m_sString = wrappedText();
    if (m_pChildren)
    {
        CCObject* child = NULL;
        CCARRAY_FOREACH(m_pChildren, child)
        {
            ((CCNode*)child)->setVisible(false);
        }
    }
    createFontChars();
    alignLines();
}

void CCLabelBMFont::setAlignment(CCTextAlignment alignment)
{
    // A full layout is needed because alignLines works from flush left positions, not from those
    // of the old alignment.
    m_pAlignment = alignment;
    updateLabel();
}

void CCLabelBMFont::setWidth(float width)
{
    // In points; 0 or less turns wrapping off.
    m_fWidth = width;
    updateLabel();
}

void CCLabelBMFont::setLineBreakWithoutSpace(bool breakWithoutSpace)
{
    m_bLineBreakWithoutSpaces = breakWithoutSpace;
    updateLabel();
}

void CCLabelBMFont::setScale(float scale)
{
    // Wrapping works on unscaled widths, so a change of scale needs no new layout.
    CCSpriteBatchNode::setScale(scale);
}

void CCLabelBMFont::setScaleX(float scaleX)
{
    CCSpriteBatchNode::setScaleX(scaleX);
}

void CCLabelBMFont::setScaleY(float scaleY)
{
    CCSpriteBatchNode::setScaleY(scaleY);
}

void CCLabelBMFont::setAnchorPoint(const CCPoint& point)
{
    if (!point.equals(m_obAnchorPoint))
    {
        CCSpriteBatchNode::setAnchorPoint(point);
        updateLabel();
    }
}

// Does nothing for NULL or for the font already in use. Both the font and its atlas are loaded
// before the label changes, so on failure it keeps showing the old font.
void CCLabelBMFont::setFntFile(const char* fntFile)
{
    if (!fntFile || m_sFntFile == fntFile)
    {
        return;
    }
    CCBMFontConfiguration* configuration = FNTConfigLoadFile(fntFile);
    if (!configuration)
    {
        CCLog("cocos2d: CCLabelBMFont: Impossible to create font. Please check file: '%s'",
              fntFile);
        return;
    }
    CCTexture2D* texture =
        CCTextureCache::sharedTextureCache()->addImage(configuration->getAtlasName());
    if (!texture)
    {
        CCLog("cocos2d: CCLabelBMFont: cannot load the font's atlas %s",
              configuration->getAtlasName());
        return;
    }
    m_sFntFile = fntFile;
    configuration->retain();
    CC_SAFE_RELEASE(m_pConfiguration);
    m_pConfiguration = configuration;
    // The old characters belong to the old atlas.
    removeAllChildrenWithCleanup(true);
    // Has to come before updateLabel, which cuts its new sprites from the batch node's texture.
    setTexture(texture);
    m_bIsOpacityModifyRGB = texture->hasPremultipliedAlpha();
    // Text, width, alignment, colour and opacity are still held by the label, so the new sprites
    // take them over.
    updateLabel();
}

const char* CCLabelBMFont::getFntFile()
{
    return m_sFntFile.c_str();
}

void CCLabelBMFont::setColor(const ccColor3B& color)
{
    // Stored as well as passed on, because createFontChars reads it for characters made or reused
    // later. The opacity and the alpha mode below work the same way.
    m_tColor = color;
    setOnCharacters(m_pChildren, &CCSprite::setColor, m_tColor);
}

const ccColor3B& CCLabelBMFont::getColor()
{
    return m_tColor;
}

void CCLabelBMFont::setOpacity(GLubyte opacity)
{
    m_cOpacity = opacity;
    setOnCharacters(m_pChildren, &CCSprite::setOpacity, m_cOpacity);
}

GLubyte CCLabelBMFont::getOpacity()
{
    return m_cOpacity;
}

void CCLabelBMFont::setOpacityModifyRGB(bool isOpacityModifyRGB)
{
    m_bIsOpacityModifyRGB = isOpacityModifyRGB;
    setOnCharacters(m_pChildren, &CCSprite::setOpacityModifyRGB, m_bIsOpacityModifyRGB);
}

bool CCLabelBMFont::isOpacityModifyRGB()
{
    return m_bIsOpacityModifyRGB;
}

NS_CC_END
