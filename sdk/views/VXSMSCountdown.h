#ifndef SDK_VIEWS_VXSMSCOUNTDOWN_H
#define SDK_VIEWS_VXSMSCOUNTDOWN_H

#include "host/foundation/CGGeometry.h"

#include <memory>
#include <string>

namespace host {
class UIButton;
class UIView;
}

// The 60 seconds after an SMS code was sent, on the form's code button: the button shows
// " 60s重新获取 " at once, then every second one less down to " 01s重新获取 ", and ignores
// touches meanwhile (so does the phone field it may lock too); a second after 01 it reads
// " 获取验证码 " again and takes taps. The seconds are read from base::Clock, so a second the
// run loop missed is not added to the wait.
//
// The countdown ticks on a dispatch timer of the default global queue, which reads the clock
// and hands every change of the button to the main queue; everything else runs on the main
// thread. It holds its button and field weakly and is held by its form: when the form goes,
// the countdown stops with it. A new start replaces the running countdown, so one button
// never has two.
class VXSMSCountdown : public std::enable_shared_from_this<VXSMSCountdown>
{
public:
    static constexpr int kSeconds = 60;
    static constexpr const char* kIdleTitle = " 获取验证码 ";

    // " %@s重新获取 " with the seconds as two digits.
    static std::string countingTitle(int seconds);

    // The code button of the SMS forms: clear, a thin rounded border in the accent colour, the
    // idle title centred and shrinking to fit; fontSize 0 keeps the button's own font.
    static std::shared_ptr<host::UIButton> makeButton(const host::CGRect& frame, double fontSize);
    // The idle title in the accent colour: from system version 6 an attributed title whose
    // first six characters carry the colour, a plain title in that colour before.
    static void showIdleTitle(host::UIButton* button);
    // The counting title: from system version 6 its first four characters (the blank, the
    // digits and "s") in the accent colour and the rest black, all black before.
    static void showCountingTitle(host::UIButton* button, int seconds);

    // The countdown of the button; `alsoLocked` (may be null) ignores touches while it runs.
    static std::shared_ptr<VXSMSCountdown>
    create(const std::shared_ptr<host::UIButton>& button,
           const std::shared_ptr<host::UIView>& alsoLocked = nullptr);
    ~VXSMSCountdown();
    VXSMSCountdown(const VXSMSCountdown&) = delete;
    VXSMSCountdown& operator=(const VXSMSCountdown&) = delete;

    // Starts from 60, in place of a countdown that runs; the button ignores touches at once.
    void start();
    bool isRunning() const;
    // While a code request runs its button ignores taps, so one tap asks for one code; the
    // reply gives the button back unless a countdown (started meanwhile) keeps it.
    void holdButtonForRequest();
    void releaseButtonAfterRequest();
    // The seconds the button shows (60 to 1), 0 when it is idle.
    int secondsShown() const { return m_secondsShown; }

private:
    struct Run;

    VXSMSCountdown(const std::shared_ptr<host::UIButton>& button,
                   const std::shared_ptr<host::UIView>& alsoLocked);
    void tick(const std::shared_ptr<Run>& run);
    // On the main queue, for the run that is still this countdown's.
    void show(const std::shared_ptr<Run>& run, int seconds);
    void finish(const std::shared_ptr<Run>& run);
    void stop();
    void lock(bool locked);

    std::weak_ptr<host::UIButton> m_button;
    std::weak_ptr<host::UIView> m_alsoLocked;
    std::shared_ptr<Run> m_run;
    int m_secondsShown = 0;
};

#endif
