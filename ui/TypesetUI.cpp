/*
 * Lays out a text with inline tags as child nodes: labels, link labels and pictures, placed at a
 * pen that moves right and drops line by line. setText resets the pen, the counters and the pixel
 * budget, then typesetText walks the bytes; plain bytes pile up in a pending string that flush
 * turns into a label at a tag, at a wrap or at the end. The content of a c tag goes back into
 * typesetText with its own style, while pen and line height carry on. The colour table and the
 * measuring label are shared by all instances.
 */
#include "ui/TypesetUI.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "ui/GameTouchLabel.h"
#include "ui/UICaption.h"
#include "ui/UINumbers.h"
#include "ui/UISettings.h"

USING_NS_CC;

namespace QZRM {

namespace {

// The wrap width of single-line text: nothing is that wide.
const float kNoWrap = 9999999.0f;
// A picture stands at most this many text heights tall (times its own scale).
const float kPictureHeightInLines = 1.3f;
// The text the measuring label shows: its half width is the em.
const char* const kMeasuringText = "\xe4\xb8\xad\xe6\x96\x87"; // 中文

unsigned int s_colours[TypesetUI::kColourCount] = {0};
CCLabelTTF* s_measuringLabel = NULL;

enum State {
    kPlain,
    kPicture,
    kRun
};

bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The letter of the tag "<x>" at the position, or 0.
char tagAt(const std::string& text, size_t i)
{
    if (i + 2 < text.size() && text[i] == '<' && text[i + 2] == '>')
    {
        const char letter = text[i + 1];
        if (letter == 't' || letter == 'p' || letter == 'c')
        {
            return letter;
        }
    }
    return 0;
}

// A run's size field: a whole number, any that does not fit an int taken as the largest.
long runSizeField(const std::string& field)
{
    errno = 0;
    // strtol answers the largest long on overflow, which is caught here; a value that exceeds int
    // alone comes through as a long and is capped in placeRun. Text without a number gives 0,
    // which placeRun takes as the outer size.
    const long size = strtol(field.c_str(), NULL, 10);
    return errno == ERANGE && size > 0 ? (long)UINumbers::kLargestFontSize : size;
}

// Drops the last character, whole: the limit never leaves half a UTF-8 sequence behind.
void dropLastCharacter(std::string* text)
{
    while (!text->empty() && isContinuationByte((unsigned char)text->back()))
    {
        text->pop_back();
    }
    if (!text->empty())
    {
        text->pop_back();
    }
}

} // namespace

TypesetUI::TypesetUI()
    : m_penX(0)
    , m_penY(0)
    , m_lineHeight(0)
    , m_labelAnchor(CCPointZero)
    , m_startPoint(CCPointZero)
    , m_singleLine(0)
    , m_charCount(0)
    , m_runStartCount(0)
    , m_charLimit(0)
    , m_wrapWidth(0)
    , m_returnX(0)
    , m_labelPixels(0)
    , m_bCut(false)
{
    measuringLabel();
}

TypesetUI* TypesetUI::create(const CCSize& size, int singleLine)
{
    TypesetUI* typeset = new TypesetUI();
    typeset->setContentSize(size);
    typeset->m_singleLine = singleLine;
    typeset->autorelease();
    return typeset;
}

// Made on first use and kept by its own reference. Its font size is whatever measureFor set last,
// so its dimensions belong to the style measured most recently.
CCLabelTTF* TypesetUI::measuringLabel()
{
    if (!s_measuringLabel)
    {
        s_measuringLabel = CCLabelTTF::create(kMeasuringText, UISettings::fontName(), 18);
        s_measuringLabel->retain();
    }
    return s_measuringLabel;
}

long long TypesetUI::scaledProduct(int fontSize)
{
    return (long long)fontSize * screenScale();
}

int TypesetUI::screenScale()
{
    return std::min((int)CCDirector::sharedDirector()->getWinSize().width,
                    UISettings::kRichTextMaxWidth);
}

void TypesetUI::setMyColor(const char* list)
{
    if (!list)
    {
        return;
    }
    std::vector<std::string> fields;
    splitString(list, "|", &fields);
    for (size_t i = 0; i < fields.size() && i < (size_t)kColourCount; ++i)
    {
        s_colours[i] = (unsigned int)atoi(fields[i].c_str());
    }
}

unsigned int TypesetUI::getMyColor(int index)
{
    return index >= 0 && index < kColourCount ? s_colours[index] : 0;
}

void TypesetUI::splitString(const std::string& text, const std::string& separator,
                            std::vector<std::string>* fields)
{
    fields->clear();
    if (separator.empty())
    {
        fields->push_back(text);
        return;
    }
    // A separator is added where the text lacks one at its end, so each field ends in one: both
    // a^b and a^b^ give a and b. An empty text gives one empty field, and a^^ gives a and an empty
    // field.
    std::string rest = text;
    if (rest.size() < separator.size() ||
        rest.compare(rest.size() - separator.size(), separator.size(), separator) != 0)
    {
        rest += separator;
    }
    size_t from = 0;
    for (size_t at = rest.find(separator); at != std::string::npos; at = rest.find(separator, from))
    {
        fields->push_back(rest.substr(from, at - from));
        from = at + separator.size();
    }
}

void TypesetUI::setText(const char* text, int fontSize, unsigned int colour, const CCPoint& start,
                        const CCPoint& anchor, float indent)
{
    setText(text, fontSize, colour, start, anchor, indent, std::string::npos);
}

void TypesetUI::setText(const char* text, int fontSize, unsigned int colour, const CCPoint& start,
                        const CCPoint& anchor, float indent, size_t plainFrom)
{
    removeAllChildrenWithCleanup(true);
    m_startPoint = start;
    m_penX = start.x;
    m_penY = start.y;
    m_lineHeight = 0;
    m_labelAnchor = anchor;
    m_charCount = 0;
    m_runStartCount = 0;
    m_labelPixels = 0;
    m_bCut = false;
    if (!text || !text[0])
    {
        return;
    }
    // The limit is compared with pen positions that already include start.x, so start.x stays free
    // on the right too: a 400 wide box with start.x 10 has lines from 10 to about 390. The indent
    // applies from the second line on.
    m_wrapWidth = m_singleLine == 1 ? kNoWrap : getContentSize().width - start.x;
    m_returnX = start.x + indent;
    Style style = {std::min(fontSize, (int)UINumbers::kLargestFontSize), colour, NULL, false,
                   false};
    const std::string all(text);
    // The tail from plainFrom on shows its tags as plain characters. The offset is in bytes and
    // has to fall between characters and outside an open run or picture, which the tail would not
    // close.
    if (plainFrom >= all.size())
    {
        typesetText(all, style);
        return;
    }
    typesetText(all.substr(0, plainFrom), style);
    m_runStartCount = m_charCount;
    style.plain = true;
    typesetText(all.substr(plainFrom), style);
}

CCSize TypesetUI::getTextSize()
{
    float width = 0;
    CCObject* object = NULL;
    CCARRAY_FOREACH(getChildren(), object)
    {
        CCNode* piece = (CCNode*)object;
        width = std::max(width, piece->getPositionX() + piece->getContentSize().width);
    }
    return CCSize(width, m_startPoint.y - m_penY + m_lineHeight);
}

void TypesetUI::raiseLineHeight(float height)
{
    // The first height counts as it is, later ones with 2 added: 20 and then 20 gives 22, and a
    // third 20 leaves it at 22. The height is not lowered for a new line, so one tall picture
    // spaces the lines after it as well.
    m_lineHeight = m_lineHeight <= 0 ? height : std::max(m_lineHeight, height + 2);
}

void TypesetUI::newLine()
{
    m_penY -= m_lineHeight;
    m_penX = m_returnX;
}

// One pass over a text: where it stands, the state it is in and what waits to be placed.
struct TypesetUI::Walk
{
    Walk(const std::string& text, const Style& style, float em)
        : text(text)
        , style(style)
        , em(em)
        , counts(!style.nested)
        , asLink(style.link != NULL)
    {}

