/*
 * Turns keyboard input into the text of a label, with a placeholder, a password display and a
 * delegate that can refuse steps. m_inputText holds what was typed, apart from the label's own
 * string, which may be the placeholder or a row of asterisks. insertText and deleteBackward ask
 * the delegate first, then change the input, the character count and the label together, mostly
 * through setString, and tell the delegate last. Code that alters m_inputText anywhere else has to
 * keep those three in step.
 */
#include "CCTextFieldTTF.h"

#include "CCEGLView.h"

NS_CC_BEGIN

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: 0xA9 masks to 0x80, while
// the letter A (0x41) gives 0x40 and a lead byte 0xC3 gives 0xC0.
bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Shared by all fields; NULL until the game installs one, so it is checked before use.
CCPlatformEventPoster s_platformEventPoster = NULL;

const char kChatDeleteText[] = "chat_msg_delete";

// The first n characters of the password display.
std::string passwordMask(int characters)
{
    // Fifty characters show as 37 asterisks; the input and its count are not cut.
    if (characters > CCTextFieldTTF::kPasswordMaskLength)
        characters = CCTextFieldTTF::kPasswordMaskLength;
    // A negative count would turn into an enormous unsigned length, so it gives an empty string
    // instead.
    return std::string(characters > 0 ? characters : 0, '*');
}

} // namespace

void CCTextFieldTTF::setPlatformEventPoster(CCPlatformEventPoster poster)
{
    s_platformEventPoster = poster;
}

CCTextFieldTTF::CCTextFieldTTF()
    : m_pDelegate(0)
    , m_nCharCount(0)
    , m_nInputMode(-1)
    , m_bPasswordMode(false)
{
    m_ColorSpaceHolder.r = m_ColorSpaceHolder.g = m_ColorSpaceHolder.b = 127;
}

CCTextFieldTTF::~CCTextFieldTTF() {}

CCTextFieldTTF* CCTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder,
                                                         const CCSize& dimensions,
                                                         CCTextAlignment alignment,
                                                         const char* fontName, float fontSize)
{
    CCTextFieldTTF* pRet = new CCTextFieldTTF();
    if (pRet && pRet->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize))
    {
        pRet->autorelease();
        return pRet;
    }
    CC_SAFE_DELETE(pRet);
    return NULL;
}

CCTextFieldTTF* CCTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder,
                                                         const char* fontName, float fontSize)
{
    CCTextFieldTTF* pRet = new CCTextFieldTTF();
    if (pRet && pRet->initWithPlaceHolder(placeholder, fontName, fontSize))
    {
        pRet->autorelease();
        return pRet;
    }
    CC_SAFE_DELETE(pRet);
    return NULL;
}

bool CCTextFieldTTF::initWithPlaceHolder(const char* placeholder, const CCSize& dimensions,
                                         CCTextAlignment alignment, const char* fontName,
                                         float fontSize)
{
    // NULL keeps the present placeholder, which is empty on a new field.
    if (placeholder)
        m_placeHolder = placeholder;
    if (!CCLabelTTF::initWithString(m_placeHolder.c_str(), fontName, fontSize, dimensions,
                                    alignment))
        return false;
    startEmpty();
    return true;
}

bool CCTextFieldTTF::initWithPlaceHolder(const char* placeholder, const char* fontName,
                                         float fontSize)
{
    if (placeholder)
        m_placeHolder = placeholder;
    if (!CCLabelTTF::initWithString(m_placeHolder.c_str(), fontName, fontSize))
        return false;
    startEmpty();
    return true;
}

void CCTextFieldTTF::startEmpty()
{
    // The label's own initialisation sets its string through our setString: the placeholder
    // must not become the input.
    m_inputText.clear();
    m_nCharCount = 0;
    updateLabelText();
}

int CCTextFieldTTF::countCharacters(const char* text, int len)
{
    if (!text)
        return 0;
    int count = 0;
    // A negative len reads up to the terminating zero; otherwise exactly len bytes are read. The
    // bytes 0x61 0xC3 0xA9 count as 2 characters, because 0xA9 continues the one before.
    for (int i = 0; len < 0 ? text[i] != '\0' : i < len; ++i)
    {
        if (!isContinuationByte((unsigned char)text[i]))
            ++count;
    }
    return count;
}

void CCTextFieldTTF::setKeyboardOpen(bool open)
{
    // Without a view there is no keyboard to switch, and the call does nothing.
    if (CCEGLView* view = CCEGLView::existingOpenGLView())
        view->setIMEKeyboardState(open);
}

bool CCTextFieldTTF::attachWithIME()
{
    bool bRet = CCIMEDelegate::attachWithIME();
    // The keyboard opens only once the base class reports success, so a refused attach leaves it
    // as it was.
    if (bRet)
        setKeyboardOpen(true);
    return bRet;
}

bool CCTextFieldTTF::detachWithIME()
{
    bool bRet = CCIMEDelegate::detachWithIME();
    if (bRet)
        setKeyboardOpen(false);
    return bRet;
}

bool CCTextFieldTTF::canAttachWithIME()
{
    // The delegate answers true to refuse, hence the inversion; without a delegate attaching is
    // allowed.
    return m_pDelegate ? !m_pDelegate->onTextFieldAttachWithIME(this) : true;
}

bool CCTextFieldTTF::canDetachWithIME()
{
    return m_pDelegate ? !m_pDelegate->onTextFieldDetachWithIME(this) : true;
}

