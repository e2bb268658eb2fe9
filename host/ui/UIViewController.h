#ifndef HOST_UI_UIVIEWCONTROLLER_H
#define HOST_UI_UIVIEWCONTROLLER_H

#include <functional>
#include <memory>
#include <string>

#include "host/ui/UIResponder.h"

namespace host {

class NSBundle;
class UIView;
class UIWindow;

// A controller of one view. The view loads on first access (a registered interface file,
// else loadView: a plain view of the screen's bounds), then viewDidLoad runs, synchronously.
// The appearance calls follow the view in and out of a window, whether the controller was
// presented or its view merely inserted into another view: viewWillAppear as it enters,
// viewDidAppear on a later run-loop turn (after it has been drawn once, or after the
// presentation's slide), viewWillDisappear and viewDidDisappear as it leaves.
//
// Presenting puts the presented controller's view over the window's bounds above the
// presenter's; a full-screen presentation (style 0) takes the presenter's view out of the
// window once the slide ends (so the presenter hears it disappear), while current context
// (3, set on the presenter) and over full screen (5) leave it. Dismissing without animation
// completes before the call returns. The top presented controller decides the orientation.
class UIViewController : public UIResponder
{
public:
    using Completion = std::function<void()>;

    static constexpr double kPresentationDuration = 0.3;

    static std::shared_ptr<UIViewController> create();

    UIViewController() = default;
    ~UIViewController() override;

    void init() { initWithNibName(std::string(), nullptr); }
    virtual void initWithNibName(const std::string& nibName, NSBundle* bundle);
    const std::string& nibName() const { return m_nibName; }

    // -- the view
    UIView* view();
    std::shared_ptr<UIView> viewShared();
    bool isViewLoaded() const { return m_view != nullptr; }
    void setView(const std::shared_ptr<UIView>& view);
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) {}
    virtual void viewDidAppear(bool animated) {}
    virtual void viewWillDisappear(bool animated) {}
    virtual void viewDidDisappear(bool animated) {}
    virtual void viewDidUnload() {}
    virtual void didReceiveMemoryWarning() {}
    bool wantsFullScreenLayout() const { return m_wantsFullScreenLayout; }
    void setWantsFullScreenLayout(bool wants) { m_wantsFullScreenLayout = wants; }

    // -- presentation
    void presentViewController(const std::shared_ptr<UIViewController>& controller, bool animated,
                               const Completion& completion = {});
    // Sent to the presented controller (or its presenter): the presented one goes.
    void dismissViewControllerAnimated(bool animated, const Completion& completion = {});
    UIViewController* presentedViewController() const { return m_presented.get(); }
    UIViewController* presentingViewController() const { return m_presenting; }
    UIModalPresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    void setModalPresentationStyle(UIModalPresentationStyle style) { m_presentationStyle = style; }
    // Whether a presentation or dismissal slide of this controller's view runs now.
    bool isTransitioning() const { return m_transitioning; }

    // -- orientation
    virtual UIInterfaceOrientationMask supportedInterfaceOrientations() const;
    virtual bool shouldAutorotate() const { return true; }
    virtual bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) const;

    UIResponder* nextResponder() const override;

protected:
    UIWindow* responderWindow() const override;

private:
    friend class UIView;
    friend class UIWindow;

    // The view entered a window: viewDidAppear on a later turn (or when a slide ends).
    void scheduleDidAppear();
    void deliverDidAppear(bool animated);
    UIWindow* presentationWindow();
    void finishPresentation(bool removesPresenterView);
    void removePresented(bool animated, const Completion& completion);
    bool keepsPresenterView(const UIViewController& presented) const;

    std::string m_nibName;
    std::shared_ptr<UIView> m_view;
    std::shared_ptr<UIViewController> m_presented;
    UIViewController* m_presenting = nullptr;
    UIModalPresentationStyle m_presentationStyle = UIModalPresentationFullScreen;
    bool m_wantsFullScreenLayout = false;
    bool m_transitioning = false;
    // the presenter's view left the window under a full-screen presentation
    bool m_hidesPresenterView = false;
    long m_presenterViewIndex = 0;
    bool m_appearsAfterSlide = false;
    bool m_appeared = false;
};

// The interface files: a name and what builds the root view it supplies.
class UINib
{
public:
    using Factory = std::function<std::shared_ptr<UIView>()>;

    static void registerNib(const std::string& name, Factory factory);
    static void unregisterNib(const std::string& name);
    // The view the file builds, or null when no file of that name is registered.
    static std::shared_ptr<UIView> instantiate(const std::string& name);
};

} // namespace host

#endif
