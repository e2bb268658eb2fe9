/*
 * Shows typeset text inside a scroll view and fits the two to each other whenever the text
 * changes. The typeset node is the scroll view's container, so its position is also the scroll
 * offset, with the text hanging down from the top edge. A scrolling box keeps its size and gives
 * the view the height of the text to move through. Other boxes grow when the text is taller than
 * the typeset node, and pass the growth on to an elastic panel that holds them.
 */
#include "ui/GameTextBox.h"

#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "ui/GameElasticPanel.h"
#include "ui/GameLabel.h"
#include "ui/GameScrollView.h"
#include "ui/TypesetUI.h"
#include "ui/UISettings.h"

USING_NS_CC;

namespace QZRM {

namespace {

// A scrolling box that follows its text shows the end of texts up to this much taller than it.
const float kAutoDownReach = -2000.0f;
// The sample of the first-line indent: three half widths of these two characters.
const char* const kIndentSample = "\xe4\xb8\xad\xe6\x96\x87"; // 中文

} // namespace

GameTextBox::GameTextBox()
    : m_pTypeset(NULL)
    , m_pScrollView(NULL)
    , m_bScroll(false)
    , m_bAutoDown(false)
    , m_nAnchorType(0)
    , m_textType(0)
{}

bool GameTextBox::initWithJson(const Json::Value& json)
{
    if (!GameUI::initWithJson(json))
    {
        return false;
    }
    const UIDescriptionReader element = readerOf(json);
    m_bScroll = element.member("property").flag("scroll");
    if (!element.ok())
    {
        return false;
    }
    buildText(getContentSize().height);
    return true;
}

// Sets the typeset node and the scroll view together, which is why setText checks just one of
// them. A topY equal to the box height puts the start of the text at the top.
void GameTextBox::buildText(float topY, GameScrollView* like)
{
    const CCSize size = getContentSize();
    m_pTypeset = TypesetUI::create(size, 0);
    m_pTypeset->setPosition(ccp(0, topY));
    m_pScrollView = GameScrollView::create(size, m_pTypeset, like);
    m_pScrollView->setDirection(m_bScroll ? GameScrollView::kVertical : GameScrollView::kNone);
    addChild(m_pScrollView);
}

void GameTextBox::copyPropertiesTo(GameUI* target)
{
    GameUI::copyPropertiesTo(target);
    GameTextBox* box = dynamic_cast<GameTextBox*>(target);
    if (!box)
    {
        return;
    }
    box->m_bScroll = m_bScroll;
    // The copy gets a typeset node of its own without the text; the anchor and text types are not
    // handed over here either.
    box->buildText(getContentSize().height, m_pScrollView);
}

void GameTextBox::setShowScrollBar(bool show)
{
    if (m_pScrollView)
    {
        m_pScrollView->setShowScrollBar(show);
    }
}

int GameTextBox::getSpecialSignLen(const char* text, int position)
{
    return GameLabel::getSpecialSignLen(text, position);
}

void GameTextBox::reSize(const CCSize& size)
{
    GameUI::reSize(size);
    if (m_pScrollView)
    {
        m_pScrollView->setContentSize(size);
    }
}

float GameTextBox::indentFor(unsigned int fontSize)
{
    if (!(m_textType & kFirstLineIndent))
    {
        return 0;
    }
    const float scaled =
        fontSize * CCDirector::sharedDirector()->getWinSize().width / UISettings::kDesignWidth;
    CCLabelTTF* sample = CCLabelTTF::create(kIndentSample, UISettings::fontName(), scaled);
    // Two characters of 24 points each measure 48, which gives an indent of 72, the width of
    // three. If no label can be made there is no indent.
    return sample ? 1.5f * sample->getContentSize().width : 0;
}

void GameTextBox::setText(const char* text, unsigned int fontSize, unsigned int colour)
{
    if (!m_pTypeset)
    {
        return;
    }
    // Takes back the shift that centreBlock gave the view for the previous text; otherwise a text
    // that is not centred would stay moved.
    m_pScrollView->setPosition(CCPointZero);
    const float indent = indentFor(fontSize);
    const bool middle = (m_nAnchorType & kLinesMiddle) != 0;
    const CCPoint start = middle ? ccp(4, -14) : ccp(4, -4);
    const CCPoint anchor = middle ? ccp(0, 0.5f) : ccp(0, 1);
    m_pTypeset->setText(text, (int)fontSize, colour, start, anchor, indent);
    const float typesetHeight = m_pTypeset->getContentSize().height;
    CCSize textSize = m_pTypeset->getTextSize();
    textSize.width += start.x;

    const CCSize size = getContentSize();
    if (m_bScroll)
    {
        m_pScrollView->setContainerSize(textSize);
        // Goes back to the start of the text whatever offset setContainerSize left. It has to come
        // before the scroll to the end, which it would undo.
        m_pTypeset->setPosition(ccp(0, size.height));
        if (m_bAutoDown)
        {
            m_pScrollView->scrollToPos(kAutoDownReach);
        }
        if (textSize.height < size.height && (m_nAnchorType & kBlockCentred))
        {
            centreBlock(textSize);
        }
        return;
    }
    const float growth = textSize.height - typesetHeight;
    if (growth > 0)
    {
        m_pTypeset->setContentSize(CCSize(size.width, textSize.height));
        // The box and its view take the new height first, because the next line reads it to hang
        // the text from the new top edge.
        reSize(m_pTypeset->getContentSize());
        m_pTypeset->setPositionY(getContentSize().height);
        growBy(growth);
    }
    else if (m_textType & kShrinkToText)
    {
        reSize(textSize);
    }
    if (m_nAnchorType & kBlockCentred)
    {
        centreBlock(textSize);
    }
}

void GameTextBox::growBy(float dy)
{
    GameElasticPanel* panel = dynamic_cast<GameElasticPanel*>(getParentUI());
    if (!panel)
    {
        // the top edge stays where it was
        setPositionY(getPositionY() - dy);
        return;
    }
    panel->growBy(0, dy);
    panel->resetChildPosition();
    // The growth goes further up through the parents just when the panel does not scroll.
    if (!panel->isScroll())
    {
        panel->growParents(0, dy);
    }
}

void GameTextBox::centreBlock(const CCSize& text)
{
    const CCSize size = getContentSize();
    // Shifts the whole view, because moving the typeset node would change the scroll offset. A
    // text of 120 x 40 in a box of 200 x 100 gives (40, -30): it hangs from 100, so it ends up
    // between 70 and 30.
    m_pScrollView->setPosition(
        ccp((size.width - text.width) * 0.5f, (size.height - text.height) * -0.5f));
}

} // namespace QZRM
