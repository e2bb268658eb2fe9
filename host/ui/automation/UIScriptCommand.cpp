/*
 * Turns one line of an input script into a command and carries it out on the live interface,
 * mostly through the touches and key input a person would cause. parse finds the rule for the
 * line's first word in a single table and lets that rule's reader fill the command's fields; run
 * later calls the same rule's runner on them. A run ends as done, as failed with the script line
 * in its message, or as waiting, and then has to be repeated with the number of frames waited so
 * far.
 */
#include "host/ui/automation/UIScriptCommand.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Clock.h"
#include "base/text/UTF8.h"
#include "host/device/LocalNotificationCenter.h"
#include "host/plugins/PaymentPluginSettings.h"
#include "host/ui/ProgressHUD.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIControl.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UIScrollView.h"
#include "host/ui/UITextField.h"
#include "host/ui/UIWindow.h"
#include "host/ui/automation/UITreeDump.h"

namespace host {

namespace {

// Accepts a text only if the whole of it is a finite number; value is untouched on failure.
bool parseDecimal(const std::string& text, double* value)
{
    // strtod on an empty text leaves end at the terminator, which would pass the check below as 0.
    if (text.empty())
    {
        return false;
    }
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an older error would be taken
    // for one of this text.
    errno = 0;
    double parsed = std::strtod(text.c_str(), &end);
    // The end check refuses "12x" and "abc"; isfinite refuses "inf" and "nan", which strtod reads
    // as numbers.
    if (errno != 0 || *end != '\0' || !std::isfinite(parsed))
    {
        return false;
    }
    *value = parsed;
    return true;
}

// A button index or a count of frames: nine digits at most, so it fits the int and the count
// it becomes (a longer run of digits is read as a title or a selector, and refused as one).
bool isWhole(const std::string& text)
{
    return !text.empty() && text.size() <= 9 &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

// The words after the verb, joined back (the selector's own text).
std::string joined(const std::vector<std::string>& words, size_t from, size_t to)
{
    std::string text;
    for (size_t i = from; i < to && i < words.size(); i++)
    {
        text += (text.empty() ? "" : " ") + words[i];
    }
    return text;
}

// Asks the windows from the front backwards, the reverse of the drawing order, and stops at the
// first with a view at the point. A window that lets the touch through answers null, so the next
// one beneath is asked. hit is null when no window takes it.
UIWindow* topWindowAt(const CGPoint& point, UIView** hit)
{
    std::vector<UIWindow*> windows = UIApplication::sharedApplication()->windowsInDrawingOrder();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    {
        if (UIView* found = (*it)->hitTest((*it)->convertPointFromWindow(point)))
        {
            *hit = found;
            return *it;
        }
    }
    *hit = nullptr;
    return nullptr;
}

// Script touches have ids of their own, far from the mouse's and the fingers'.
int nextTouchId()
{
    // Incremented before use, so the first id is 9001.
    static int s_id = 9000;
    return ++s_id;
}

} // namespace

// Reads each backslash together with the character after it, from left to right: a\sb becomes "a
// b", and two backslashes followed by n give one backslash and the letter n, not a line break. On
// failure text holds what was read up to there.
bool UIScriptCommand::unescape(const std::string& raw, std::string* text, std::string* error)
{
    text->clear();
    for (size_t i = 0; i < raw.size(); ++i)
    {
        if (raw[i] != '\\')
        {
            *text += raw[i];
            continue;
        }
        // Checked before the next character is read, which would lie past the end.
        if (i + 1 >= raw.size())
        {
            *error = "a lone \\ at the end of the text";
            return false;
        }
        char c = raw[++i];
        switch (c)
        {
        case 'n':
            *text += '\n';
            break;
        case 't':
            *text += '\t';
            break;
        case 's':
            *text += ' ';
            break;
        case '\\':
            *text += '\\';
            break;
        default:
            *error = std::string("unknown escape \\") + c;
            return false;
        }
    }
    return true;
}

// The line being parsed, with one reader for each form of arguments. It refers to the text, the
// command and the error of its caller, so it lives no longer than the parse. A reader fills the
// command's fields and returns false with a message in error.
struct UIScriptCommand::Line
{
    const std::string& text;
    std::vector<std::string> words;
    UIScriptCommand& command;
    std::string* error;

