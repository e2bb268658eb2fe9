#ifndef SDK_CORE_VXFACADEUI_H
#define SDK_CORE_VXFACADEUI_H

#include <string>

// What the facade shows over the host's window, and nothing else: the progress overlay of the
// initialisation and the automatic login, the short text message and the alert with one
// button. This default writes each as a "ui:" log line, so the facade works before any view
// exists; the program installs one that draws them (vxsdk::setFacadeUI), tests one that
// records them. Main thread only.
class VXFacadeUI
{
public:
    virtual ~VXFacadeUI() = default;

    // A spinner overlay with the label on the key window's root view, shown animated; it
    // replaces the one shown before.
    virtual void showProgress(const std::string& label);
    // Hides that overlay, animated; does nothing when none is shown.
    virtual void hideProgress();
    // A text-only overlay on the root view, hidden by itself after `seconds`.
    virtual void showMessage(const std::string& text, double seconds);
    // An alert whose one button only closes it.
    virtual void showAlert(const std::string& title, const std::string& message,
                           const std::string& button);

private:
    bool m_progressShown = false;
};

#endif
