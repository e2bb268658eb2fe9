#ifndef __CC_TEXT_FIELD_H__
#define __CC_TEXT_FIELD_H__

#include <string>
#include "CCLabelTTF.h"
#include "CCIMEDelegate.h"

NS_CC_BEGIN

class CCTextFieldTTF;

/** Lets the owner of a text field watch and veto its steps: an answer of true refuses the
 *  step the field was about to take. */
class CC_DLL CCTextFieldDelegate
{
public:
    virtual ~CCTextFieldDelegate() {}

    /** true: the field does not attach to the IME. */
    virtual bool onTextFieldAttachWithIME(CCTextFieldTTF* sender)
    {
        CC_UNUSED_PARAM(sender);
        return false;
    }

    /** true: the field does not detach from the IME. */
    virtual bool onTextFieldDetachWithIME(CCTextFieldTTF* sender)
    {
        CC_UNUSED_PARAM(sender);
        return false;
    }

    /** true: the text is not inserted. A newline is asked on its own ("\n", 1); refusing it
     *  keeps the field attached. */
    virtual bool onTextFieldInsertText(CCTextFieldTTF* sender, const char* text, int nLen)
    {
        CC_UNUSED_PARAM(sender);
        CC_UNUSED_PARAM(text);
        CC_UNUSED_PARAM(nLen);
        return false;
    }

    /** true: the character (delText, nLen bytes) is not deleted. */
    virtual bool onTextFieldDeleteBackward(CCTextFieldTTF* sender, const char* delText, int nLen)
    {
        CC_UNUSED_PARAM(sender);
        CC_UNUSED_PARAM(delText);
        CC_UNUSED_PARAM(nLen);
        return false;
    }

    /** true: the field does not draw itself. */
    virtual bool onDraw(CCTextFieldTTF* sender)
    {
        CC_UNUSED_PARAM(sender);
        return false;
    }

    /** A character was deleted. */
    virtual void onTextFieldDeleted(CCTextFieldTTF* sender) { CC_UNUSED_PARAM(sender); }

    /** Text was inserted. */
    virtual void onTextFieldInserted(CCTextFieldTTF* sender) { CC_UNUSED_PARAM(sender); }

    /** Asked first on every backspace; true cancels it (the owner deleted something itself). */
    virtual bool onTextFieldWillDelete(CCTextFieldTTF* sender)
    {
        CC_UNUSED_PARAM(sender);
        return false;
    }
};

/** Hands a platform event (code, text, data) to whatever carries such events to the scripts;
 *  the game installs it, the engine knows nothing of that queue. */
typedef void (*CCPlatformEventPoster)(int nCode, const char* pszText, const char* pszData);

/** A TTF label that takes text from the input method. While the input is empty it shows its
 *  placeholder in the placeholder colour. A newline ends the input: the field detaches from the
 *  IME unless its delegate takes the newline. Characters are counted in UTF-8.
 *
 *  The game's fields add an input mode (their owner's, -1 until set; 0 is the chat line, whose
 *  backspace on an empty input raises the platform event kChatDeleteEvent) and a password
 *  display that shows one asterisk per character. */
class CC_DLL CCTextFieldTTF : public CCLabelTTF, public CCIMEDelegate
{
public:
    CCTextFieldTTF();
    virtual ~CCTextFieldTTF();

    static CCTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder,
                                                    const CCSize& dimensions,
                                                    CCTextAlignment alignment, const char* fontName,
                                                    float fontSize);
    static CCTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const char* fontName,
                                                    float fontSize);

    bool initWithPlaceHolder(const char* placeholder, const CCSize& dimensions,
                             CCTextAlignment alignment, const char* fontName, float fontSize);
    bool initWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize);

    /** Opens the keyboard for this field. */
    virtual bool attachWithIME();
    /** Closes the keyboard for this field. */
    virtual bool detachWithIME();

    CC_SYNTHESIZE(CCTextFieldDelegate*, m_pDelegate, Delegate);
    CC_SYNTHESIZE_READONLY(int, m_nCharCount, CharCount);
    CC_SYNTHESIZE_PASS_BY_REF(ccColor3B, m_ColorSpaceHolder, ColorSpaceHolder);

    /** The input (NULL: empty); the label shows it, or the placeholder while it is empty. */
    virtual void setString(const char* text);
    /** The input as typed (never the placeholder). */
    virtual const char* getString(void);

    virtual void setPlaceHolder(const char* text);
    virtual const char* getPlaceHolder(void);

    /** Number of UTF-8 characters of text: the bytes that do not continue a character. */
    static int countCharacters(const char* text, int len = -1);

    /** The owner's input mode. A different mode ends the password display: it belongs to the
     *  mode it was switched on in, so set it after the mode. */
    void setInputMode(int mode);
    int getInputMode() const { return m_nInputMode; }

    /** Shows one asterisk per character of the input (at most kPasswordMaskLength). */
    void setPasswordMode();
    bool isPasswordMode() const { return m_bPasswordMode; }

    /** The event a backspace in an empty chat line (input mode 0) posts. */
    static const int kChatDeleteEvent = 8;
    static const int kPasswordMaskLength = 37;

    /** Where kChatDeleteEvent goes (nowhere until one is installed). */
    static void setPlatformEventPoster(CCPlatformEventPoster poster);

protected:
    virtual void draw();

    virtual bool canAttachWithIME();
    virtual bool canDetachWithIME();
    virtual void insertText(const char* text, int len);
    virtual void deleteBackward();
    virtual const char* getContentText();

    /** Shows the text on the label; the placeholder while the input is empty. */
    virtual void updateLabelText();
    /** An empty input showing the placeholder. */
    void startEmpty();
    /** Byte length of the input's last character (0 for an empty input). */
    int lastCharacterLength() const;
    /** Switches the platform's keyboard for this field on or off. */
    void setKeyboardOpen(bool open);

    std::string m_inputText;
    std::string m_placeHolder;
    int m_nInputMode;
    bool m_bPasswordMode;
};

NS_CC_END

#endif