    // Needs at least one word; parse finds no rule for an empty line and so calls no reader.
    const std::string& verb() const { return words[0]; }

    // Returns false so that a reader can refuse in a single return statement.
    bool refuse(const std::string& why)
    {
        *error = why;
        return false;
    }

    // The words from..to as a selector of the command.
    bool selector(size_t from, size_t to)
    {
        // The parser writes its own reason into error, which is then put behind the verb.
        if (!UISelector::parse(joined(words, from, to), &command.m_selector, error))
        {
            return refuse(verb() + ": " + *error);
        }
        command.m_hasSelector = true;
        return true;
    }

    // The rest of the line after the verb and one space, unescaped.
    bool restOfLine(std::string* out)
    {
        // Works on the raw line rather than the words, so spaces inside the text survive: after
        // "type" and two spaces, the text begins with the second space.
        size_t at = text.find(verb()) + verb().size();
        if (at >= text.size() || text[at] != ' ' || at + 1 >= text.size())
        {
            return refuse(verb() + " needs a text");
        }
        return unescape(text.substr(at + 1), out, error);
    }

    bool noArguments() { return words.size() == 1 || refuse(verb() + " takes nothing after it"); }

    bool quoted(const std::string& word, std::string* out)
    {
        return UISelector::unquote(word, out) ||
               refuse(verb() + ": " + word + " is not a quoted text");
    }

    bool tap()
    {
        size_t end = words.size();
        // The flag counts only as the last word and is taken off before the rest is read as the
        // selector.
        if (end > 1 && words[end - 1] == "--force")
        {
            command.m_force = true;
            end--;
        }
        return selector(1, end);
    }

    bool padKey()
    {
        if (words.size() != 2)
        {
            return refuse("pad needs a digit, done or back");
        }
        // the number pad's keys are tagged 1-9, 11 for 0, 10 for done and 12 for back
        const std::string& key = words[1];
        // A digit must stand alone: "7" gives 7 and "0" gives 11, while "10" is refused by its
        // length.
        if (key == "done")
            command.m_number = 10;
        else if (key == "back")
            command.m_number = 12;
        else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
            command.m_number = key[0] == '0' ? 11 : key[0] - '0';
        else
            return refuse("pad needs a digit, done or back, not \"" + key + "\"");
        return true;
    }

    bool scroll()
    {
        // The last word is the distance and those between it and the verb are the selector. In
        // "scroll list 120" the selector text is "list" and the distance 120. A negative distance
        // is accepted.
        if (words.size() < 3 || !parseDecimal(words.back(), &command.m_number))
        {
            return refuse("scroll needs a selector and a distance");
        }
        return selector(1, words.size() - 1);
    }

    bool alertButton()
    {
        if (words.size() < 2)
        {
            return refuse("alert-tap needs a button title or index");
        }
        std::string rest = joined(words, 1, words.size());
        // Below zero means the button is looked up by its title; tapAlertButton tests for this.
        command.m_number = -1;
        // A bare number is an index, so a button titled with digits has to be written in quotes.
        if (isWhole(rest))
        {
            command.m_number = std::atof(rest.c_str());
            command.m_text.clear();
            return true;
        }
        // rest is not empty here, since there is at least one word after the verb.
        if (rest[0] == '"')
        {
            return quoted(rest, &command.m_text);
        }
        command.m_text = rest;
        return true;
    }

    // Reads an optional frame limit from the end, then a named condition or a selector. "wait-for
    // alert 120" gives the condition alert and 120 frames; without the number the default limit
    // holds.
    bool waitFor()
    {
        size_t end = words.size();
        command.m_number = (double)kDefaultWaitFrames;
        // With only one word after the verb, a number is what to wait for and not a limit.
        if (end > 2 && isWhole(words[end - 1]))
        {
            command.m_number = std::atof(words[end - 1].c_str());
            end--;
        }
        if (end < 2)
        {
            return refuse("wait-for needs what to wait for");
        }
        std::string what = joined(words, 1, end);
        if (what == "alert" || what == "no-alert" || what == "hud" || what == "hud-gone" ||
            what == "keyboard" || what == "no-keyboard")
        {
            // An empty m_condition tells conditionHolds to use the selector, so only these names
            // are stored.
            command.m_condition = what;
            return true;
        }
        return selector(1, end);
    }

