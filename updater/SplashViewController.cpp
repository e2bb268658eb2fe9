/*
 * Lays out the splash screen in code and turns the requests of UpdateFlow into changes of its
 * views, passing taps, alert answers and the shell's calls back to the flow. initWithNibName
 * creates the flow and then the views, so the forwarding methods, which use m_flow unchecked, need
 * it to have run. The first appearance of the view starts the flow. Progress bar and notice panel
 * are looked up by tag in the view tree, so their presence there is the state the later calls go
 * by.
 */
#include "updater/SplashViewController.h"

#include "updater/NoticeText.h"
#include "updater/UpdaterTexts.h"

#include "config/Constants.h"
#include "host/device/UIDevice.h"
#include "host/device/UIScreen.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSString.h"
#include "host/ui/NSAttributedString.h"
#include "host/ui/UIGestureRecognizer.h"
#include "host/ui/UIImageView.h"

#include "base/Log.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

using host::CGRect;
using host::CGRectMake;
using host::CGSize;

// The notice panel's title and body, in pixels of its pictures.
const double kNoticeTextWidth = 620;
// Divided by noticeDivisor before use: on a phone at scale 2 the title is 310 points wide and 25
// high, and the body below it is 145 high.
const double kNoticeTitleHeight = 50;
const double kNoticeBodyHeight = 290;
// Subtracted as it stands, without the divisor, so the frame is raised by the same 20 on phones
// and pads.
const double kNoticeRaise = 20;

// The screen as the splash screen's layout reads it. W x H are the main screen's bounds: the
// landscape size from system version 8 on, the portrait size below it (so H is the long side
// there); L x M is the landscape size either way.
struct SplashScreen
{
    bool pad = false;
    bool fromEight = true;
    bool fromSix = true;
    double W = 0, H = 0;
    double L = 0, M = 0;
    double scale = 1;
    // pixels, portrait
    CGSize mode;

    // Reads the device afresh at each call; buildSplashScreen and addNewNoticeView take a snapshot
    // of their own.
    static SplashScreen current()
    {
        SplashScreen screen;
        host::UIDevice* device = host::UIDevice::currentDevice();
        host::UIScreen* main = host::UIScreen::mainScreen();
        screen.pad = device->userInterfaceIdiom() == host::UIDevice::kIdiomPad;
        const double version = device->systemVersionNumber();
        screen.fromEight = version >= 8;
        screen.fromSix = version >= 6;
        const CGRect bounds = main->bounds();
        screen.W = bounds.size.width;
        screen.H = bounds.size.height;
        // Below version 8, bounds of 320 x 568 give L = 568 and M = 320; from version 8 on, bounds
        // of 568 x 320 are taken over unswapped.
        screen.L = screen.fromEight ? screen.W : screen.H;
        screen.M = screen.fromEight ? screen.H : screen.W;
        screen.scale = main->scale();
        screen.mode = main->currentMode().size;
        return screen;
    }
    // Compares pixels, not points, and in portrait order: a mode given as 1136 x 640 would not
    // match.
    bool tallPhoneMode() const { return mode.width == 640 && mode.height == 1136; }
    // Pictures and pixel figures of the notice panel are halved (by the scale) on phones.
    double noticeDivisor() const { return pad || scale <= 0 ? 1 : scale; }
};

// A text for one log line: its line breaks written as "\n".
std::string oneLine(const std::string& text)
{
    return host::NSString::stringByReplacingOccurrencesOfString(text, "\n", "\\n");
}

std::string localized(const char* text)
{
    return host::NSBundle::mainBundle()->localizedStringForKey(text);
}

// A picture that a download may replace: the override directory's copy first.
std::shared_ptr<host::UIImage> replaceablePicture(const std::string& name)
{
    return host::UIImage::imageWithContentsOfFile(Constants::getRightFullpath(name));
}

CGSize pictureSize(const std::shared_ptr<host::UIImage>& picture, double divisor)
{
    // A picture that could not be loaded yields a default size, so the layout goes on without it.
    if (!picture)
    {
        return CGSize();
    }
    return CGSize{picture->size().width / divisor, picture->size().height / divisor};
}

host::UIColor colourOf(const NoticeText::Colour& colour)
{
    return host::UIColor::colorWithRed(colour.red, colour.green, colour.blue, colour.alpha);
}

