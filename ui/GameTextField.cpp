/*
 * Runs a text input widget: a cocos2d text field inside a typesetter inside a horizontal scroll
 * view, with a cursor sprite laid over them. A tap attaches the field to the keyboard, and the
 * engine field then calls back before and after an edit. The before-steps may refuse the edit or
 * take it over, and keep the character count; the after-steps cut to the limit, freeze or refill
 * lines, place the cursor and call the script handler. The input mode decides whether text lives
 * in the engine field, in frozen labels or in the chat strings; switching it moves no text, so it
 * belongs before the first input.
 */
#include "ui/GameTextField.h"

#include <algorithm>
#include <cstring>

#include "CCActionInterval.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCLuaEngine.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "ui/GameScrollView.h"
#include "ui/TypesetUI.h"
#include "ui/UILayer.h"
#include "ui/UIScriptEvents.h"
#include "ui/UISettings.h"
#include "ui/UIWindow.h"

USING_NS_CC;

namespace QZRM {

namespace {

// One flag for all fields: the first attached field told of the keyboard raises it and the first
// one told of the hiding clears it, so the window is moved once each time.
bool s_keyboardShown = false;

// How far the current window moves up for each input mode while the keyboard shows.
const float kKeyboardRaise[] = {280, 100, 0, 330, 280};
// The cursor blinks three times every two seconds.
const float kBlinkSeconds = 2.0f;
const unsigned int kBlinks = 3;
// A password's cursor is measured on at most this many stars.
const char* const kPasswordStars = "*****************************************";
// A multi-line field freezes its line this close (in design points) to the right edge.
const float kWrapMargin = 10.0f;
// Pixels of rich text a chat line scrolls to show its end: more than any line is wide.
const float kShowEnd = -99999.0f;

// UTF-8 bytes after a character's first have the form 10xxxxxx: 0xA9 & 0xC0 is 0x80, while ASCII
// bytes and lead bytes such as 0xC3 give another value.
bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

int countCharacters(const std::string& text)
{
    return CCTextFieldTTF::countCharacters(text.c_str(), (int)text.size());
}

// The first n characters of the text.
std::string firstCharacters(const std::string& text, int n)
{
    // Stops at the lead byte of character n + 1, so no character is split: for "aéb" and n = 2 it
    // breaks at byte 3 and keeps both bytes of é. A shorter text comes back whole. A negative n
    // would match no count and return everything, so callers clamp it.
    size_t end = 0;
    for (int count = 0; end < text.size(); ++end)
    {
        if (!isContinuationByte((unsigned char)text[end]) && count++ == n)
        {
            break;
        }
    }
    return text.substr(0, end);
}

// Byte length of the text's last character.
size_t lastCharacterLength(const std::string& text)
{
    // Counts back from the end to the nearest lead byte: 1 after a final a, 2 after a final é, 0
    // for an empty text.
    size_t length = 0;
    while (length < text.size())
    {
        ++length;
        if (!isContinuationByte((unsigned char)text[text.size() - length]))
        {
            break;
        }
    }
    return length;
}

} // namespace

GameTextField::GameTextField()
    : m_pTypeset(NULL)
    , m_pScrollView(NULL)
    , m_pTextField(NULL)
    , m_pCursor(NULL)
    , m_pLines(NULL)
    , m_pBlinkAction(NULL)
    , m_nShowText(1)
    , m_bTouchInside(false)
    , m_bAttached(false)
    , m_inputMode(kSingleLine)
    , m_nCharCount(0)
    , m_typedDisplayBytes(0)
    , m_nPropertyA(0)
    , m_nPropertyB(0)
    , m_nMaxChars(200)
    , m_fLineHeight(0)
    , m_nInputHandler(0)
{
    // Needed before buildParts, which places the cursor by it.
    m_fLineHeight = measuredLineHeight();
}

GameTextField::~GameTextField()
{
    unregisterScriptInputHandler();
    if (m_pTextField)
    {
        // the engine field may outlive the widget (a script holds it): it must not call back
        m_pTextField->setDelegate(NULL);
        m_pTextField->release();
    }
    CC_SAFE_RELEASE(m_pLines);
    CC_SAFE_RELEASE(m_pBlinkAction);
}

bool GameTextField::isKeyboardShown()
{
    return s_keyboardShown;
}

float GameTextField::fontSize()
{
    // The font follows the window's width: a window twice as wide as the design doubles it.
    return UISettings::kTextFieldFontSize * CCDirector::sharedDirector()->getWinSize().width /
           UISettings::kDesignWidth;
}

CCLabelTTF* GameTextField::measuringLabel(const char* text)
{
    return CCLabelTTF::create(text ? text : "", UISettings::fontName(), fontSize());
}

float GameTextField::measuredLineHeight()
{
    // every field of a font and size measures the same sample, each copy of a window too
    static std::string s_fontName;
    static float s_fontSize = 0;
    static float s_contentScale = 0;
    static float s_height = 0;
    const float size = fontSize();
    const char* fontName = UISettings::fontName();
    // A single cached measurement, good while font, size and content scale are all unchanged; a
    // change in one of them measures again and replaces it.
    if (s_height > 0 && size == s_fontSize && s_fontName == fontName &&
        s_contentScale == CC_CONTENT_SCALE_FACTOR())
    {
        return s_height;
    }
    CCLabelTTF* sample = measuringLabel("ab");
    const float height = sample ? sample->getContentSize().height : 0;
    // A failed measurement is answered with 0 but not cached, so the next call tries again.
    if (height > 0)
    {
        s_fontName = fontName;
        s_fontSize = size;
        s_contentScale = CC_CONTENT_SCALE_FACTOR();
        s_height = height;
    }
    return height;
}

float GameTextField::textWidth(const char* text)
{
    if (!text || !text[0])
    {
        return 0;
    }
    CCLabelTTF* label = measuringLabel(text);
    return label ? label->getContentSize().width : 0;
}

bool GameTextField::initWithJson(const Json::Value& json)
{
    if (!GameUI::initWithJson(json))
    {
        return false;
    }
    const UIDescriptionReader element = readerOf(json);
    const std::string placeholder = element.member("property").text("Text");
    // A description that did not read well ends the init before the parts are built.
    if (!element.ok())
    {
        return false;
    }
    buildParts(placeholder.c_str(), m_fLineHeight);
    return true;
}

void GameTextField::copyPropertiesTo(GameUI* target)
{
    // buildParts sizes the parts from the target's own box, so the base properties go first. Mode,
    // limit, handler and text are not handed on here.
    GameUI::copyPropertiesTo(target);
    GameTextField* field = dynamic_cast<GameTextField*>(target);
    if (!field)
    {
        return;
    }
    field->buildParts(m_pTextField ? m_pTextField->getPlaceHolder() : "", m_fLineHeight, this);
}

void GameTextField::buildParts(const char* placeholder, float cursorLineHeight,
                               GameTextField* original)
{
    const CCSize size = getContentSize();
    setTouchEnabled(true);
    m_pTypeset = TypesetUI::create(size, 1);
    m_pTypeset->setAnchorPoint(ccp(0, 0.5f));
    m_pTypeset->setPosition(ccp(0, size.height * 0.5f));

    m_pTextField = CCTextFieldTTF::textFieldWithPlaceHolder("", size, kCCTextAlignmentLeft,
                                                            UISettings::fontName(), fontSize());
    if (m_pTextField)
    {
        m_pTextField->retain();
        if (original && original->m_pTextField && placeholder[0])
        {
            m_pTextField->setUpdateDeferred(true);
            m_pTextField->setPlaceHolder(placeholder);
            m_pTextField->endUpdateSharingPictureOf(original->m_pTextField);
        }
        else
        {
            m_pTextField->setPlaceHolder(placeholder);
        }
        m_pTextField->setDelegate(this);
        m_pTextField->setAnchorPoint(ccp(0, 0.5f));
        m_pTextField->setPosition(ccp(4, (size.height - 4) * 0.5f));
    }

    m_pScrollView =
        GameScrollView::create(size, m_pTypeset, original ? original->m_pScrollView : NULL);
    m_pScrollView->setDirection(GameScrollView::kHorizontal);
    m_pScrollView->setShowScrollBar(false);
    addChild(m_pScrollView);
    if (m_pTextField)
    {
        m_pTypeset->addChild(m_pTextField);
    }

    // a copy's cursor shows the picture its original's shows, without looking the file up
    m_pCursor = original && original->m_pCursor
                    ? CCSprite::createWithTexture(original->m_pCursor->getTexture())
                    : CCSprite::create(UISettings::kTextCursorImage);
    if (m_pCursor)
    {
        m_pCursor->setAnchorPoint(ccp(0, 0.5f));
        // The cursor is a child of the widget, not of the typesetter, so its place is worked out
        // in widget coordinates. The y equals currentLineY with no frozen line: a box 60 high with
        // lines of 30 gives 60 - 15 - 4 = 41.
        m_pCursor->setPosition(ccp(4, size.height - cursorLineHeight * 0.5f - 4));
        m_pCursor->setVisible(false);
        addChild(m_pCursor, 2);
    }

    CC_SAFE_RELEASE(m_pLines);
    // The count of 1 that new leaves is the widget's own reference; the destructor gives it back.
    m_pLines = new CCArray();
    m_pLines->init();
    CC_SAFE_RELEASE(m_pBlinkAction);
    // The same action object runs again at each attach. Stopping the cursor's actions drops the
    // engine's hold on it, so the widget needs its own reference.
    m_pBlinkAction = CCRepeatForever::create(CCBlink::create(kBlinkSeconds, kBlinks));
    m_pBlinkAction->retain();
}

void GameTextField::onExit()
{
    // a field that leaves the screen (its window closed or covered) takes no more text
    if (m_pTextField)
    {
        m_pTextField->detachWithIME();
    }
    GameUI::onExit();
}

// -- what scripts call

const char* GameTextField::getText()
{
    // The answer points into a string that the field or the widget owns and is good only until
    // that string changes; a caller that keeps the text must copy it.
    if (!m_pTextField)
    {
        return "";
    }
    if (m_inputMode == kSingleLine)
    {
        return m_pTextField->getString();
    }
    if (m_inputMode == kChatLine)
    {
        return m_typedText.c_str();
    }
    // Frozen lines come first, in typing order and without separators: "ab" and "cd" frozen with
    // "e" in the field give "abcde".
    m_textBuffer.clear();
    CCObject* object = NULL;
    CCARRAY_FOREACH(m_pLines, object)
    {
        m_textBuffer += ((CCLabelTTF*)object)->getString();
    }
    m_textBuffer += m_pTextField->getString();
    return m_textBuffer.c_str();
}

void GameTextField::setText(const char* text)
{
    if (!m_pTextField)
    {
        return;
    }
    const std::string value = text ? text : "";
    if (m_inputMode != kChatLine)
    {
        m_pTextField->setString(value.c_str());
        std::string shown = value;
        if (!m_nShowText)
        {
            // The cursor stands after what is drawn, so a password is measured as stars, one for
            // each character.
            shown = firstCharacters(kPasswordStars, m_pTextField->getCharCount());
        }
        const float x = m_pTextField->getPositionX() + textWidth(shown.c_str());
        const float width = getContentSize().width;
        // With the field at x 4, a text 50 wide puts the cursor at 54; in a box only 40 wide it
        // stops at 40.
        placeCursor(std::min(x, width), currentLineY());
        // Replaces the running count, from which the insert and delete steps carry on.
        m_nCharCount = countCharacters(value);
        return;
    }
    // Zero plain bytes means that the whole value is read as markup. Earlier typed text stays in
    // m_typedText unless the value is empty, so setting an empty text is what resets getText.
    showChat(value, 0);
    if (value.empty())
    {
        m_typedText.clear();
    }
}

void GameTextField::showChat(const std::string& text, size_t plainBytes)
{
    const CCSize size = getContentSize();
    // plainBytes counts back from the end of the text; a larger value would make the unsigned
    // subtraction below wrap.
    plainBytes = std::min(plainBytes, text.size());
    // the typesetter drops its pieces, the engine field among them, which the widget's own
    // reference keeps alive to be added again
    m_pTypeset->setCharLimit(m_nMaxChars);
    // The last argument is the byte where plain text starts: 10 bytes with 3 typed give 7. With
    // nothing typed it is npos, so no part is plain.
    m_pTypeset->setText(text.c_str(), (int)UISettings::kTextFieldFontSize, 0xFFFFFF,
                        ccp(4, size.height - m_fLineHeight * 0.5f - 4), ccp(0, 0.5f), 0,
                        plainBytes ? text.size() - plainBytes : std::string::npos);
    const CCSize textSize = m_pTypeset->getTextSize();
    m_pScrollView->setContainerSize(textSize);
    if (textSize.width > size.width)
    {
        m_pScrollView->scrollToPos(kShowEnd);
    }
    // The typed characters are already in the text shown; left in the field, they would be
    // appended again at the next insertion.
    m_pTextField->setString("");
    // Must follow the typesetter's setText, which drops the field: cocos2d asserts that a node
    // being added has no parent.
    m_pTypeset->addChild(m_pTextField);
    m_pTextField->setPositionX(m_pTypeset->getCurrentX());
    // the engine field stays empty in a chat line: it shows its placeholder only alone
    m_pTextField->setVisible(text.empty());
    // Adding the typesetter's own x accounts for scrolling: with the typesetter at -100 and the
    // text ending at 250, the cursor goes to 150. Beyond the right edge it keeps its last place.
    const float x = m_pTypeset->getPositionX() + m_pTypeset->getCurrentX();
    if (x <= size.width && m_pCursor)
    {
        m_pCursor->setPositionX(x);
    }
    // The next keystroke or backspace rebuilds the whole line from these two values, so they must
    // change together.
    m_displayText = text;
    m_typedDisplayBytes = plainBytes;
}

void GameTextField::setDefaultText(const char* text)
{
    if (m_pTextField)
    {
        m_pTextField->setPlaceHolder(text);
    }
}

void GameTextField::setTyped(int mode)
{
    m_inputMode = (uint8_t)mode;
    if (!m_pTextField)
    {
        return;
    }
    m_pTextField->setInputMode(mode);
}

void GameTextField::setProperty(const char* fontName, int a, int showText, int b, int maxChars)
{
    m_fontName = fontName ? fontName : "";
    m_nPropertyA = a;
    m_nShowText = showText;
    m_nPropertyB = b;
    m_nMaxChars = maxChars;
    // m_nShowText decides how the cursor is measured, setPasswordMode how the engine field draws.
    if (showText == 0 && m_pTextField)
    {
        m_pTextField->setPasswordMode();
    }
}

void GameTextField::registerScriptInputHandler(int handler)
{
    // One handler at a time: the old one is released before its number is overwritten.
    unregisterScriptInputHandler();
    m_nInputHandler = handler;
}

void GameTextField::unregisterScriptInputHandler()
{
    UIScriptEvents::releaseHandler(m_nInputHandler);
}

void GameTextField::raiseTextInput()
{
    CCLuaEngine* engine = UIScriptEvents::engineFor(m_eScriptType);
    if (!engine || !m_nInputHandler)
    {
        return;
    }
    // the handler may close the window: the widget and its engine field, whose step is still
    // running, stay until the frame ends
    retain();
    autorelease();
    m_pTextField->retain();
    m_pTextField->autorelease();
    engine->executeTextInputEvent(m_nInputHandler, getText());
}

// -- touches

void GameTextField::registerWithTouchDispatcher()
{
    // A targeted delegate that claims a touch also gets its end; the false leaves claimed touches
    // visible to other delegates.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool GameTextField::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    if (!CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents() || !m_pTextField)
    {
        return false;
    }
    if (isEnable() && containsTouch(touch))
    {
        m_bTouchInside = true;
        return true;
    }
    // Reached by a touch outside the box or on a disabled field. The touch is not claimed, so no
    // ccTouchEnded follows.
    m_pTextField->detachWithIME();
    return false;
}

void GameTextField::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    // A finger that slid off the field closes the keyboard instead of opening it. The engine field
    // needs no test, since ccTouchBegan claims a touch only when it exists.
    if (m_bTouchInside && containsTouch(touch) && isEnable())
    {
        m_pTextField->attachWithIME();
    }
    else
    {
        m_pTextField->detachWithIME();
    }
    m_bTouchInside = false;
}