    bool seconds()
    {
        // Zero is accepted and is over on the first run; a negative time is refused.
        if (words.size() != 2 || !parseDecimal(words[1], &command.m_number) || command.m_number < 0)
        {
            return refuse("wait-seconds needs a number of seconds");
        }
        return true;
    }

    bool selectorAndText()
    {
        // The quoted text is the last word and the selector is what comes before it.
        if (words.size() < 3 || !quoted(words.back(), &command.m_text) ||
            !selector(1, words.size() - 1))
        {
            // The general message is used only when error is still empty, as after a wrong word
            // count; a more exact reason from quoted or selector is kept.
            return error->empty() ? refuse("expect-text needs a selector and a quoted text")
                                  : false;
        }
        return true;
    }

    bool alertTexts()
    {
        if (words.size() != 3 || !quoted(words[1], &command.m_text) ||
            !quoted(words[2], &command.m_second))
        {
            // As in selectorAndText, a reason that quoted has written is not replaced.
            return error->empty() ? refuse("expect-alert needs a quoted title and a quoted message")
                                  : false;
        }
        return true;
    }

    bool dumpFile()
    {
        if (words.size() > 2)
        {
            return refuse("dump-ui takes at most a file");
        }
        // An empty m_text sends the dump to the event log instead of a file.
        command.m_text = words.size() == 2 ? words[1] : std::string();
        return true;
    }

    bool url()
    {
        if (words.size() < 2 || words.size() > 3)
        {
            return refuse("open-url needs a URL and maybe the source application");
        }
        command.m_text = words[1];
        // Left empty when the line names no source application.
        command.m_second = words.size() == 3 ? words[2] : std::string();
        return true;
    }

    bool notification()
    {
        if (words.size() != 3 || (words[2] != "active" && words[2] != "inactive"))
        {
            return refuse("local-notification needs a URL and active or inactive");
        }
        command.m_text = words[1];
        // Kept as a word; presentLocalNotification chooses its order of events by it.
        command.m_second = words[2];
        return true;
    }

    bool orientation()
    {
        if (words.size() != 2 ||
            UIInterfaceOrientationNamed(words[1]) == UIInterfaceOrientationUnknown)
        {
            return refuse(
                "rotate needs portrait, portrait-upside-down, landscape-left or landscape-right");
        }
        // The name is stored once it is known to convert, and converted again when the command
        // runs.
        command.m_text = words[1];
        return true;
    }