// The runs of notice markup as styled text: every run in "Helvetica", at its own size and
// colour.
host::NSAttributedString attributedRuns(const std::vector<NoticeText::Run>& runs)
{
    host::NSAttributedString text;
    for (const NoticeText::Run& run : runs)
    {
        host::NSAttributedString piece(run.text);
        // The range covers the piece alone because the styles are set before it is appended; no
        // offset into the joined text has to be tracked.
        const host::NSRange all = host::NSRange::make(0, piece.length());
        piece.addFont(host::UIFont::fontWithName(NoticeText::kFontName, run.fontSize), all);
        piece.addForegroundColor(colourOf(run.colour), all);
        text.appendAttributedString(piece);
    }
    return text;
}

// Below system version 6 the title and the body show their styled text through a label
// placed inside them.
std::shared_ptr<host::UILabel> attributedLabel(const CGRect& frame,
                                               const host::NSAttributedString& text)
{
    std::shared_ptr<host::UILabel> label = host::UILabel::create(frame);
    // showNoticeTexts measures with the same wrapping and line limit. Change them together, or the
    // measured height no longer fits the lines shown here.
    label->setLineBreakMode(host::NSLineBreakByCharWrapping);
    label->setNumberOfLines(0);
    label->setAlignsTop(true);
    label->setAttributedText(text);
    return label;
}

// The status label and the bar near the bottom; g is the width of the bar's ground picture.
void placeStatusAndBar(const SplashScreen& screen, double g, host::UILabel* label,
                       host::UIView* bar)
{
    const double W = screen.W, H = screen.H;
    // From version 8 on the bounds are landscape and H is the height: on a 1024 x 768 screen the
    // bar's centre lies at (512, 691.2) and the label's at y = 629.76. The code after this branch
    // reads W as the short side and H as the long one.
    if (screen.fromEight)
    {
        bar->setCenter(host::CGPoint{W / 2, 0.9 * H});
        label->setCenter(host::CGPoint{W / 2, 0.82 * H});
        label->setFont(host::UIFont::systemFontOfSize(screen.pad ? 28 : 15));
        return;
    }
    if (screen.pad)
    {
        // With W = 768, H = 1024 and a ground picture 672 wide, the centre is 384 + 512 - 336 - 50
        // = 510 across and 512 + 160 = 672 down.
        bar->setCenter(host::CGPoint{W / 2 + H / 2 - g / 2 - 50, H / 2 + 160});
    }
    else if (screen.tallPhoneMode())
    {
        bar->setCenter(host::CGPoint{W + H / 2 - g / 2, H / 2});
    }
    else
    {
        bar->setCenter(host::CGPoint{W + H / 2 - g / 2, H / 2 + 60});
    }
    // The label spans the long side. With W = 320 its top is at 246.4, its height is 32 and the
    // font size is 12, rounded down from 12.8.
    label->setFrame(CGRectMake(0, 0.77 * W, H, 0.1 * W));
    label->setFont(host::UIFont::systemFontOfSize(std::floor(0.04 * W)));
}

// The notice panel's button: hidden until the update has finished.
std::shared_ptr<host::UIButton>
enterButton(const CGRect& frame, const std::shared_ptr<host::UIImage>& background, int fontSize)
{
    std::shared_ptr<host::UIButton> button =
        host::UIButton::buttonWithType(host::UIButtonTypeCustom);
    button->setFrame(frame);
    button->setTitle(UpdaterTexts::kEnterGame, host::UIControlStateNormal);
    button->setTitleColor(host::UIColor::redColor(), host::UIControlStateNormal);
    button->titleLabel()->setFont(host::UIFont::systemFontOfSize(fontSize));
    button->setBackgroundImage(background, host::UIControlStateNormal);
    button->setHidden(true);
    return button;
}

