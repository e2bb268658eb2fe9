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
};

/** A TTF label that takes text from the input method. While the input is empty it shows its
 *  placeholder in the placeholder colour. A newline ends the input: the field detaches from the
 *  IME unless its delegate takes the newline. Characters are counted in UTF-8. */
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
};

NS_CC_END

#endif