    bool payOutcome()
    {
        if (words.size() < 3 || !PaymentPluginSettings::isPlugin(words[1]))
        {
            return refuse("pay-result needs alipay, unionpay or ipaynow and an outcome (or off)");
        }
        command.m_text = words[1];
        // The outcome may be several words, which are joined with single spaces.
        command.m_second = joined(words, 2, words.size());
        return true;
    }
};

// One row of the verb table: read fills the command while parsing, run carries it out. Plain
// function pointers suffice because the table's lambdas capture nothing.
struct UIScriptCommand::VerbRule
{
    const char* name;
    Verb verb;
    bool (*read)(Line& line);
    // Only wait-for uses framesWaited; the other rows ignore it.
    Result (*run)(const UIScriptCommand& command, unsigned long framesWaited);
};

namespace {

UIApplication* app()
{
    return UIApplication::sharedApplication();
}

UIKeyboardService* keyboard()
{
    return UIKeyboardService::shared();
}

} // namespace

// The verbs an input script line may start with, each with how its line is read and what it does.
const UIScriptCommand::VerbRule UIScriptCommand::kVerbRules[] = {
    {"tap", kTap, [](Line& line) { return line.tap(); },
     [](const UIScriptCommand& c, unsigned long) { return c.tap(); }},
    {"type", kType, [](Line& line) { return line.restOfLine(&line.command.m_text); },
     [](const UIScriptCommand& c, unsigned long) {
         // one filtered change per character, as a person types
         for (unsigned int code : base::UTF8::toCodePoints(c.m_text))
         {
             // Each code point is encoded again as UTF-8 and inserted whole, so a character of
             // several bytes is not split into several changes.
             std::string one;
             base::UTF8::append(code, &one);
             keyboard()->insertText(one);
         }
         return Result();
     }},
    {"paste", kPaste, [](Line& line) { return line.restOfLine(&line.command.m_text); },
     [](const UIScriptCommand& c, unsigned long) { return keyboard()->paste(c.m_text), Result(); }},
    {"select-all", kSelectAll, [](Line& line) { return line.noArguments(); },
     [](const UIScriptCommand&, unsigned long) { return keyboard()->selectAll(), Result(); }},
    {"pad", kPad, [](Line& line) { return line.padKey(); },
     [](const UIScriptCommand& c, unsigned long) { return c.pressPadKey(); }},
    {"scroll", kScroll, [](Line& line) { return line.scroll(); },
     [](const UIScriptCommand& c, unsigned long) { return c.scroll(); }},
    {"alert-tap", kAlertTap, [](Line& line) { return line.alertButton(); },
     [](const UIScriptCommand& c, unsigned long) { return c.tapAlertButton(); }},
    {"wait-for", kWaitFor, [](Line& line) { return line.waitFor(); },
     [](const UIScriptCommand& c, unsigned long framesWaited) { return c.waitFor(framesWaited); }},
    {"wait-seconds", kWaitSeconds, [](Line& line) { return line.seconds(); },
     [](const UIScriptCommand& c, unsigned long) { return c.waitSeconds(); }},
    {"expect", kExpect, [](Line& line) { return line.selector(1, line.words.size()); },
     [](const UIScriptCommand& c, unsigned long) {
         // A single look with no waiting; a script that has to give the view time uses wait-for
         // first.
         return c.m_selector.find() ? Result()
                                    : c.fail("nothing showing matches " + c.m_selector.text());
     }},
    {"expect-not", kExpectNot, [](Line& line) { return line.selector(1, line.words.size()); },
     [](const UIScriptCommand& c, unsigned long) {
         UIView* view = c.m_selector.find();
         // The failure describes the view that was found, which may be another than the selector
         // was meant for.
         return view ? c.fail("it shows: " + UITreeDump::describeView(view)) : Result();
     }},
    {"expect-text", kExpectText, [](Line& line) { return line.selectorAndText(); },
     [](const UIScriptCommand& c, unsigned long) { return c.expectText(); }},
    {"expect-alert", kExpectAlert, [](Line& line) { return line.alertTexts(); },
     [](const UIScriptCommand& c, unsigned long) { return c.expectAlert(); }},
    {"dump-ui", kDumpUI, [](Line& line) { return line.dumpFile(); },
     [](const UIScriptCommand& c, unsigned long) { return c.dumpUI(); }},
    {"activate", kActivate, [](Line& line) { return line.noArguments(); },
     [](const UIScriptCommand&, unsigned long) { return app()->becomeActive(), Result(); }},
    {"resign", kResign, [](Line& line) { return line.noArguments(); },
     [](const UIScriptCommand&, unsigned long) { return app()->resignActive(), Result(); }},
    {"background", kBackground, [](Line& line) { return line.noArguments(); },
     [](const UIScriptCommand&, unsigned long) { return app()->enterBackground(), Result(); }},
    {"foreground", kForeground, [](Line& line) { return line.noArguments(); },
     [](const UIScriptCommand&, unsigned long) { return app()->enterForeground(), Result(); }},
    {"memory-warning", kMemoryWarning, [](Line& line) { return line.noArguments(); },
     [](const UIScriptCommand&, unsigned long) { return app()->receiveMemoryWarning(), Result(); }},
    {"open-url", kOpenURL, [](Line& line) { return line.url(); },
     [](const UIScriptCommand& c, unsigned long) {
         // The comma runs the call for its effect and then returns a default Result, which means
         // done.
         return app()->openURLFromOutside(c.m_text, c.m_second), Result();
     }},
    {"local-notification", kLocalNotification, [](Line& line) { return line.notification(); },
     [](const UIScriptCommand& c, unsigned long) { return c.presentLocalNotification(); }},
    {"rotate", kRotate, [](Line& line) { return line.orientation(); },
     [](const UIScriptCommand& c, unsigned long) {
         return app()->deviceRotated(UIInterfaceOrientationNamed(c.m_text)), Result();
     }},
    {"pay-result", kPayResult, [](Line& line) { return line.payOutcome(); },
     [](const UIScriptCommand& c, unsigned long) {
         const bool off = c.m_second == "off";
         // "off" is a word of the script and not an outcome, so it is not passed on as one.
         PaymentPluginSettings::setScriptedOutcome(c.m_text, off ? std::string() : c.m_second);
         UIEventLog::write("plugin " + c.m_text + " outcome " +
                           (off ? "chosen by the player" : c.m_second));
         return Result();
     }},
};

// Compares the whole word, case included, and returns null for an unknown verb.
const UIScriptCommand::VerbRule* UIScriptCommand::ruleNamed(const std::string& verb)
{
    for (const VerbRule& rule : kVerbRules)
    {
        if (verb == rule.name)
        {
            return &rule;
        }
    }
    return nullptr;
}

// Lets a caller test a verb without parsing the line or getting an error text.
bool UIScriptCommand::isCommand(const std::string& verb)
{
    return ruleNamed(verb) != nullptr;
}

bool UIScriptCommand::parse(const std::string& text, UIScriptCommand* command, std::string* error)
{
    // Filled apart from the caller's command, which is assigned only after the reader has
    // succeeded; a refused line leaves it as it was.
    UIScriptCommand result;
    result.m_line = text;
    // Refers to result, so what a reader sets lands there directly.
    Line line = {text, UISelector::words(text), result, error};
    const VerbRule* rule = line.words.empty() ? nullptr : ruleNamed(line.words[0]);
    if (!rule)
    {
        *error = "unknown event \"" + (line.words.empty() ? std::string() : line.words[0]) + "\"";
        return false;
    }
    result.m_verb = rule->verb;
    // Points into the static table, so it stays valid in every copy of the command.
    result.m_rule = rule;
    if (!rule->read(line))
    {
        return false;
    }
    *command = result;
    return true;
}

UIScriptCommand::Result UIScriptCommand::fail(const std::string& why) const
{
    Result result;
    result.status = Result::kFailed;
    // The script line comes first, so a failure shows which step it belongs to.
    result.message = m_line + ": " + why;
    return result;
}

// Taps the middle of the view, but only if the touch would really arrive there: a view covered by
// another one fails instead of being tapped. what names the target in the message when view is
// null. The forced form skips this check and acts on the field or control itself.
UIScriptCommand::Result UIScriptCommand::tapView(UIView* view, const std::string& what) const
{
    if (!view)
    {
        return fail("nothing showing matches " + what);
    }
    // Window coordinates, as topWindowAt expects: a frame at 20, 100 of 80 by 40 has its centre at
    // 60, 120.
    CGRect frame = view->frameInWindow();
    CGPoint centre =
        CGPointMake(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2);
    if (m_force)
    {
        // A text field is tried before the general control, because tapping one means focusing it
        // rather than sending its action.
        if (UITextField* field = dynamic_cast<UITextField*>(view))
        {
            field->becomeFirstResponder();
        }
        else if (UIControl* control = dynamic_cast<UIControl*>(view))
        {
            control->sendActionsForControlEvents(UIControlEventTouchUpInside);
        }
        return Result();
    }
    UIView* hit = nullptr;
    topWindowAt(centre, &hit);
    // a label or picture takes no touch itself: a tap on it goes to the view that holds it
    // (a link's or a row's area), as a person's would
    bool passesThrough = hit && view->isDescendantOfView(hit);
    // Climbs from the view to the one hit. A single view on the way that accepts touches, the
    // target included, ends the exception, because it should have been hit itself.
    for (UIView* between = view; passesThrough && between != hit; between = between->superview())
    {
        passesThrough = !between->isUserInteractionEnabled();
    }
    // The touch is good if it lands on the view, on something inside it, or on its holder under
    // the exception above.
    if (!hit || (hit != view && !hit->isDescendantOfView(view) && !passesThrough))
    {
        return fail("the touch would go to " + UITreeDump::describeView(hit));
    }
    // Both phases carry the same id, which marks them as one touch.
    const int id = nextTouchId();
    UIApplication* app = UIApplication::sharedApplication();
    app->sendTouch(UITouchPhaseBegan, id, centre);
    app->sendTouch(UITouchPhaseEnded, id, centre);
    return Result();
}

UIScriptCommand::Result UIScriptCommand::tap() const
{
    // Looked up at each run, so the tap meets the interface as it is now and not as it was when
    // the line was parsed.
    return tapView(m_selector.find(), m_selector.text());
}

bool UIScriptCommand::conditionHolds() const
{
    if (m_condition.empty())
    {
        return m_selector.find() != nullptr;
    }
    if (m_condition == "alert")
        return UIAlertView::topAlert() != nullptr;
    // gone means faded out too, so what its delegate does on dismissal has happened
    if (m_condition == "no-alert")
        return !UIAlertView::anyOnScreen();
    if (m_condition == "hud")
        return !ProgressHUD::visibleHUDs().empty();
    if (m_condition == "hud-gone")
        return ProgressHUD::visibleHUDs().empty();
    if (m_condition == "keyboard")
        return UIKeyboardService::shared()->isVisible();
    // Only no-keyboard is left here, as waitFor stores no other name.
    return !UIKeyboardService::shared()->isVisible();
}

// Checks once per call and never blocks. The condition comes before the limit, so with a limit of
// 30 it is still tried at frame 30 and fails only if it does not hold then.
UIScriptCommand::Result UIScriptCommand::waitFor(unsigned long framesWaited) const
{
    if (conditionHolds())
    {
        return Result();
    }
    if (framesWaited >= (unsigned long)m_number)
    {
        return fail("not there after " + std::to_string(framesWaited) + " frames");
    }
    Result waiting;
    waiting.status = Result::kWaiting;
    return waiting;
}

// Measures time on the clock and not in frames. The first run notes the start, and later ones
// compare with it.
UIScriptCommand::Result UIScriptCommand::waitSeconds() const
{
    const double now = base::Clock::now();
    // Below zero means that no wait is under way.
    if (m_waitStart < 0)
    {
        m_waitStart = now;
    }
    // The small allowance absorbs rounding in the subtraction: for a wait of 2 seconds, a
    // difference of 1.9999999999 is enough.
    if (now - m_waitStart + 1e-9 >= m_number)
    {
        // Reset so that the same command can wait its full time again if it is run once more.
        m_waitStart = -1;
        return Result();
    }
    Result waiting;
    waiting.status = Result::kWaiting;
    return waiting;
}

UIScriptCommand::Result UIScriptCommand::pressPadKey() const
{
    // Only a custom input view has the tagged keys; with another kind of keyboard the command
    // fails below.
    UIView* pad = keyboard()->isVisible() && keyboard()->kind() == "custom"
                      ? keyboard()->keyboardView()
                      : nullptr;
    if (!pad)
    {
        return fail("no input view shows");
    }
    // Held in a shared pointer while tapView works on the raw one; a missing key gives null, which
    // tapView reports.
    std::shared_ptr<UIView> key = pad->viewWithTag((int)m_number);
    return tapView(key.get(), "the key of tag " + std::to_string((int)m_number));
}

UIScriptCommand::Result UIScriptCommand::scroll() const
{
    UIView* view = m_selector.find();
    if (!view)
    {
        return fail("nothing showing matches " + m_selector.text());
    }
    // The selector has to match the scroll view itself; a view inside one is refused.
    if (UIScrollView* scroller = dynamic_cast<UIScrollView*>(view))
    {
        scroller->scrollBy(m_number);
        return Result();
    }
    return fail(UITreeDump::describeView(view) + " does not scroll");
}

UIScriptCommand::Result UIScriptCommand::tapAlertButton() const
{
    UIAlertView* alert = UIAlertView::topAlert();
    if (!alert)
    {
        return fail("no alert shows");
    }
    // An index given in the script is used as it is, otherwise the title is looked up. Indices
    // start at 0, so with two buttons 0 and 1 pass and 2 is refused.
    int index = m_number >= 0 ? (int)m_number : alert->indexOfButtonTitled(m_text);
    if (index < 0 || index >= alert->numberOfButtons())
    {
        return fail("the alert " + UIEventLog::quoted(alert->title()) + " has no such button");
    }
    UIView* button = nullptr;
    for (const std::shared_ptr<UIView>& subview : alert->subviews())
    {
        // A button's tag is its index in the alert. The type is checked too, because another
        // subview may carry the same number.
        if (dynamic_cast<UIButton*>(subview.get()) && subview->tag() == index)
        {
            button = subview.get();
        }
    }
    // Goes through tapView, so a button that something covers fails as it would for a person; a
    // null button is reported there.
    return tapView(button, "button " + std::to_string(index));
}

UIScriptCommand::Result UIScriptCommand::expectText() const
{
    UIView* view = m_selector.find();
    if (!view)
    {
        return fail("nothing showing matches " + m_selector.text());
    }
    // The whole text has to be equal; a part of it is not enough.
    if (view->displayText() != m_text)
    {
        return fail("the text is " + UIEventLog::quoted(view->displayText()));
    }
    return Result();
}

UIScriptCommand::Result UIScriptCommand::expectAlert() const
{
    UIAlertView* alert = UIAlertView::topAlert();
    if (!alert)
    {
        return fail("no alert shows");
    }
    // Title and message must both match. An alert without a message counts as having an empty one,
    // so the script expects it with empty quotes.
    if (alert->title() != m_text || alert->message().value_or("") != m_second)
    {
        return fail("the alert shows " + UIEventLog::quoted(alert->title()) + " " +
                    UIEventLog::quoted(alert->message().value_or("")));
    }
    return Result();
}

UIScriptCommand::Result UIScriptCommand::dumpUI() const
{
    std::string dump = UITreeDump::dumpAll();
    if (m_text.empty())
    {
        // Split so that each line of the dump becomes an entry of its own in the event log, marked
        // with its prefix.
        std::istringstream lines(dump);
        std::string line;
        while (std::getline(lines, line))
        {
            UIEventLog::write("dump " + line);
        }
        return Result();
    }
    // Replaces an existing file; binary mode keeps the line ends as the dump has them on every
    // platform.
    std::ofstream out(m_text, std::ios::binary | std::ios::trunc);
    out << dump;
    return out ? Result() : fail("cannot write " + m_text);
}

// Shows a notification and then hands it to the application, as if it had arrived while active or
// been opened from outside. The URL serves as the visible text and as the entry in userInfo.
UIScriptCommand::Result UIScriptCommand::presentLocalNotification() const
{
    UILocalNotification notification;
    notification.alertBody = m_text;
    notification.userInfo["vxsdk_usercenter_url"] = m_text;
    // Stored before the notification is delivered, so the application receives it with its
    // identifier.
    notification.identifier =
        LocalNotificationCenter::shared()->presentLocalNotificationNow(notification);
    if (m_second == "inactive")
    {
        // the player opened the notification: the application is not active while it hears it
        app()->resignActive();
        app()->receiveLocalNotification(notification);
        app()->becomeActive();
    }
    else
    {
        app()->receiveLocalNotification(notification);
    }
    return Result();
}

// A command that did not come from a successful parse has no rule and fails instead of calling
// through null.
UIScriptCommand::Result UIScriptCommand::run(unsigned long framesWaited) const
{
    return m_rule ? m_rule->run(*this, framesWaited) : fail("is not a command");
}

} // namespace host
