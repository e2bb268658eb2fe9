#ifndef UPDATER_SPLASHVIEWCONTROLLER_H
#define UPDATER_SPLASHVIEWCONTROLLER_H

#include "updater/MCProgressBarView.h"
#include "updater/UpdateFlow.h"

#include "host/ui/UIAlertView.h"
#include "host/ui/UIButton.h"
#include "host/ui/UILabel.h"
#include "host/ui/UITextView.h"
#include "host/ui/UIViewController.h"

#include <memory>
#include <string>

class runMainGameDelegate;
namespace host {
class NSBundle;
class UIGestureRecognizer;
}

// The splash screen before login and its controller. The shell makes it with create() (the
// interface file "SplashViewController" of the main bundle), becomes its delegate and inserts
// its view at index 0 of the root view; the view's appearance starts the update road
// (UpdateFlow): the package's archives unpacked with a percentage, the update service
// checked, a newer version downloaded (at once when forced, after the question "是否优化资源?"
// when optional), and finally platformLogin("otherChannel") to the delegate; a notice that
// came with a newer version stays open over the road until the player presses "进入游戏".
//
// The screen, by device: the splash background ("loading_bg_ipad.jpg" on an iPad,
// "loading_ground_ip5.jpg" on a 640 x 1136 screen, else "loading_ground.jpg"; a copy in the
// override directory wins), the status label and the progress bar near the bottom; the
// notice panel over them. Pictures are plain PNG or JPEG files.
//
// While a failed update waits for its restart, or the check waits for the network, a tap on
// the screen tries again at once. Main thread, except checkUpdate (the shell's re-check runs
// a second controller's on a background queue).
class SplashViewController : public host::UIViewController,
                             public UpdateFlowDelegate,
                             public host::UIAlertViewDelegate,
                             public host::UITextViewDelegate
{
public:
    static constexpr const char* kNibName = "SplashViewController";
    static constexpr int kProgressBarTag = 8888;
    static constexpr int kNoticePanelTag = 112;

    // The pictures of the package (the backgrounds and the notice picture through the
    // override directory first).
    static constexpr const char* kPadBackground = "loading_bg_ipad.jpg";
    static constexpr const char* kTallPhoneBackground = "loading_ground_ip5.jpg";
    static constexpr const char* kBackground = "loading_ground.jpg";
    static constexpr const char* kBarGround = "loading_bar_ground.png";
    static constexpr const char* kBarFilling = "loading_bar.png";
    static constexpr const char* kNoticeGround = "ground.jpg";
    static constexpr const char* kNoticeFrame = "notice.png";
    static constexpr const char* kButtonBackground = "common_button.png";

    // The controller as the shell makes it (alloc, then initWithNibName with the interface
    // file "SplashViewController" of the main bundle).
    static std::shared_ptr<SplashViewController> create();

    SplashViewController();
    ~SplashViewController() override;

    // Builds the splash screen; the road waits for the view to appear.
    void initWithNibName(const std::string& nibName, host::NSBundle* bundle) override;
    void viewDidAppear(bool animated) override;
    // The platform's answer for this controller: portrait only (its view lives inside the
    // landscape root's, so nothing asks).
    bool
    shouldAutorotateToInterfaceOrientation(host::UIInterfaceOrientation orientation) const override;

    // -- what the shell calls
    // Not owned; hears platformLogin("otherChannel") once the update has finished.
    void setDelegate(runMainGameDelegate* delegate);
    // A check and what follows it; the shell's retry after "NONET".
    void doCheckUpdate();
    // The check alone, synchronously (the shell's background re-check): true when a newer
    // version is announced. It never downloads.
    bool checkUpdate();
    // False keeps the checks from opening the notice panel.
    void setNeedAddNoticeUI(bool need);
    // The status label (the shell writes "正在读取资源..." into it before a retry).
    host::UILabel* updateInfo() const { return m_updateInfo.get(); }

    // -- the screen
    // Builds and shows the notice panel for the notice text, in place of one already open.
    void addNewNoticeView(const std::string& noticeText);
    // The panel's button: closes the panel and ends the update.
    void enterGame(host::UIButton* sender);
    // The notice body scrolls but never edits.
    bool textViewShouldBeginEditing(host::UITextView* view) override { return false; }

    host::UIImageView* splashImageView() const { return m_splashImageView.get(); }
    MCProgressBarView* progressView() const { return m_progressView.get(); }
    host::UIButton* enterGameBtn() const { return m_enterGameBtn.get(); }
    // The point size of plain notice text: 14, or 18 on an iPad.
    int defaultFont() const { return m_defaultFont; }
    UpdateFlow& updateFlow() const { return *m_flow; }

    // -- the update road's requests (UpdateFlowDelegate)
    void updateFlowShowsStatus(const std::string& text) override;
    void updateFlowShowsProgressBar(bool visible) override;
    void updateFlowSetsProgress(float fraction) override;
    void updateFlowAsksForOptionalUpdate() override;
    void updateFlowShowsNoNetworkAlert() override;
    void updateFlowOpensNotice(const std::string& noticeText) override;
    void updateFlowClosesNotice() override;
    void updateFlowDidFinish() override;
    bool updateFlowShowsEnterButton() override;

    // The answer to "是否优化资源?": 0 ("确定") downloads, 1 ("取消") goes on without.
    void alertViewClickedButtonAtIndex(host::UIAlertView* alert, int index) override;

private:
    void buildSplashScreen();
    void tappedScreen(host::UIGestureRecognizer* recognizer);

    std::shared_ptr<UpdateFlow> m_flow;
    std::shared_ptr<host::UIImageView> m_splashImageView;
    std::shared_ptr<host::UILabel> m_updateInfo;
    std::shared_ptr<MCProgressBarView> m_progressView;
    std::shared_ptr<host::UIButton> m_enterGameBtn;
    int m_defaultFont = 14;
    bool m_roadStarted = false;
};

#endif
