/*
 * Builds, places and writes the label nodes that show a widget's caption. setKind creates them as
 * children of the widget, layout stores where they go, and writeText and writeTextOf both end in
 * write, which hands text, font, size and colour to the labels that exist. The shadow is
 * positioned only in write, from the values layout stored, so layout has to run before the text is
 * written. Without a caption node, writing does nothing and getText answers an empty text.
 */
#include "ui/UICaption.h"

#include <typeinfo>

#include "CCDirector.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "ui/UISettings.h"

USING_NS_CC;

namespace QZRM {

static const unsigned int kDefaultFontSize = 18;
// A bitmap-font caption of a button at this description size is drawn at its own size.
static const float kBitmapFontButtonSize = 20.0f;

// Read anew on each call: a label keeps the scale of its last write until it is written again.
static float windowScale()
{
    return CCDirector::sharedDirector()->getWinSize().width / UISettings::kDesignWidth;
}

UICaption::UICaption(Owner owner)
    : m_owner(owner)
    , m_pCaption(NULL)
    , m_pShadow(NULL)
    , m_anchor(CCPointZero)
    , m_position(CCPointZero)
    , m_nFontSize(kDefaultFontSize)
    , m_nTextColor(0)
    , m_nKind(kTrueType)
{}

ccColor3B UICaption::colourOf(unsigned int rgb)
{
    // 0xFF8000 gives 255, 128, 0; bits above the lowest 24 are ignored.
    return ccc3((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The widget must be the one setKind added the labels to. The pointers are cleared because
// removing a child gives up the widget's reference, which may destroy the label.
void UICaption::removeFrom(CCNode* widget)
{
    if (m_pCaption)
    {
        widget->removeChild(m_pCaption, true);
        m_pCaption = NULL;
    }
    if (m_pShadow)
    {
        widget->removeChild(m_pShadow, true);
        m_pShadow = NULL;
    }
}

// Captions are plain true-type labels but for bitmap fonts: the type says which without the
// search a cast makes through a label's several bases.
static CCLabelTTF* trueTypeLabel(CCNode* caption)
{
    // The null test comes first because typeid throws on a dereferenced null pointer. A class
    // derived from CCLabelTTF fails the exact match and is found by the cast below.
    if (caption && typeid(*caption) == typeid(CCLabelTTF))
    {
        return static_cast<CCLabelTTF*>(caption);
    }
    return dynamic_cast<CCLabelTTF*>(caption);
}

// The early return compares label classes only and leaves m_nKind alone: going from kind 0 to kind
// 2 keeps the single label and kind 0. An unknown kind removes the present caption, builds none
// and is still stored.
void UICaption::setKind(CCNode* widget, unsigned int kind)
{
    const bool trueType = kind == kTrueType || kind == kShadowed;
    if (m_pCaption)
    {
        const bool hasTrueType = trueTypeLabel(m_pCaption) != NULL;
        if ((trueType && hasTrueType) || (kind == kBitmapFont && !hasTrueType))
        {
            return;
        }
        removeFrom(widget);
    }
    const int singleZOrder = m_owner == kButton ? 1 : 0;
    switch (kind)
    {
    case kTrueType:
        m_pCaption = CCLabelTTF::create();
        widget->addChild(m_pCaption, singleZOrder);
        break;
    case kBitmapFont:
        if (m_owner == kButton)
        {
            CCLog("%s", m_fontFile.c_str());
        }
        // On failure m_pCaption stays null, so the next setKind tries to build a caption again.
        m_pCaption = CCLabelBMFont::create("", m_fontFile.c_str());
        if (m_pCaption)
        {
            widget->addChild(m_pCaption, singleZOrder);
        }
        else
        {
            CCLog("caption font %s cannot be loaded", m_fontFile.c_str());
        }
        break;
    case kShadowed:
        m_pCaption = CCLabelTTF::create();
        // The caption's order 2 is above the shadow's 1, so the shadow is drawn first and lies
        // beneath.
        widget->addChild(m_pCaption, 2);
        m_pShadow = CCLabelTTF::create();
        widget->addChild(m_pShadow, 1);
        break;
    default:
        break;
    }
    m_nKind = (int)kind;
}

// The font size is only stored here; write uses the size passed to it.
void UICaption::layout(const CCPoint& anchor, const CCPoint& position, unsigned int fontSize)
{
    m_anchor = anchor;
    m_position = position;
    m_nFontSize = fontSize;
    if (m_pCaption)
    {
        m_pCaption->setPosition(position);
        m_pCaption->setAnchorPoint(anchor);
    }
}

void UICaption::writeText(const char* text, unsigned int fontSize, unsigned int colour)
{
    write(text, fontSize, colour, NULL);
}

void UICaption::writeTextOf(const UICaption& prototype, unsigned int fontSize, unsigned int colour)
{
    // getText never answers null, so a prototype without a caption writes an empty text instead of
    // keeping the current one.
    write(prototype.getText(), fontSize, colour, &prototype);
}

void UICaption::write(const char* text, unsigned int fontSize, unsigned int colour,
                      const UICaption* prototype)
{
    const float scaledSize = fontSize * windowScale();
    // each label is rendered once, with its new text, font and size together
    CCLabelTTF* trueType = trueTypeLabel(m_pCaption);
    if (CCLabelTTF* label = trueType)
    {
        // Holds rendering back while the setters run; endUpdateSharingPictureOf closes the batch,
        // with null when there is no prototype to share with.
        label->setUpdateDeferred(true);
        label->setFontName(UISettings::fontName());
        label->setFontSize(scaledSize);
        label->setColor(colourOf(colour));
        label->setString(text);
        label->endUpdateSharingPictureOf(prototype ? trueTypeLabel(prototype->m_pCaption) : NULL);
    }
    if (m_nKind == kShadowed && m_pShadow)
    {
        m_pShadow->setUpdateDeferred(true);
        m_pShadow->setString(text);
        m_pShadow->setFontName(UISettings::fontName());
        // Y grows upward, so a caption at (10, 20) has its shadow at (11, 19).
        m_pShadow->setPosition(ccp(m_position.x + 1, m_position.y - 1));
        m_pShadow->setAnchorPoint(m_anchor);
        m_pShadow->setFontSize(scaledSize);
        m_pShadow->setColor(ccBLACK);
        m_pShadow->endUpdateSharingPictureOf(prototype ? prototype->m_pShadow : NULL);
    }
    CCLabelBMFont* bitmapFont = trueType ? NULL : dynamic_cast<CCLabelBMFont*>(m_pCaption);
    if (CCLabelBMFont* label = bitmapFont)
    {
        // A button caption of size 30 at window scale 1 is drawn at 30 / 20 = 1.5; a label's
        // bitmap font ignores the size.
        label->setScale(m_owner == kButton ? fontSize * windowScale() / kBitmapFontButtonSize
                                           : windowScale());
        if (text)
        {
            label->setString(text);
        }
    }
}

const char* UICaption::getText() const
{
    CCLabelTTF* trueType = trueTypeLabel(m_pCaption);
    // CCLabelProtocol is a separate base from CCNode, so a plain node pointer needs the dynamic
    // cast to reach it.
    CCLabelProtocol* label = trueType ? static_cast<CCLabelProtocol*>(trueType)
                                      : dynamic_cast<CCLabelProtocol*>(m_pCaption);
    const char* text = label ? label->getString() : NULL;
    return text ? text : "";
}

} // namespace QZRM