// Section 0 of the notice as the title, section 1 as the body, in their markup's styles.
void showNoticeTexts(const std::vector<std::string>& sections, int defaultFont, bool fromSix,
                     host::UILabel* title, host::UITextView* body)
{
    // A section the notice lacks is parsed as an empty string, so a short list is never indexed
    // past its end.
    const std::vector<NoticeText::Run> titleRuns =
        NoticeText::ParaseAdText(sections.size() > 0 ? sections[0] : std::string(), defaultFont);
    const std::vector<NoticeText::Run> bodyRuns =
        NoticeText::ParaseAdText(sections.size() > 1 ? sections[1] : std::string(), defaultFont);
    base::Log::write("title=" + oneLine(NoticeText::plainText(titleRuns)));
    base::Log::write("context=" + oneLine(NoticeText::plainText(bodyRuns)));
    if (fromSix)
    {
        title->setAttributedText(attributedRuns(titleRuns));
        body->setAttributedText(attributedRuns(bodyRuns));
        return;
    }
    // The label takes the title's bounds, not its frame, because it is placed in the title's own
    // coordinates.
    title->addSubview(attributedLabel(title->bounds(), attributedRuns(titleRuns)));
    // the body's label as high as its plain text needs, within the body
    std::shared_ptr<host::UILabel> measure = host::UILabel::create();
    // Measures the unstyled text in the default font throughout, not at the sizes of the single
    // runs.
    measure->setText(NoticeText::plainText(bodyRuns));
    measure->setFont(host::UIFont::fontWithName(NoticeText::kFontName, defaultFont));
    measure->setNumberOfLines(0);
    measure->setLineBreakMode(host::NSLineBreakByCharWrapping);
    const CGSize room = body->bounds().size;
    const CGSize fits = measure->sizeThatFits(room);
    // Text that measures 310 x 400 in a body of 310 x 145 gets a label of 310 x 145; text 60 high
    // gets one just 60 high.
    body->addSubview(attributedLabel(
        CGRectMake(0, 0, std::min(fits.width, room.width), std::min(fits.height, room.height)),
        attributedRuns(bodyRuns)));
}

// The picture over the whole frame when the notice has a picture section and a picture was
// named (by it or by an earlier notice); none otherwise.
std::shared_ptr<host::UIImageView> noticePicture(const std::vector<std::string>& sections,
                                                 int defaultFont, const CGSize& frame)
{
    if (sections.size() <= 2)
    {
        return nullptr;
    }
    // Called for its side effect: the runs are dropped, but parsing records the picture's name,
    // which pictureName() then reads. The two lines must stay in this order.
    NoticeText::ParaseAdText(sections[2], defaultFont);
    const std::string name = NoticeText::pictureName();
    if (name.empty())
    {
        return nullptr;
    }
    std::shared_ptr<host::UIImageView> picture =
        host::UIImageView::create(CGRectMake(0, 0, frame.width, frame.height));
    picture->setImage(replaceablePicture(name));
    return picture;
}

// Shared by all controllers of the process, since the shell may make a second one for its
// re-check.
std::once_flag s_interfaceFileOnce;

void registerInterfaceFile()
{
    // The interface file supplies only the controller's root view; the screen is built in code.
    std::call_once(s_interfaceFileOnce, []() {
        // The factory makes a new view at each call, so two controllers do not end up with the
        // same root.
        host::UINib::registerNib(SplashViewController::kNibName,
                                 []() { return host::UIView::create(); });
    });
}

} // namespace

std::shared_ptr<SplashViewController> SplashViewController::create()
{
    // Creation takes two steps because initWithNibName asks for a shared reference to the
    // controller itself, which its constructor could not yet supply.
    std::shared_ptr<SplashViewController> controller = host::alloc<SplashViewController>();
    controller->initWithNibName(kNibName, host::NSBundle::mainBundle());
    return controller;
}

SplashViewController::SplashViewController() = default;

SplashViewController::~SplashViewController()
{
    // The road goes first: nothing it still has in flight reaches the views below.
    m_flow.reset();
}

void SplashViewController::initWithNibName(const std::string& nibName, host::NSBundle* bundle)
{
    // Comes before the base class's call, which is given the name of the interface file registered
    // here.
    registerInterfaceFile();
    host::UIViewController::initWithNibName(nibName, bundle);
    // The flow receives a plain pointer to this controller as its delegate, which is why the
    // destructor lets go of the flow before the views.
    m_flow = UpdateFlow::create(this);
    buildSplashScreen();
}