    const std::string& text;
    const Style& style;
    // half the width of one CJK character at the style's size
    const float em;
    // plain characters count (outer text only)
    const bool counts;
    const bool asLink;
    State state = kPlain;
    std::string pending, picture, run;
    // twice the ASCII bytes of the pending text: the width estimate's correction
    int ascii = 0;
    size_t i = 0;
};

void TypesetUI::typesetText(const std::string& text, const Style& style)
{
    Walk walk(text, style, measureFor(style));
    while (walk.i < text.size())
    {
        if (walk.state != kPlain)
        {
            takeContentByte(walk);
        }
        else if (!takeTag(walk) && !takePlainByte(walk))
        {
            break;
        }
    }
    // A picture or run still open at the end places nothing, as just the pending plain text is
    // flushed.
    flush(&walk.pending, style, walk.asLink);
}

float TypesetUI::measureFor(const Style& style)
{
    CCLabelTTF* measure = measuringLabel();
    measure->setFontName(UISettings::fontName());
    measure->setFontSize(
        (float)(scaledProduct(style.fontSize) / (long long)UISettings::kDesignWidth));
    raiseLineHeight(measure->getContentSize().height);
    return measure->getContentSize().width * 0.5f;
}

void TypesetUI::takeContentByte(Walk& walk)
{
    const bool inPicture = walk.state == kPicture;
    std::string& content = inPicture ? walk.picture : walk.run;
    if (tagAt(walk.text, walk.i) != (inPicture ? 'p' : 'c'))
    {
        content += walk.text[walk.i++];
        return;
    }
    if (inPicture)
    {
        placePicture(content);
    }
    else
    {
        placeRun(content, walk.style);
    }
    content.clear();
    walk.state = kPlain;
    walk.i += 3;
}

bool TypesetUI::takeTag(Walk& walk)
{
    const char tag = walk.style.plain ? 0 : tagAt(walk.text, walk.i);
    if (!tag)
    {
        return false;
    }
    if (walk.counts)
    {
        m_runStartCount = m_charCount;
    }
    flush(&walk.pending, walk.style, false);
    if (tag == 't')
    {
        newLine();
    }
    walk.state = tag == 'p' ? kPicture : tag == 'c' ? kRun : kPlain;
    walk.i += 3;
    return true;
}

bool TypesetUI::takePlainByte(Walk& walk)
{
    // The character that took the count over the limit is already pending and has to go: with a
    // limit of 2 and the text abcd, c makes the count 3 and is dropped when d comes up. A limit
    // below 1 means none.
    if (walk.counts && m_charLimit >= 1 && m_charCount > m_charLimit)
    {
        dropLastCharacter(&walk.pending);
        return false;
    }
    const unsigned char byte = (unsigned char)walk.text[walk.i];
    if (walk.pending.empty())
    {
        walk.ascii = 0;
    }
    if (byte < 0x80)
    {
        walk.ascii += 2;
    }
    const int n = (int)walk.pending.size();
    if (walk.counts)
    {
        // An ASCII byte adds 1 to the length and 2 to the correction, so it weighs three bytes
        // like a CJK character: at the b of ab, n is 1 and ascii is 4, and (1 + 4 + 3) / 3 is 2. A
        // CJK character is counted from its first byte.
        m_charCount = m_runStartCount + (n + walk.ascii + 3) / 3;
    }
    // at the last byte of each character of one or three bytes
    if (n >= 1 && (n + walk.ascii + 1) % 3 == 0)
    {
        // Estimates the right edge without making a label: one em for a CJK character, half an em
        // for an ASCII one, plus two thirds of an em in reserve. With em 18 and the pen at 0, ab
        // gives 8 * 18 / 3 - 0.25 * 18 * 4 = 48 - 18 = 30, which is 2 * 9 + 12.
        const float right =
            m_penX + (n + walk.ascii + 3) * walk.em / 3 - 0.25f * walk.em * walk.ascii;
        if (right > m_wrapWidth)
        {
            wrapAfterCharacter(walk);
            return true;
        }
    }
    walk.pending += (char)byte;
    ++walk.i;
    return true;
}

void TypesetUI::wrapAfterCharacter(Walk& walk)
{
    // the line ends after this character, with the rest of its bytes
    const std::string& text = walk.text;
    walk.pending += text[walk.i];
    for (++walk.i; walk.i < text.size() && isContinuationByte((unsigned char)text[walk.i]);
         ++walk.i)
    {
        walk.pending += text[walk.i];
    }
    // flush comes first because placing the label may raise the line height, which newLine then
    // uses to drop the pen.
    flush(&walk.pending, walk.style, walk.asLink);
    newLine();
    walk.ascii = 0;
    // the characters of the next line count on from here
    if (walk.counts)
    {
        m_runStartCount = m_charCount;
    }
    // a break right here as well would leave an empty line
    if (!walk.style.plain && tagAt(text, walk.i) == 't')
    {
        walk.i += 3;
    }
}

void TypesetUI::placeRun(const std::string& content, const Style& outer)
{
    std::vector<std::string> fields;
    // The fields are colour index, size, text and an optional link: 2^-1^shop^open shows shop in
    // table colour 2 at the outer size, with the link open. Fewer than three fields draw nothing.
    // The text holds no further c tag, since the first one ended the run, so runs nest one level
    // deep.
    splitString(content, "^", &fields);
    if (fields.size() < 3)
    {
        return;
    }
    const int colourIndex = atoi(fields[0].c_str());
    const long fontSize = runSizeField(fields[1]);
    Style run = outer;
    // a size that draws nothing stands for the text's own, as -1 does
    run.fontSize =
        fontSize > 0 ? (int)std::min(fontSize, (long)UINumbers::kLargestFontSize) : outer.fontSize;
    // an index outside the table stands for the text's colour, as -1 does
    run.colour =
        colourIndex >= 0 && colourIndex < kColourCount ? s_colours[colourIndex] : outer.colour;
    // Points into fields, which lives until the nested typesetText has placed its labels.
    run.link = fields.size() >= 4 ? fields[3].c_str() : NULL;
    run.nested = true;
    typesetText(fields[2], run);
}

void TypesetUI::placePicture(const std::string& content)
{
    std::vector<std::string> fields;
    splitString(content, "^", &fields);
    float scale = 1;
    std::string file = content;
    if (fields.size() >= 2)
    {
        scale = UINumbers::boundScale((float)atof(fields[0].c_str()));
        file = fields[1];
    }
    CCSprite* sprite = CCSprite::create(file.c_str());
    if (!sprite)
    {
        return;
    }
    const float textHeight = measuringLabel()->getContentSize().height;
    const CCSize picture = sprite->getContentSize();
    // For a text height of 20 the limit is 26, so a picture 52 high has its scale halved; with a
    // scale of 2 of its own it is back at 52, before the screen factor.
    if (picture.height > kPictureHeightInLines * textHeight)
    {
        scale = scale * kPictureHeightInLines * textHeight / picture.height;
    }
    // windows narrower than the design width draw pictures at their own size, not at none
    const int screenFactor = std::max(1, screenScale() / (int)UISettings::kDesignWidth);
    sprite->setScale(scale * screenFactor);
    const float width = (int)(picture.width * sprite->getScale());
    raiseLineHeight(picture.height * sprite->getScale());
    if (m_penX + width > m_wrapWidth)
    {
        newLine();
    }
    sprite->setPosition(ccp(m_penX, m_penY));
    sprite->setAnchorPoint(m_labelAnchor);
    addChild(sprite);
    m_penX += scale * picture.width;
    raiseLineHeight(scale * picture.height);
}

void TypesetUI::flush(std::string* pending, const Style& style, bool asLink)
{
    if (pending->empty())
    {
        return;
    }
    // Tests an upper estimate before the label is made, so a text too large for the budget never
    // gets a texture. Once set, the cut flag holds until the next setText, and later pieces of
    // text are dropped too, however short.
    if (m_bCut || m_labelPixels + largestPixelsOf(*pending, style) > kLargestTextPixels)
    {
        if (!m_bCut)
        {
            CCLog("rich text: the text is cut after %lld pixels of labels", m_labelPixels);
        }
        m_bCut = true;
        pending->clear();
        return;
    }
    CCNode* piece = asLink ? createLinkLabel(*pending, style) : createTextLabel(*pending, style);
    pending->clear();
    if (!piece)
    {
        return;
    }
    m_labelPixels += (long long)(piece->getContentSize().width * piece->getContentSize().height);
    addChild(piece);
    m_penX += piece->getContentSize().width;
    raiseLineHeight(piece->getContentSize().height);
}

long long TypesetUI::largestPixelsOf(const std::string& text, const Style& style)
{
    // no glyph is wider than one em, no line higher than two
    const long long em =
        std::max(0LL, scaledProduct(style.fontSize) / (long long)UISettings::kDesignWidth + 1);
    const long long characters = std::count_if(text.begin(), text.end(), [](char byte) {
        return !isContinuationByte((unsigned char)byte);
    });
    // Ten characters at an em of 19 give 10 * 19 * 2 * 19 = 7220 pixels. The 1 added to the em
    // makes up for the division rounding down.
    return characters * em * 2 * em;
}

CCLabelTTF* TypesetUI::createTextLabel(const std::string& text, const Style& style)
{
    CCLabelTTF* label =
        CCLabelTTF::create(text.c_str(), UISettings::fontName(),
                           (float)scaledProduct(style.fontSize) / UISettings::kDesignWidth);
    label->setPosition(ccp(m_penX, m_penY));
    label->setAnchorPoint(m_labelAnchor);
    label->setColor(UICaption::colourOf(style.colour));
    return label;
}

CCNode* TypesetUI::createLinkLabel(const std::string& text, const Style& style)
{
    CCLabelTTF* label = createTextLabel(text, style);
    label->setPosition(CCPointZero);
    label->setAnchorPoint(CCPointZero);
    GameTouchLabel* link = GameTouchLabel::create();
    if (!link)
    {
        return NULL;
    }
    link->setLabel(label);
    const CCSize size = label->getContentSize();
    // The label sits at the link's origin, so the link goes where the label's lower left corner
    // would be: pen (100, 50), size 40 by 20 and anchor (0, 1) give (100, 30).
    link->setPosition(
        ccp(m_penX - size.width * m_labelAnchor.x, m_penY - size.height * m_labelAnchor.y));
    link->setLinkString(style.link);
    return link;
}

} // namespace QZRM