// -- the keyboard

void GameTextField::keyboardWillShow(CCIMEKeyboardNotificationInfo& info)
{
    // the field the keyboard opened for decides, not every field (or prototype) that exists
    if (s_keyboardShown || !m_bAttached || !m_pTextField)
    {
        return;
    }
    // Raised before the overlap test, so it is also true when the window stays put; the later hide
    // then still runs its move.
    s_keyboardShown = true;
    const CCSize size = m_pTextField->getContentSize();
    const CCPoint origin =
        ccpSub(m_pTextField->getPosition(), ccp(size.width * 0.5f, size.height * 0.5f));
    if (!CCRect(origin.x, origin.y, size.width, size.height).intersectsRect(info.end))
    {
        return;
    }
    UILayer* layer = UILayer::sharedUILayer();
    UIWindow* window = layer ? layer->getCurrentUI() : NULL;
    if (!window)
    {
        return;
    }
    // A mode past the end of the table gets a raise of 0: mode 3 gives 330, mode 5 gives 0. The
    // mode is unsigned, so one bound is enough.
    const float raise = m_inputMode < sizeof(kKeyboardRaise) / sizeof(kKeyboardRaise[0])
                            ? kKeyboardRaise[m_inputMode]
                            : 0;
    // The move goes to an absolute place, not by an amount, so it relies on a window that rests at
    // the origin, where the hide step returns it.
    window->runAction(CCMoveTo::create(info.duration, ccp(0, raise)));
}

