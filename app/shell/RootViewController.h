#ifndef APP_SHELL_ROOTVIEWCONTROLLER_H
#define APP_SHELL_ROOTVIEWCONTROLLER_H

#include "host/ui/UIViewController.h"

// The window's landscape-only root controller, whose view is the engine's GL view: the game
// pauses while its view is out of the window (a full-screen presentation, a root swap) and
// resumes when it comes back. The shell's splash screen lives inside its view until the game
// runs.
class RootViewController : public host::UIViewController
{
public:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    host::UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override { return true; }
    bool
    shouldAutorotateToInterfaceOrientation(host::UIInterfaceOrientation orientation) const override;
};

#endif