void CCTextFieldTTF::insertText(const char* text, int len)
{
    if (!text || len < 0)
        return;
    // Copies by length, since text is not assumed to end with a zero.
    std::string sInsert(text, len);

    // A newline ends the input: what comes before it is typed, what follows is dropped.
    std::string::size_type newline = sInsert.find('\n');
    bool hasNewline = newline != std::string::npos;
    if (hasNewline)
    {
        // For "ab\ncd" this leaves "ab" and len 2. A newline in first place leaves len 0, so the
        // insertion below is skipped and only the newline is handled.
        sInsert.erase(newline);
        len = (int)newline;
    }

    if (len > 0)
    {
        // A refusal ends the whole call: a newline that came with the text is then not handled
        // either, and the field stays attached.
        if (m_pDelegate && m_pDelegate->onTextFieldInsertText(this, sInsert.c_str(), len))
            return;
        std::string sText(m_inputText);
        sText.append(sInsert);
        setString(sText.c_str());
        if (m_pDelegate)
            m_pDelegate->onTextFieldInserted(this);
    }

    if (!hasNewline)
        return;

    // The delegate may take the newline itself; otherwise it closes the keyboard.
    if (m_pDelegate && m_pDelegate->onTextFieldInsertText(this, "\n", 1))
        return;
    detachWithIME();
}

int CCTextFieldTTF::lastCharacterLength() const
{
    // Back over the continuation bytes to the character's first byte, never before the text.
    int length = (int)m_inputText.length();
    int charLength = 0;
    // For the bytes 0x61 0xC3 0xA9 the loop passes 0xA9, stops at 0xC3 and returns 2.
    while (charLength < length)
    {
        ++charLength;
        if (!isContinuationByte((unsigned char)m_inputText[length - charLength]))
            break;
    }
    return charLength;
}

void CCTextFieldTTF::deleteBackward()
{
    // Asked before the empty check, so the delegate also hears of a backspace in an empty field.
    if (m_pDelegate && m_pDelegate->onTextFieldWillDelete(this))
        return;

    int nStrLen = (int)m_inputText.length();
    if (!nStrLen)
    {
        // Backspace in an empty chat line asks the scripts to take back the last message part.
        if (m_nInputMode == 0 && s_platformEventPoster)
            s_platformEventPoster(kChatDeleteEvent, kChatDeleteText, "");
        return;
    }

    int nDeleteLen = lastCharacterLength();
    // The pointer leads into m_inputText itself and holds only until the input changes.
    if (m_pDelegate && m_pDelegate->onTextFieldDeleteBackward(
                           this, m_inputText.c_str() + nStrLen - nDeleteLen, nDeleteLen))
        return;

    if (nStrLen <= nDeleteLen)
    {
        // The placeholder comes back, in password mode too.
        m_inputText.clear();
        m_nCharCount = 0;
        // Goes straight to the label, because setString with an empty text would leave it blank in
        // password mode.
        CCLabelTTF::setString(m_placeHolder.c_str());
    }
    else
    {
        std::string sText(m_inputText, 0, nStrLen - nDeleteLen);
        setString(sText.c_str());
    }
    if (m_pDelegate)
        m_pDelegate->onTextFieldDeleted(this);
}

const char* CCTextFieldTTF::getContentText()
{
    return m_inputText.c_str();
}

void CCTextFieldTTF::draw()
{
    if (m_pDelegate && m_pDelegate->onDraw(this))
        return;

    if (!m_inputText.empty())
    {
        CCLabelTTF::draw();
        return;
    }

    // The placeholder shows in its own colour.
    ccColor3B color = getColor();
    setColor(m_ColorSpaceHolder);
    CCLabelTTF::draw();
    // Puts the text colour back, so getColor outside draw does not return the placeholder's.
    setColor(color);
}

void CCTextFieldTTF::updateLabelText()
{
    CCLabelTTF::setString(m_inputText.empty() ? m_placeHolder.c_str() : m_inputText.c_str());
}

void CCTextFieldTTF::setString(const char* text)
{
    m_inputText = text ? text : "";
    m_nCharCount = countCharacters(m_inputText.c_str());
    // The mask is built from the character count, not the bytes, so a two-byte letter shows one
    // asterisk.
    if (m_bPasswordMode)
    {
        // An empty password shows an empty label, not the placeholder.
        CCLabelTTF::setString(passwordMask(m_nCharCount).c_str());
    }
    else
    {
        updateLabelText();
    }
}

void CCTextFieldTTF::setInputMode(int mode)
{
    // Setting the same mode again must not end the password display.
    if (mode == m_nInputMode)
        return;
    m_nInputMode = mode;
    if (m_bPasswordMode)
    {
        // The label still holds the asterisks at this point, so it is refreshed from the input.
        m_bPasswordMode = false;
        updateLabelText();
    }
}

void CCTextFieldTTF::setPasswordMode()
{
    m_bPasswordMode = true;
    // Running the same text through setString swaps the label to asterisks. With no input yet, the
    // placeholder stays visible.
    if (!m_inputText.empty())
        setString(m_inputText.c_str());
}

const char* CCTextFieldTTF::getString(void)
{
    return m_inputText.c_str();
}

void CCTextFieldTTF::setPlaceHolder(const char* text)
{
    m_placeHolder = text ? text : "";
    // While there is input the label does not show the placeholder, so nothing needs refreshing.
    if (m_inputText.empty())
        updateLabelText();
}

const char* CCTextFieldTTF::getPlaceHolder(void)
{
    return m_placeHolder.c_str();
}

NS_CC_END
