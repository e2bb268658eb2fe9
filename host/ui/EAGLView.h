#ifndef HOST_UI_EAGLVIEW_H
#define HOST_UI_EAGLVIEW_H

#include <memory>
#include <string>

#include "host/ui/UIView.h"

namespace host {

// What the GL view hands to the engine and asks of it. The host knows nothing of the engine:
// the program implements this with the engine's touch and IME dispatchers.
class EAGLViewBridge
{
public:
    enum Key {
        kKeyBack,
        kKeyMenu
    };

    virtual ~EAGLViewBridge() = default;
    // Touches in frame pixels, origin at the top left.
    virtual void touchBegan(int identifier, float x, float y) = 0;
    virtual void touchMoved(int identifier, float x, float y) = 0;
    virtual void touchEnded(int identifier, float x, float y) = 0;
    virtual void touchCancelled(int identifier, float x, float y) = 0;
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    virtual bool hasText() const { return false; }
    virtual void keyPressed(Key key) {}
    // The keyboard's end rectangle (window points) and the slide's duration.
    virtual void keyboardWillShow(const CGRect& endFrame, double duration) {}
    virtual void keyboardDidShow(const CGRect& endFrame, double duration) {}
    virtual void keyboardWillHide(const CGRect& endFrame, double duration) {}
    virtual void keyboardDidHide(const CGRect& endFrame, double duration) {}
    // The host drew with GL: whatever the engine cached of the GL state is stale.
    virtual void glStateChanged() {}
    // Whether the engine runs (the GL view "reports itself ready").
    virtual bool isReady() const { return false; }
};

// The device's GL view options, kept for the record: the surface is the program's one.
struct EAGLViewOptions
{
    std::string pixelFormat = "RGBA8";
    unsigned int depthFormat = 0x81A5; // GL_DEPTH_COMPONENT16
    bool preserveBackbuffer = false;
    bool multiSampling = false;
};

// The root controller's view that stands for the engine's GL view: where it shows, the
// engine's frame shows (the host's views draw over it), touches that land on it go to the
// engine as a set of fingers, and as first responder it takes typed text for the engine.
class EAGLView : public UIView, public UIKeyInput
{
public:
    using Options = EAGLViewOptions;

    static std::shared_ptr<EAGLView> create(const CGRect& frame,
                                            const Options& options = Options());

    void setBridge(std::shared_ptr<EAGLViewBridge> bridge) { m_bridge = std::move(bridge); }
    EAGLViewBridge* bridge() const { return m_bridge.get(); }
    const Options& options() const { return m_options; }
    bool isReady() const { return m_bridge && m_bridge->isReady(); }

    bool canBecomeFirstResponder() const override { return true; }
    bool hasText() const override { return m_bridge && m_bridge->hasText(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void returnKey() override { insertText("\n"); }

    void sendTouch(UITouchPhase phase, const UITouch& touch);

    void describe(std::vector<std::pair<std::string, std::string>>* facts) const override;

private:
    Options m_options;
    std::shared_ptr<EAGLViewBridge> m_bridge;
};

} // namespace host

#endif