void GameTextField::keyboardWillHide(CCIMEKeyboardNotificationInfo& info)
{
    // m_bAttached is not asked here, because the field may have been detached before the keyboard
    // goes.
    if (!s_keyboardShown)
    {
        return;
    }
    s_keyboardShown = false;
    UILayer* layer = UILayer::sharedUILayer();
    UIWindow* window = layer ? layer->getCurrentUI() : NULL;
    if (window)
    {
        window->runAction(CCMoveTo::create(info.duration, CCPointZero));
    }
}

// -- the engine field's steps

bool GameTextField::onTextFieldAttachWithIME(CCTextFieldTTF* sender)
{
    CCLog("CCTextFieldTTF::onTextFieldAttachWithIME()");
    // keyboardWillShow uses this to pick out the field that the keyboard opened for.
    m_bAttached = true;
    if (m_pCursor)
    {
        // The action manager asserts when an action already running on a node is added again, so
        // the old blink stops first; it may also have left the cursor hidden.
        m_pCursor->stopAllActions();
        m_pCursor->setVisible(true);
        if (m_pBlinkAction)
        {
            m_pCursor->runAction(m_pBlinkAction);
        }
    }
    // False lets the engine go on with the attach; true would refuse it.
    return false;
}

bool GameTextField::onTextFieldDetachWithIME(CCTextFieldTTF* sender)
{
    CCLog("CCTextFieldTTF::onTextFieldDetachWithIME()");
    m_bAttached = false;
    if (m_pCursor)
    {
        // Blinking toggles visibility, so it must stop before the cursor is hidden or it would
        // show it again.
        m_pCursor->stopAllActions();
        m_pCursor->setVisible(false);
    }
    return false;
}

