#ifndef APP_HOST_GAMEVIEWCONTROLLER_H
#define APP_HOST_GAMEVIEWCONTROLLER_H

#include "host/ui/UIViewController.h"

// The landscape-only root controller whose view is the engine's GL view: the game pauses
// while its view is out of the window (a full-screen presentation, a root swap) and resumes
// when it comes back.
class GameViewController : public host::UIViewController
{
public:
    void loadView() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    host::UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
    bool shouldAutorotateToInterfaceOrientation(host::UIInterfaceOrientation orientation) const override;
};

#endif
