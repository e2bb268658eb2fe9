#ifndef HOST_UI_AUTOMATION_UISCRIPTCOMMAND_H
#define HOST_UI_AUTOMATION_UISCRIPTCOMMAND_H

#include <string>

#include "host/ui/automation/UISelector.h"

namespace host {

// One line of an input script that drives the UI kit (the program's input script reads the
// frame and hands the rest of the line here):
//
//   tap <selector> [--force]     down and up at the view's centre through hit testing; fails
//                                naming the view that would get the touch instead, unless
//                                the view takes no touches itself (a label) and the touch
//                                goes to the view holding it (--force acts on the view
//                                directly, for debugging)
//   type <text>                  one filtered change per character, to the first responder
//   paste <text>                 one change
//   select-all | pad <0-9|done|back> | scroll <selector> <dy>
//   alert-tap <title|index>      a button of the top alert
//   wait-for <selector|alert|no-alert|hud|hud-gone|keyboard|no-keyboard> [frames]
//                                holds the script until it holds (default 600 frames)
//   wait-seconds <seconds>
//   expect <selector> | expect-not <selector> | expect-text <selector> "<text>"
//   expect-alert "<title>" "<message>"
//   dump-ui [FILE]               the view trees (to the ui log without a file)
//   activate | resign | background | foreground | memory-warning
//   open-url <url> [source] | local-notification <url> active|inactive
//   rotate portrait|portrait-upside-down|landscape-left|landscape-right
//   pay-result alipay <status> | unionpay success|fail|cancel | ipaynow <0-3> [code [message]]
//                                scripts what the payment plug-in's sandbox answers from now
//                                on (pay-result <plug-in> off: the player chooses again)
//
// Texts after type and paste take the rest of the line with the escapes \n, \t, \s and \\.
class UIScriptCommand
{
public:
    enum Verb {
        kTap,
        kType,
        kPaste,
        kSelectAll,
        kPad,
        kScroll,
        kAlertTap,
        kWaitFor,
        kWaitSeconds,
        kExpect,
        kExpectNot,
        kExpectText,
        kExpectAlert,
        kDumpUI,
        kActivate,
        kResign,
        kBackground,
        kForeground,
        kMemoryWarning,
        kOpenURL,
        kLocalNotification,
        kRotate,
        kPayResult,
    };

    struct Result
    {
        enum Status {
            kDone,
            kWaiting,
            kFailed
        };
        Status status = kDone;
        std::string message;
    };

    static constexpr unsigned long kDefaultWaitFrames = 600;

    static bool isCommand(const std::string& verb);
    // Parses "<verb> <arguments>"; false with the reason.
    static bool parse(const std::string& line, UIScriptCommand* command, std::string* error);
    // Undoes \n, \t, \s and \\; false (with the reason) for another escape.
    static bool unescape(const std::string& raw, std::string* text, std::string* error);

    // Runs the command; a wait answers kWaiting until it holds or has waited its frames.
    Result run(unsigned long framesWaited) const;

    Verb verb() const { return m_verb; }
    const std::string& line() const { return m_line; }

private:
    // A line being read into a command, with the checks the verbs share.
    struct Line;
    // One row of the table of verbs: its name, how its line is read, what running it does.
    struct VerbRule;
    static const VerbRule kVerbRules[];
    static const VerbRule* ruleNamed(const std::string& verb);

    Result tap() const;
    Result tapView(UIView* view, const std::string& what) const;
    Result waitFor(unsigned long framesWaited) const;
    Result waitSeconds() const;
    Result pressPadKey() const;
    Result scroll() const;
    Result tapAlertButton() const;
    Result expectText() const;
    Result expectAlert() const;
    Result dumpUI() const;
    Result presentLocalNotification() const;
    Result fail(const std::string& why) const;
    bool conditionHolds() const;

    Verb m_verb = kTap;
    const VerbRule* m_rule = nullptr;
    std::string m_line;
    UISelector m_selector;
    bool m_hasSelector = false;
    std::string m_text;
    std::string m_second;
    double m_number = 0;
    bool m_force = false;
    std::string m_condition;
    mutable double m_waitStart = -1;
};

} // namespace host

#endif