bool GameTextField::onTextFieldInsertText(CCTextFieldTTF* sender, const char* text, int length)
{
    // return ends the input whatever the limit, and is not a character
    if (length == 1 && text[0] == '\n')
    {
        return false;
    }
    // Refuses only when the line is already full. A phrase that starts below the limit passes and
    // is cut in limitInsertion: with a limit of 10 and 8 held, inserting 5 counts 13 here, and
    // then 3 are cut and counted off.
    if (m_inputMode == kSingleLine && sender->getCharCount() >= m_nMaxChars)
    {
        return true;
    }
    m_nCharCount += CCTextFieldTTF::countCharacters(text, length);
    return false;
}

bool GameTextField::onTextFieldDeleteBackward(CCTextFieldTTF* sender, const char* text, int length)
{
    // length is in bytes, the count in characters: deleting é takes off 1, not 2.
    m_nCharCount = std::max(0, m_nCharCount - CCTextFieldTTF::countCharacters(text, length));
    if ((int)strlen(sender->getString()) <= length && m_pLines && m_pLines->count() > 0)
    {
        // this delete empties the line: the line above opens again
        m_pendingLine = reopenLastLine();
    }
    // The engine's own delete is still to come and would act on the field's string, so the
    // reopened text waits in m_pendingLine for onTextFieldDeleted.
    return false;
}

