#include "host/ui/EAGLView.h"

#include "host/device/UIScreen.h"

namespace host {

std::shared_ptr<EAGLView> EAGLView::create(const CGRect& frame, const Options& options)
{
    std::shared_ptr<EAGLView> view = makeView<EAGLView>(frame);
    view->m_options = options;
    return view;
}

void EAGLView::insertText(const std::string& text)
{
    if (m_bridge)
    {
        m_bridge->insertText(text);
    }
}

void EAGLView::deleteBackward()
{
    if (m_bridge)
    {
        m_bridge->deleteBackward();
    }
}

void EAGLView::sendTouch(UITouchPhase phase, const UITouch& touch)
{
    if (!m_bridge)
    {
        return;
    }
    const double scale = UIScreen::mainScreen()->scale();
    CGPoint local = touch.locationInView(this);
    float x = (float)(local.x * scale);
    float y = (float)(local.y * scale);
    switch (phase)
    {
    case UITouchPhaseBegan:
        m_bridge->touchBegan(touch.identifier, x, y);
        break;
    case UITouchPhaseMoved:
        m_bridge->touchMoved(touch.identifier, x, y);
        break;
    case UITouchPhaseEnded:
        m_bridge->touchEnded(touch.identifier, x, y);
        break;
    case UITouchPhaseCancelled:
        m_bridge->touchCancelled(touch.identifier, x, y);
        break;
    }
}

void EAGLView::describe(std::vector<std::pair<std::string, std::string>>* facts) const
{
    UIView::describe(facts);
    facts->push_back({"ready", isReady() ? "YES" : "NO"});
}

} // namespace host
