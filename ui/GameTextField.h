#ifndef UI_GAMETEXTFIELD_H
#define UI_GAMETEXTFIELD_H

#include <cstdint>
#include <string>

#include "CCTextFieldTTF.h"
#include "ui/GameUI.h"

namespace cocos2d {
class CCAction;
class CCArray;
class CCLabelTTF;
class CCSprite;
}

namespace QZRM {

class GameScrollView;
class TypesetUI;

// The text input widget ("class" "GameTextField", "property" "Text" the placeholder): the
// engine's text field in a widget box, with a blinking cursor while the keyboard is attached.
// A tap that begins and ends on the field opens the keyboard; a touch that begins anywhere
// else closes it, and so does return. Every change of the text raises the text-input event
// with getText().
//
// Input modes (setTyped):
//   0 chat line: typed text is appended to the rich text of setText and shown as text (tags
//     a player types are not read); getText answers what was typed; at most maxChars shown.
//   1 single line: at most maxChars characters (setProperty), also when a phrase comes at once.
//   2 multi-line: a line that gets too wide is frozen and typing goes on below; backspace
//     reopens the lines; at most maxChars characters in all.
//   3, 4 single line without a limit.
// When the on-screen keyboard shows over the attached field, the current window moves up by
// the mode's raise (280, 100, 0, 330, 280 points) and back when it hides.
class GameTextField : public GameUI,
                      public cocos2d::CCIMEDelegate,
                      public cocos2d::CCTextFieldDelegate
{
public:
    enum InputMode {
        kChatLine = 0,
        kSingleLine = 1,
        kMultiLine = 2
    };
    // The chat modes hold at most this many characters, whatever maxChars says.
    static const int kChatCharacterCap = 1000;

    GameTextField();
    virtual ~GameTextField();

    // Mode 1: the text as typed (also in password display); mode 0: what was typed since the
    // display was last emptied; other modes: the frozen lines and the current one.
    const char* getText();
    // Modes other than 0: the field's text. Mode 0: the rich text shown before what is typed.
    void setText(const char* text);
    void setDefaultText(const char* text);
    void setTyped(int mode);
    // Only showText (0: a password field showing stars, for good) and maxChars take effect;
    // the field always draws in the toolkit's font.
    void setProperty(const char* fontName, int a, int showText, int b, int maxChars);
    void registerScriptInputHandler(int handler);
    void unregisterScriptInputHandler();
    int getScriptInputHandler() const { return m_nInputHandler; }

    virtual int getCharCount() { return m_nCharCount; }
    int getInputMode() const { return m_inputMode; }
    int getMaxChars() const { return m_nMaxChars; }
    bool isShowText() const { return m_nShowText != 0; }
    float getLineHeight() const { return m_fLineHeight; }
    cocos2d::CCTextFieldTTF* getTextField() { return m_pTextField; }
    cocos2d::CCSprite* getCursor() { return m_pCursor; }
    TypesetUI* getTypeset() { return m_pTypeset; }
    GameScrollView* getScrollView() { return m_pScrollView; }
    cocos2d::CCArray* getLines() { return m_pLines; }
    // Whether a keyboard notification moved the current window up (one for every field).
    static bool isKeyboardShown();

    virtual bool initWithJson(const Json::Value& element);
    virtual void copyPropertiesTo(GameUI* target);
    virtual void onExit();

    virtual void registerWithTouchDispatcher();
    virtual bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);

    // The keyboard, as the input method tells every field.
    virtual void keyboardWillShow(cocos2d::CCIMEKeyboardNotificationInfo& info);
    virtual void keyboardWillHide(cocos2d::CCIMEKeyboardNotificationInfo& info);

    // The engine field's steps.
    virtual bool onTextFieldAttachWithIME(cocos2d::CCTextFieldTTF* sender);
    virtual bool onTextFieldDetachWithIME(cocos2d::CCTextFieldTTF* sender);
    virtual bool onTextFieldInsertText(cocos2d::CCTextFieldTTF* sender, const char* text,
                                       int length);
    virtual bool onTextFieldDeleteBackward(cocos2d::CCTextFieldTTF* sender, const char* text,
                                           int length);
    virtual bool onDraw(cocos2d::CCTextFieldTTF* sender);
    virtual void onTextFieldDeleted(cocos2d::CCTextFieldTTF* sender);
    virtual void onTextFieldInserted(cocos2d::CCTextFieldTTF* sender);
    virtual bool onTextFieldWillDelete(cocos2d::CCTextFieldTTF* sender);

private:
    // The typesetter, the scroll view, the engine field (delegating to this widget), the
    // cursor, the frozen lines and the blink, for the widget's size.
    // A copy's parts are like the original's: its engine field shows the placeholder as the
    // original's shows it, its scroll view is like the original's.
    void buildParts(const char* placeholder, float cursorLineHeight,
                    GameTextField* original = NULL);
    // The chat display: the rich text, its last plainBytes bytes shown as typed.
    void showChat(const std::string& text, size_t plainBytes);
    // Cuts what was just inserted to the mode's limit; false when nothing of it may stay.
    bool limitInsertion();
    // Moves the last frozen line back into the field; the field shows its text, less its last
    // character when dropLastCharacter.
    std::string reopenLastLine();
    void placeCursor(float x, float lineY);
    // The y of the cursor on the current line (the lines frozen so far above it).
    float currentLineY();
    // How wide the field's text shows: stars in a password field.
    float shownWidth();
    int chatCapacity() const;
    void raiseTextInput();

    static cocos2d::CCLabelTTF* measuringLabel(const char* text);
    static float textWidth(const char* text);
    static float fontSize();
    // The height of a line of the field's text (of a sample), measured once for each font.
    static float measuredLineHeight();

    TypesetUI* m_pTypeset;
    GameScrollView* m_pScrollView;
    // retained: a chat line's typesetter drops it with its pieces at every new text
    cocos2d::CCTextFieldTTF* m_pTextField;
    cocos2d::CCSprite* m_pCursor;
    cocos2d::CCArray* m_pLines;
    cocos2d::CCAction* m_pBlinkAction;
    int m_nShowText;
    bool m_bTouchInside;
    bool m_bAttached;
    uint8_t m_inputMode;
    int m_nCharCount;
    std::string m_displayText;
    // how many bytes at the end of m_displayText the player typed
    size_t m_typedDisplayBytes;
    std::string m_typedText;
    std::string m_pendingLine;
    std::string m_textBuffer;
    std::string m_fontName;
    int m_nPropertyA;
    int m_nPropertyB;
    int m_nMaxChars;
    float m_fLineHeight;
    int m_nInputHandler;
};

} // namespace QZRM

#endif