bool GameTextField::onDraw(CCTextFieldTTF* sender)
{
    return false;
}

// Undoes a freeze: the label leaves the typesetter and m_pLines, and the engine field moves up by
// its height. The caller must make sure that a frozen line exists and puts the returned text into
// the field. The character count stays, since it includes frozen characters.
std::string GameTextField::reopenLastLine()
{
    CCLabelTTF* line = (CCLabelTTF*)m_pLines->lastObject();
    // Both owners let go of the label below; this extra reference keeps it valid until the end.
    line->retain();
    const std::string text = line->getString();
    m_pTypeset->removeChild(line, true);
    m_pTextField->setPositionY(m_pTextField->getPositionY() + line->getContentSize().height);
    m_pLines->removeLastObject();
    line->release();
    return text;
}

bool GameTextField::onTextFieldWillDelete(CCTextFieldTTF* sender)
{
    if (m_inputMode == kMultiLine && !sender->getString()[0] && m_pLines && m_pLines->count() > 0)
    {
        // backspace right after a line was frozen takes the last character of that line
        std::string line = reopenLastLine();
        line.erase(line.size() - lastCharacterLength(line));
        sender->setString(line.c_str());
        m_nCharCount = std::max(0, m_nCharCount - 1);
        // True tells the engine that the delete is done, so the after-step is called from here to
        // place the cursor and raise the event. With "abc" frozen above an empty field, the field
        // now holds "ab".
        onTextFieldDeleted(sender);
        return true;
    }
    // A chat line keeps the engine field empty, so backspace has to work on the stored strings
    // instead.
    if (m_inputMode != kChatLine || m_typedText.empty())
    {
        return false;
    }
    const size_t length = lastCharacterLength(m_typedText);
    m_typedText.erase(m_typedText.size() - length);
    if (m_displayText.size() >= length)
    {
        // setText zeroes m_typedDisplayBytes but can leave m_typedText filled, so the typed part
        // may be shorter than the character; the test keeps the unsigned subtraction from
        // wrapping.
        const size_t typedBytes = m_typedDisplayBytes >= length ? m_typedDisplayBytes - length : 0;
        showChat(m_displayText.substr(0, m_displayText.size() - length), typedBytes);
    }
    return true;
}

