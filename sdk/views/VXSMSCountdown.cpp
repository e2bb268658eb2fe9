#include "sdk/views/VXSMSCountdown.h"

#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXViewStyle.h"

#include "base/Clock.h"
#include "host/foundation/DispatchTimer.h"
#include "host/foundation/GlobalQueue.h"
#include "host/foundation/MainQueue.h"
#include "host/ui/NSAttributedString.h"
#include "host/ui/UIButton.h"
#include "host/ui/UILabel.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr double kTickInterval = 1.0;
constexpr double kCornerRadius = 4;
// The clock at a tick may stand a hair before the second the timer was due at.
constexpr double kTickTolerance = 1e-3;
constexpr size_t kIdleColouredCharacters = 6;
constexpr size_t kCountingColouredCharacters = 4;

void centreTitle(host::UIButton* button)
{
    button->titleLabel()->setTextAlignment(VXMultiVersionTool::vxTextAlignmentCenter());
    button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
}

// The title as the system version has it: attributed from 6 with the first characters in the
// accent colour, else plain in the colour.
void setTitle(host::UIButton* button, const std::string& title, size_t accentCharacters,
              const host::UIColor& plainColour)
{
    if (VXMultiVersionTool::systemVersion() < 6.0)
    {
        button->setTitle(title, host::UIControlStateNormal);
        button->setTitleColor(plainColour, host::UIControlStateNormal);
    }
    else
    {
        host::NSAttributedString attributed(title);
        attributed.addForegroundColor(VXViewStyle::accentColor(),
                                      host::NSRange::make(0, accentCharacters));
        button->setAttributedTitle(attributed, host::UIControlStateNormal);
        // What carries no colour of its own is drawn black, as the platform draws a text.
        button->setTitleColor(host::UIColor::blackColor(), host::UIControlStateNormal);
    }
    centreTitle(button);
}
}

// One countdown: when it began and its timer source. The ticks own it; the countdown keeps the
// one that runs, so a replaced or stopped run is known by no longer being the countdown's.
struct VXSMSCountdown::Run
{
    double startedAt = 0;
    std::weak_ptr<host::DispatchTimer> timer;

    // The seconds left at the clock's time: 60 at the start, 0 once a minute has passed.
    int secondsLeft() const
    {
        const double elapsed = base::Clock::now() - startedAt + kTickTolerance;
        return kSeconds - static_cast<int>(std::floor(elapsed));
    }
    void cancel() const
    {
        if (std::shared_ptr<host::DispatchTimer> source = timer.lock())
        {
            source->cancel();
        }
    }
};

std::string VXSMSCountdown::countingTitle(int seconds)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.2d", seconds);
    return std::string(" ") + digits + "s重新获取 ";
}

std::shared_ptr<host::UIButton> VXSMSCountdown::makeButton(const host::CGRect& frame,
                                                           double fontSize)
{
    std::shared_ptr<host::UIButton> button =
        host::UIButton::buttonWithType(host::UIButtonTypeCustom);
    button->setFrame(frame);
    button->setBackgroundColor(host::UIColor::clearColor());
    if (fontSize > 0)
    {
        button->titleLabel()->setFont(host::UIFont::systemFontOfSize(fontSize));
    }
    std::shared_ptr<host::CALayer> border = host::CALayer::layer();
    border->setFrame(button->bounds());
    border->setCornerRadius(kCornerRadius);
    border->setMasksToBounds(true);
    border->setBorderWidth(VXViewStyle::kLineWidth);
    border->setBorderColor(VXViewStyle::accentColor());
    button->layer()->addSublayer(border);
    return button;
}

void VXSMSCountdown::showIdleTitle(host::UIButton* button)
{
    setTitle(button, kIdleTitle, kIdleColouredCharacters, VXViewStyle::accentColor());
}

void VXSMSCountdown::showCountingTitle(host::UIButton* button, int seconds)
{
    setTitle(button, countingTitle(seconds), kCountingColouredCharacters,
             host::UIColor::blackColor());
}

std::shared_ptr<VXSMSCountdown>
VXSMSCountdown::create(const std::shared_ptr<host::UIButton>& button,
                       const std::shared_ptr<host::UIView>& alsoLocked)
{
    return std::shared_ptr<VXSMSCountdown>(new VXSMSCountdown(button, alsoLocked));
}

VXSMSCountdown::VXSMSCountdown(const std::shared_ptr<host::UIButton>& button,
                               const std::shared_ptr<host::UIView>& alsoLocked)
    : m_button(button)
    , m_alsoLocked(alsoLocked)
{}

VXSMSCountdown::~VXSMSCountdown()
{
    // The form went: no tick reaches its button any more.
    if (m_run)
    {
        m_run->cancel();
    }
}

void VXSMSCountdown::start()
{
    stop();
    auto run = std::make_shared<Run>();
    run->startedAt = base::Clock::now();
    std::shared_ptr<host::DispatchTimer> timer =
        host::DispatchTimer::create(host::GlobalQueue::shared());
    run->timer = timer;
    m_run = run;
    // Until the first tick reaches the button, a second tap would ask for a second code.
    lock(true);
    std::weak_ptr<VXSMSCountdown> owner = shared_from_this();
    timer->setTimer(0, kTickInterval);
    timer->setEventHandler([owner, run] {
        // On the global queue: the clock, the timer and the main queue only; the countdown
        // and its button are touched on the main thread alone.
        const int left = run->secondsLeft();
        if (left <= 0)
        {
            run->cancel();
            host::MainQueue::shared()->async([owner, run] {
                if (std::shared_ptr<VXSMSCountdown> countdown = owner.lock())
                {
                    countdown->finish(run);
                }
            });
            return;
        }
        host::MainQueue::shared()->async([owner, run, left] {
            if (std::shared_ptr<VXSMSCountdown> countdown = owner.lock())
            {
                countdown->show(run, left);
            }
        });
    });
    timer->resume();
}

bool VXSMSCountdown::isRunning() const
{
    return static_cast<bool>(m_run);
}

void VXSMSCountdown::show(const std::shared_ptr<Run>& run, int seconds)
{
    std::shared_ptr<host::UIButton> button = m_button.lock();
    if (run != m_run || !button)
    {
        return;
    }
    m_secondsShown = seconds;
    showCountingTitle(button.get(), seconds);
    lock(true);
}

void VXSMSCountdown::finish(const std::shared_ptr<Run>& run)
{
    if (run != m_run)
    {
        return;
    }
    m_run.reset();
    m_secondsShown = 0;
    if (std::shared_ptr<host::UIButton> button = m_button.lock())
    {
        showIdleTitle(button.get());
    }
    lock(false);
}

void VXSMSCountdown::holdButtonForRequest()
{
    if (std::shared_ptr<host::UIButton> button = m_button.lock())
    {
        button->setUserInteractionEnabled(false);
    }
}

void VXSMSCountdown::releaseButtonAfterRequest()
{
    if (isRunning())
    {
        return;
    }
    if (std::shared_ptr<host::UIButton> button = m_button.lock())
    {
        button->setUserInteractionEnabled(true);
    }
}

void VXSMSCountdown::stop()
{
    if (m_run)
    {
        m_run->cancel();
        m_run.reset();
    }
}

void VXSMSCountdown::lock(bool locked)
{
    if (std::shared_ptr<host::UIButton> button = m_button.lock())
    {
        button->setUserInteractionEnabled(!locked);
    }
    if (std::shared_ptr<host::UIView> field = m_alsoLocked.lock())
    {
        field->setUserInteractionEnabled(!locked);
    }
}