// Subviews are added from back to front: background, status label, progress bar. addNewNoticeView
// relies on the bar being in this root when it chooses the panel's place.
void SplashViewController::buildSplashScreen()
{
    const SplashScreen screen = SplashScreen::current();
    m_defaultFont = screen.pad ? 18 : 14;

    host::UIView* root = view();
    root->setBackgroundColor(host::UIColor::blackColor());
    // The mode is in portrait pixels, so its height comes first to give a landscape root: 640 x
    // 1136 becomes 1136 wide and 640 high. The views inside are sized from the bounds instead.
    root->setFrame(CGRectMake(0, 0, screen.mode.height, screen.mode.width));
    root->setAutoresizingMask(host::UIViewAutoresizingFlexibleWidth |
                              host::UIViewAutoresizingFlexibleHeight);

    const char* background = screen.pad               ? kPadBackground
                             : screen.tallPhoneMode() ? kTallPhoneBackground
                                                      : kBackground;
    // Either way this is the landscape size, the same L x M that the notice panel uses.
    m_splashImageView =
        host::UIImageView::create(screen.fromEight ? CGRectMake(0, 0, screen.W, screen.H)
                                                   : CGRectMake(0, 0, screen.H, screen.W));
    m_splashImageView->setImage(replaceablePicture(background));
    root->addSubview(m_splashImageView);

    // Position and font are provisional. placeStatusAndBar sets the final font and either moves
    // this frame by its centre or, below version 8, replaces it.
    m_updateInfo = host::UILabel::create(CGRectMake(0, 0, screen.mode.height, 20));
    m_updateInfo->setText(localized(UpdaterTexts::kReading));
    m_updateInfo->setTextColor(host::UIColor::whiteColor());
    m_updateInfo->setBackgroundColor(host::UIColor::clearColor());
    m_updateInfo->setTextAlignment(host::NSTextAlignmentCenter);
    m_updateInfo->setFont(host::UIFont::systemFontOfSize(8));
    root->addSubview(m_updateInfo);

    std::shared_ptr<host::UIImage> ground = host::UIImage::imageNamed(kBarGround);
    std::shared_ptr<host::UIImage> filling = host::UIImage::imageNamed(kBarFilling);
    if (filling)
    {
        // The 10 points at the left and right ends keep their shape while the middle stretches, so
        // the ends are not distorted as the bar fills.
        filling = filling->resizableImageWithCapInsets(host::UIEdgeInsets::make(0, 10, 0, 10));
    }
    m_progressView = MCProgressBarView::create(
        screen.pad ? CGRectMake(0, 0, 672, 36) : CGRectMake(0, 0, 376, 20), ground, filling);
    // Runs after the bar has its size, because placement sets just its centre. A missing ground
    // picture counts as width 0, which below version 8 leaves out the shift to the left by half
    // that width.
    placeStatusAndBar(screen, ground ? ground->size().width : 0, m_updateInfo.get(),
                      m_progressView.get());
    // updateFlowShowsProgressBar finds the bar by this tag for as long as it is in the view.
    m_progressView->setTag(kProgressBarTag);
    m_progressView->setHidden(true);
    root->addSubview(m_progressView);

    root->setUserInteractionEnabled(true);
    // The recognizer sits on the root, so taps are heard whether or not a retry is waiting;
    // tappedScreen leaves that decision to the flow.
    root->addGestureRecognizer(host::UITapGestureRecognizer::create(
        retained<SplashViewController>(), &SplashViewController::tappedScreen));
}

void SplashViewController::viewDidAppear(bool animated)
{
    host::UIViewController::viewDidAppear(animated);
    // The road runs once, however often the view comes and goes.
    if (m_roadStarted)
    {
        return;
    }
    // Set before the flow starts, so that an appearance reported while it is starting cannot start
    // it again.
    m_roadStarted = true;
    m_flow->viewDidAppear();
}

bool SplashViewController::shouldAutorotateToInterfaceOrientation(
    host::UIInterfaceOrientation orientation) const
{
    return orientation == host::UIInterfaceOrientationPortrait;
}

void SplashViewController::setDelegate(runMainGameDelegate* delegate)
{
    m_flow->setDelegate(delegate);
}

void SplashViewController::doCheckUpdate()
{
    m_flow->doCheckUpdate();
}

bool SplashViewController::checkUpdate()
{
    return m_flow->checkUpdate();
}