void GameTextField::onTextFieldDeleted(CCTextFieldTTF* sender)
{
    // Filled when the delete emptied a line below a frozen one; the engine's delete is over, so
    // the text can go in now.
    if (!m_pendingLine.empty())
    {
        sender->setString(m_pendingLine.c_str());
        m_pendingLine.clear();
    }
    const float x = sender->getPositionX() + shownWidth();
    if (x <= getContentSize().width)
    {
        placeCursor(x, currentLineY());
    }
    raiseTextInput();
}

int GameTextField::chatCapacity() const
{
    // Shared by the chat and multi-line limits: the default maxChars of 200 stays 200, while a
    // very large one is held down by the fixed cap.
    return std::min(m_nMaxChars, kChatCharacterCap + 1);
}

bool GameTextField::limitInsertion()
{
    const std::string text = m_pTextField->getString();
    if (text.empty())
    {
        return true;
    }
    int room = 0;
    if (m_inputMode == kSingleLine)
    {
        room = m_nMaxChars;
    }
    else if (m_inputMode == kChatLine)
    {
        // The typesetter's count takes in the rich text before the typed part, so a long text from
        // setText leaves less room for typing.
        room = chatCapacity() - m_pTypeset->getCharCount();
        if (room <= 0)
        {
            // the chat line is full: what was typed goes
            m_pTextField->setString("");
            return false;
        }
    }
    else if (m_inputMode == kMultiLine)
    {
        // Frozen lines use up the same limit: of 200, lines of 150 and 45 leave 5, so a current
        // line of 8 loses its last 3.
        room = chatCapacity();
        CCObject* object = NULL;
        CCARRAY_FOREACH(m_pLines, object)
        {
            room -= CCTextFieldTTF::countCharacters(((CCLabelTTF*)object)->getString());
        }
    }
    else
    {
        return true;
    }
    // the text held at most the limit before this insertion: only the inserted end goes
    const int over = countCharacters(text) - std::max(room, 0);
    if (over > 0)
    {
        m_pTextField->setString(firstCharacters(text, std::max(room, 0)).c_str());
        // onTextFieldInsertText has already counted the characters cut here.
        m_nCharCount = std::max(0, m_nCharCount - over);
    }
    return true;
}

