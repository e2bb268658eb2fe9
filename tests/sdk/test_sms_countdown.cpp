// The SMS forms' one countdown on their code button, on the driven clock: 60 to 01 a second
// apart, then the idle title and taps again; the titles in both forms of the system versions;
// a new start replacing the running countdown; seconds the run loop missed; and a form that
// goes taking its countdown with it.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXSMSCountdown.h"
#include "sdk/views/VXViewStyle.h"

#include "base/Clock.h"
#include "host/foundation/MainQueue.h"
#include "host/ui/UIButton.h"
#include "host/ui/UITextField.h"

namespace {

// Runs VXSMSCountdown on a real button and text field while the test moves the clock. makeButton
// creates the three objects, start notes the time and begins the countdown, and showsAtItsSecond
// advances the clock to a given second and runs frames until the button has caught up. Tests then
// look at the title, its colours, the taps that got through and the number of timers in the main
// queue. The countdown depends on elapsed time, so the clock has to move and frames have to run
// before a new second can show.
class SMSCountdown : public sdktest::SDKViewTest
{
protected:
    void SetUp() override
    {
        SDKViewTest::SetUp();
        // The base set-up has to come first, because makeButton adds its views to root.
        makeButton();
    }

    // May be called again within a test: it replaces button, field and countdown together, so the
    // new countdown never works on the old views.
    void makeButton()
    {
        button = VXSMSCountdown::makeButton(host::CGRectMake(300, 40, 100, 40), 0);
        VXSMSCountdown::showIdleTitle(button.get());
        // Counts the taps that reach the button; while the countdown locks it, the number must not
        // change.
        button->addTarget(
            std::weak_ptr<const void>(), [this](host::UIControl*) { ++taps; },
            host::UIControlEventTouchUpInside);
        field = host::UITextField::create(host::CGRectMake(20, 40, 260, 40));
        root->view()->addSubview(button);
        root->view()->addSubview(field);
        countdown = VXSMSCountdown::create(button, field);
    }

    // The clock a hair past the second the button should show the seconds at (counted from
    // the start), then the frames until it does.
    bool showsAtItsSecond(int seconds)
    {
        // For 59 the due time is the start + (60 - 59) + 0.02, so 1.02 s after the start. The
        // extra 0.02 s keeps rounding from landing just before the change.
        const double due = startedAt + (VXSMSCountdown::kSeconds - seconds) + 0.02;
        // The frames run earlier may already have carried the clock past the due time, and it must
        // not be moved back.
        if (due > base::Clock::now())
        {
            base::Clock::advance(due - base::Clock::now());
        }
        // Showing the right number is not enough: it has to appear within 0.1 s of its due time,
        // so delays cannot add up over the sixty seconds.
        return runUntil([&] { return countdown->secondsShown() == seconds; }) &&
               base::Clock::now() - due < 0.1;
    }
    void start()
    {
        // Read before the countdown starts, since the due times are reckoned from this moment.
        startedAt = base::Clock::now();
        countdown->start();
    }

    // The characters of the title that carry the accent colour (the rest carries none).
    static std::string accented(const host::UIButton* button)
    {
        const std::optional<host::NSAttributedString> title =
            button->attributedTitleForState(host::UIControlStateNormal);
        std::string marks;
        // Goes by code points, so a Chinese character gives one mark and not one for each of its
        // bytes. Without an attributed title the loop does not run and the result is empty.
        for (size_t i = 0; title && i < title->codePoints().size(); ++i)
        {
            const std::optional<host::UIColor>& colour = title->colorAt(i);
            // '-' stands for no colour, 'o' for the accent colour and '?' for any other, so an
            // unexpected colour cannot pass for either.
            marks += !colour ? '-' : *colour == VXViewStyle::accentColor() ? 'o' : '?';
        }
        return marks;
    }