void SplashViewController::setNeedAddNoticeUI(bool need)
{
    m_flow->setNeedAddNoticeUI(need);
}

void SplashViewController::tappedScreen(host::UIGestureRecognizer*)
{
    // The flow decides whether anything is waiting; a tap it has no use for returns false and
    // leaves no line in the log.
    if (m_flow->retryNow())
    {
        base::Log::write("updater: the player tries again");
    }
}

// Measures follow from the frame picture: the frame is centred by its size, the button row starts
// at its lower edge, and the texts are centred inside it. The panel goes into the view last, once
// it is filled.
void SplashViewController::addNewNoticeView(const std::string& noticeText)
{
    const SplashScreen screen = SplashScreen::current();
    const double R = screen.noticeDivisor();
    // Removing the old panel first keeps the tag unique; otherwise a lookup by tag could find the
    // old panel instead of the new one.
    updateFlowClosesNotice();

    std::shared_ptr<host::UIImageView> panel =
        host::UIImageView::create(CGRectMake(0, 0, screen.L, screen.M));
    panel->setImage(host::UIImage::imageNamed(kNoticeGround));
    // Image views ignore touches by default, and so do the views inside them; without this the
    // button and the scrolling body would not respond.
    panel->setUserInteractionEnabled(true);

    std::shared_ptr<host::UIImage> framePicture = host::UIImage::imageNamed(kNoticeFrame);
    const CGSize N = pictureSize(framePicture, R);
    // With L x M = 568 x 320 and a frame of 400 x 240, the origin is x = 84 and y = 40 - 20 = 20.
    std::shared_ptr<host::UIImageView> noticeFrame = host::UIImageView::create(CGRectMake(
        (screen.L - N.width) / 2, (screen.M - N.height) / 2 - kNoticeRaise, N.width, N.height));
    noticeFrame->setImage(framePicture);
    noticeFrame->setUserInteractionEnabled(true);

    std::shared_ptr<host::UIImage> buttonPicture = host::UIImage::imageNamed(kButtonBackground);
    const CGSize button = pictureSize(buttonPicture, R);
    // The row belongs to the panel rather than the frame, because it begins where the frame ends:
    // in the same example at y = 20 + 240 = 260.
    std::shared_ptr<host::UIView> buttonRow = host::UIView::create(
        CGRectMake(0, noticeFrame->frame().origin.y + N.height, screen.L, button.height));
    buttonRow->setBackgroundColor(host::UIColor::clearColor());
    // Replaces the button of an earlier panel. The new one starts hidden, and
    // updateFlowShowsEnterButton reveals it.
    m_enterGameBtn =
        enterButton(CGRectMake((screen.L - button.width) / 2, 0, button.width, button.height),
                    buttonPicture, m_defaultFont);
    m_enterGameBtn->addTarget(retained<SplashViewController>(), &SplashViewController::enterGame,
                              host::UIControlEventTouchUpInside);
    buttonRow->addSubview(m_enterGameBtn);

    // A block of title and body, 340 pixels high, centred in the frame.
    const double textWidth = kNoticeTextWidth / R;
    const double titleHeight = kNoticeTitleHeight / R;
    // For a frame of 400 x 240 at divisor 2, textX is (400 - 310) / 2 = 45, titleY is (240 - 170)
    // / 2 = 35, and the body starts at 60.
    const double textX = (N.width - textWidth) / 2;
    const double titleY = (N.height - (titleHeight + kNoticeBodyHeight / R)) / 2;
    std::shared_ptr<host::UILabel> title =
        host::UILabel::create(CGRectMake(textX, titleY, textWidth, titleHeight));
    title->setBackgroundColor(host::UIColor::clearColor());
    title->setTextAlignment(host::NSTextAlignmentCenter);
    std::shared_ptr<host::UITextView> body = host::UITextView::create(
        CGRectMake(textX, titleY + titleHeight, textWidth, kNoticeBodyHeight / R));
    body->setBackgroundColor(host::UIColor::clearColor());
    body->setEditable(true);
    // The body is marked editable, so it is this delegate's refusal in textViewShouldBeginEditing
    // that keeps a tap from starting an edit. The reference is weak because the controller itself
    // holds the view tree containing the body.
    body->setDelegate(weakAs<host::UITextViewDelegate>());

    const std::vector<std::string> sections = NoticeText::sections(noticeText);
    // Needs the final frames of title and body, since below version 6 the inner labels are sized
    // from their bounds.
    showNoticeTexts(sections, m_defaultFont, screen.fromSix, title.get(), body.get());
    if (std::shared_ptr<host::UIImageView> picture = noticePicture(sections, m_defaultFont, N))
    {
        // Added before title and body, so the texts are drawn over the picture.
        noticeFrame->addSubview(picture);
    }
    noticeFrame->addSubview(title);
    noticeFrame->addSubview(body);

    panel->addSubview(buttonRow);
    panel->addSubview(noticeFrame);
    panel->setTag(kNoticePanelTag);
    // While the bar is on screen the panel goes directly beneath it, so progress stays visible
    // over an open notice, while the status label, added before the bar, is covered. After
    // updateFlowDidFinish the bar has no place in the view and the panel simply goes on top.
    if (m_progressView->superview() == view())
    {
        view()->insertSubviewBelowSubview(panel, m_progressView.get());
    }
    else
    {
        view()->addSubview(panel);
    }
}

