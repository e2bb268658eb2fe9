#ifndef SDK_VIEWS_VXLOGINVIEWCONTROLLER_H
#define SDK_VIEWS_VXLOGINVIEWCONTROLLER_H

#include "host/ui/UIViewController.h"

// The modal container of the SDK's account views, landscape only. It shows the account login
// view first; from there each view replaces itself with the next inside the container's clear
// view, and a successful login anywhere posts "closeLoginViewController", on which the
// container clears the facade's isDisplay and dismisses itself without animation. A new
// container is made for every login; it stops observing when it goes.
class VXLoginViewController : public host::UIViewController
{
public:
    // What the facade's login does once it has started the initialisation: a new container
    // with a clear view, presented animated by the key window's root controller (below system
    // version 8 the root presents in its current context, from 8 the container shows over the
    // full screen). Nothing without a key window.
    static void presentOverKeyWindow();

    ~VXLoginViewController() override;

    void viewDidLoad() override;
    void dismissLoginVC();

    host::UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override { return true; }
    bool
    shouldAutorotateToInterfaceOrientation(host::UIInterfaceOrientation orientation) const override;
};

#endif
