#ifndef APP_HOST_ENGINEVIEWBRIDGE_H
#define APP_HOST_ENGINEVIEWBRIDGE_H

#include <memory>

#include "host/ui/EAGLView.h"

// The GL view's road into the engine: touches that land on the host's GL view go to the
// engine's view (and its touch dispatcher) in frame pixels, typed text and backspace to the IME
// dispatcher, the back and menu keys to the keypad dispatcher, the keyboard's notifications to
// the IME dispatcher in design points, and after the host drew, the engine's GL state cache is
// invalidated. The engine's text fields asking for the keyboard make the GL view first
// responder.
class EngineViewBridge : public host::EAGLViewBridge
{
public:
    // The GL view of the frame with a bridge to the shared engine view.
    static std::shared_ptr<host::EAGLView> makeGLView(const host::CGRect& frame);

    void touchBegan(int identifier, float x, float y) override;
    void touchMoved(int identifier, float x, float y) override;
    void touchEnded(int identifier, float x, float y) override;
    void touchCancelled(int identifier, float x, float y) override;
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    bool hasText() const override;
    void keyPressed(Key key) override;
    void keyboardWillShow(const host::CGRect& endFrame, double duration) override;
    void keyboardDidShow(const host::CGRect& endFrame, double duration) override;
    void keyboardWillHide(const host::CGRect& endFrame, double duration) override;
    void keyboardDidHide(const host::CGRect& endFrame, double duration) override;
    void glStateChanged() override;
    bool isReady() const override { return m_ready; }

    // The engine has started (the shell's run of the game).
    void setReady(bool ready) { m_ready = ready; }

private:
    bool m_ready = false;
};

#endif