void SplashViewController::enterGame(host::UIButton*)
{
    m_flow->enterGame();
}

void SplashViewController::updateFlowShowsStatus(const std::string& text)
{
    m_updateInfo->setText(text);
}

void SplashViewController::updateFlowShowsProgressBar(bool visible)
{
    // The bar has gone once the update has finished.
    if (std::shared_ptr<host::UIView> bar = view()->viewWithTag(kProgressBarTag))
    {
        bar->setHidden(!visible);
    }
}

void SplashViewController::updateFlowSetsProgress(float fraction)
{
    // The member keeps the bar alive after it has left the view, so a late call still has an
    // object to act on.
    m_progressView->setProgress(fraction);
}

void SplashViewController::updateFlowAsksForOptionalUpdate()
{
    // The accepting text takes the cancel button's place, which has index 0, and the declining one
    // follows as 1. Swapping them would reverse the player's answer, since the index is handed to
    // the flow as it is.
    host::UIAlertView::create(
        UpdaterTexts::kAlertTitle, std::string(UpdaterTexts::kAskOptionalUpdate),
        weakAs<host::UIAlertViewDelegate>(), std::string(UpdaterTexts::kAcceptUpdate),
        {UpdaterTexts::kDeclineUpdate})
        ->show();
}

void SplashViewController::updateFlowShowsNoNetworkAlert()
{
    // The empty delegate matters: the OK button also has index 0, and reporting it would read as
    // consent to the optional update.
    host::UIAlertView::create(UpdaterTexts::kAlertTitle, std::string(UpdaterTexts::kNoNetwork),
                              std::weak_ptr<host::UIAlertViewDelegate>(),
                              std::string(UpdaterTexts::kAlertOK))
        ->show();
}

void SplashViewController::alertViewClickedButtonAtIndex(host::UIAlertView*, int index)
{
    // The alert is not examined; this works because the optional-update question is the one alert
    // here that names this controller as its delegate.
    m_flow->alertViewClickedButtonAtIndex(index);
}

void SplashViewController::updateFlowOpensNotice(const std::string& noticeText)
{
    addNewNoticeView(noticeText);
}

void SplashViewController::updateFlowClosesNotice()
{
    if (std::shared_ptr<host::UIView> panel = view()->viewWithTag(kNoticePanelTag))
    {
        // m_enterGameBtn is left set, so a non-null button does not prove that a panel is open.
        panel->removeFromSuperview();
    }
}

void SplashViewController::updateFlowDidFinish()
{
    // Both views leave the screen but stay owned by their members, so updateInfo() and
    // progressView() remain valid.
    m_updateInfo->removeFromSuperview();
    m_progressView->removeFromSuperview();
}

bool SplashViewController::updateFlowShowsEnterButton()
{
    // Both tests are needed: the button is null before the first notice, and it outlives a closed
    // panel. False tells the flow that there is no button for the player to press.
    if (!m_enterGameBtn || !view()->viewWithTag(kNoticePanelTag))
    {
        return false;
    }
    m_enterGameBtn->setHidden(false);
    return true;
}
