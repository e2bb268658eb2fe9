#ifndef HOST_UI_AUTOMATION_UITREEDUMP_H
#define HOST_UI_AUTOMATION_UITREEDUMP_H

#include <string>

namespace host {

class UIView;

// The view trees as text, a view a line, indented by depth: its class, frame in window
// points and what sets it apart (hidden, alpha, background, no interaction, tag, text, title,
// placeholder, images, first responder, the controller it belongs to, a scroll offset...).
// First come the application's state, orientation and status bar, the key window's root and
// its presentations.
class UITreeDump
{
public:
    static std::string dumpAll();
    static std::string dumpView(const UIView* view);
    // One view's line without indentation (also what a failed tap names).
    static std::string describeView(const UIView* view);
};

} // namespace host

#endif