    std::shared_ptr<host::UIButton> button;
    std::shared_ptr<host::UITextField> field;
    std::shared_ptr<VXSMSCountdown> countdown;
    int taps = 0;
    double startedAt = 0;
};

TEST_F(SMSCountdown, CountsFromSixtyToOneASecondApartThenTakesTapsAgain)
{
    EXPECT_EQ(button->currentTitle(), " 获取验证码 ");
    EXPECT_EQ(accented(button.get()), "oooooo-") << "the blank and the five characters";
    start();
    EXPECT_FALSE(button->isUserInteractionEnabled()) << "locked before the first tick arrives";
    EXPECT_FALSE(field->isUserInteractionEnabled());
    ASSERT_TRUE(runUntil([&] { return countdown->secondsShown() == 60; }));
    EXPECT_EQ(button->currentTitle(), " 60s重新获取 ");
    EXPECT_EQ(accented(button.get()), "oooo-----") << "the blank, the digits and s";
    EXPECT_EQ(button->titleColorForState(host::UIControlStateNormal), host::UIColor::blackColor());
    tapView(button.get());
    tapView(field.get());
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(field->isFirstResponder());

    for (int seconds = 59; seconds >= 1; --seconds)
    {
        ASSERT_TRUE(showsAtItsSecond(seconds));
        EXPECT_TRUE(countdown->isRunning());
    }
    // A single digit is padded to two, so the title keeps its length to the end.
    EXPECT_EQ(button->currentTitle(), " 01s重新获取 ");
    EXPECT_FALSE(button->isUserInteractionEnabled());

    ASSERT_TRUE(showsAtItsSecond(0));
    EXPECT_FALSE(countdown->isRunning());
    EXPECT_NEAR(base::Clock::now() - startedAt, 60, 0.1);
    EXPECT_EQ(button->currentTitle(), " 获取验证码 ");
    EXPECT_EQ(accented(button.get()), "oooooo-");
    EXPECT_TRUE(button->isUserInteractionEnabled());
    EXPECT_TRUE(field->isUserInteractionEnabled());
    tapView(button.get());
    EXPECT_EQ(taps, 1);
    // and nothing ticks any more
    settledFrames(120);
    EXPECT_EQ(button->currentTitle(), " 获取验证码 ");
}

TEST_F(SMSCountdown, BelowSystemSixTheTitlesArePlain)
{
    useDevice("phone5", "5.1");
    // Built again after the change of device, because the button of SetUp got its title under the
    // earlier system version.
    makeButton();
    EXPECT_FALSE(button->attributedTitleForState(host::UIControlStateNormal));
    EXPECT_EQ(button->titleForState(host::UIControlStateNormal).value_or(""), " 获取验证码 ");
    // A plain title has one colour for all its characters, so the accent covers the whole text
    // here and black replaces it while counting.
    EXPECT_EQ(button->titleColorForState(host::UIControlStateNormal), VXViewStyle::accentColor());
    countdown->start();
    ASSERT_TRUE(runUntil([&] { return countdown->secondsShown() == 60; }));
    EXPECT_EQ(button->titleForState(host::UIControlStateNormal).value_or(""), " 60s重新获取 ");
    EXPECT_EQ(button->titleColorForState(host::UIControlStateNormal), host::UIColor::blackColor());
}

TEST_F(SMSCountdown, ANewStartReplacesTheRunningCountdown)
{
    host::MainQueue* main = host::MainQueue::shared();
    const size_t before = main->timerCount();
    start();
    EXPECT_EQ(main->timerCount(), before + 1);
    ASSERT_TRUE(runUntil([&] { return countdown->secondsShown() == 60; }));
    for (int seconds = 59; seconds >= 50; --seconds)
    {
        ASSERT_TRUE(showsAtItsSecond(seconds));
    }
    // Taken while the first countdown is running, so an equal number after the second start means
    // its timer was replaced and not joined by another.
    const size_t counting = main->timerCount();
    start();
    EXPECT_EQ(main->timerCount(), counting) << "the first timer went with the second start";
    const double restart = startedAt;
    ASSERT_TRUE(runUntil([&] { return countdown->secondsShown() == 60; }));
    // one countdown: the seconds only go down, from the second start
    std::vector<int> shown = {60};
    // The limit of 65 s ends the loop even if the countdown should never stop.
    while (countdown->isRunning() && base::Clock::now() - restart < 65)
    {
        // Quarter-second steps are well below a second, so no number is passed over between two
        // looks.
        base::Clock::advance(0.25);
        settledFrames(1);
        if (countdown->secondsShown() != shown.back())
        {
            shown.push_back(countdown->secondsShown());
        }
    }
    runUntil([&] { return countdown->secondsShown() == 0; });
    // The loop can end before the final 0 was recorded, since it stops as soon as the countdown is
    // no longer running.
    if (shown.back() != 0)
    {
        shown.push_back(countdown->secondsShown());
    }
    // From 60 down to 0 makes 61 values. Two countdowns on one button would show up as extra or
    // rising numbers.
    ASSERT_EQ(shown.size(), 61u);
    for (size_t i = 0; i < shown.size(); ++i)
    {
        EXPECT_EQ(shown[i], 60 - static_cast<int>(i));
    }
    EXPECT_NEAR(base::Clock::now() - restart, 60, 0.5);
    EXPECT_TRUE(button->isUserInteractionEnabled());
}

TEST_F(SMSCountdown, SecondsTheRunLoopMissedAreNotAddedToTheWait)
{
    start();
    ASSERT_TRUE(runUntil([&] { return countdown->secondsShown() == 60; }));
    // the loop stood still for 30 s (the application in the background)
    base::Clock::advance(30.2);
    ASSERT_TRUE(runUntil([&] { return countdown->secondsShown() == 30; }));
    // Together with the first jump this makes at least 60.2 s since the start, just past the end.
    base::Clock::advance(30);
    ASSERT_TRUE(runUntil([&] { return !countdown->isRunning(); }));
    EXPECT_EQ(button->currentTitle(), " 获取验证码 ");
}

TEST_F(SMSCountdown, AFormThatGoesTakesItsCountdownWithIt)
{
    host::MainQueue* main = host::MainQueue::shared();
    const size_t before = main->timerCount();
    start();
    ASSERT_TRUE(runUntil([&] { return countdown->secondsShown() == 60; }));
    ASSERT_TRUE(showsAtItsSecond(59));
    // The fixture holds the countdown's owning pointer, so letting go of it has to destroy the
    // countdown and take its timer out of the queue at once.
    countdown.reset();
    EXPECT_EQ(main->timerCount(), before) << "no timer is left to tick";
    settledFrames(180);
    EXPECT_EQ(button->currentTitle(), " 59s重新获取 ") << "nothing reaches the button any more";

    // a countdown whose button went first only stops
    makeButton();
    countdown->start();
    // The superview and the fixture both hold the button; both have to let go before its expiry
    // can show that the countdown does not.
    button->removeFromSuperview();
    std::weak_ptr<host::UIButton> gone = button;
    button.reset();
    EXPECT_TRUE(gone.expired()) << "the countdown holds its button weakly";
    // Lets ticks fall due with the button gone, which the countdown has to survive.
    seconds(2);
}

} // namespace