void GameTextField::onTextFieldInserted(CCTextFieldTTF* sender)
{
    // Cutting comes before measuring and appending, so neither sees characters that may not stay.
    if (!limitInsertion())
    {
        raiseTextInput();
        return;
    }
    const CCSize size = getContentSize();
    // Taken before a line is frozen, because currentLineY counts the frozen lines and the new
    // label belongs where the text was typed.
    const float lineY = currentLineY();
    const float shown = shownWidth();
    if (sender->getPositionX() + shown <= size.width)
    {
        placeCursor(sender->getPositionX() + (int)shown, lineY);
    }
    if (m_inputMode == kMultiLine)
    {
        // Scaled with the window like the font. At the design width, a box 300 wide freezes its
        // line once the text is 290 wide.
        const float margin = CCDirector::sharedDirector()->getWinSize().width * kWrapMargin /
                             UISettings::kDesignWidth;
        CCLabelTTF* line = measuringLabel(sender->getString());
        if (line && line->getContentSize().width + margin >= size.width)
        {
            // the line is full: it stays as a label where it was typed, and typing goes on below
            line->setAnchorPoint(ccp(0, 0.5f));
            line->setPosition(ccp(4, lineY));
            // The measuring label itself becomes the frozen line. The typesetter and m_pLines each
            // retain it, so reopening must remove it from both.
            m_pTypeset->addChild(line);
            m_pLines->addObject(line);
            sender->setPositionY(sender->getPositionY() - m_fLineHeight);
            // The character count is left alone: the characters only moved from the field to the
            // label.
            sender->setString("");
            placeCursor(4, currentLineY());
        }
    }
    if (m_inputMode == kChatLine)
    {
        // A copy, since showChat empties the field and the pointer from getString would not
        // outlast that.
        const std::string typed = sender->getString();
        if (!typed.empty())
        {
            m_typedText += typed;
            showChat(m_displayText + typed, m_typedDisplayBytes + typed.size());
        }
    }
    // Comes last, because the handler may close the window.
    raiseTextInput();
}

// -- measures

float GameTextField::currentLineY()
{
    const unsigned int frozen = m_pLines ? m_pLines->count() : 0;
    // Each frozen line lowers the current one by a line height: a box 100 high with lines of 20
    // and two frozen gives 100 - 10 - 4 - 40 = 46.
    return getContentSize().height - m_fLineHeight * 0.5f - 4 - frozen * m_fLineHeight;
}

float GameTextField::shownWidth()
{
    if (!m_nShowText)
    {
        // Takes stars as equally wide: 6 characters with a star 8 wide give 48.
        return textWidth("*") * m_pTextField->getCharCount();
    }
    return textWidth(m_pTextField->getString());
}

void GameTextField::placeCursor(float x, float lineY)
{
    if (m_pCursor)
    {
        m_pCursor->setPosition(ccp(x, lineY));
    }
}

} // namespace QZRM
