#include "host/ui/automation/UIScriptCommand.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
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

const std::map<std::string, UIScriptCommand::Verb>& verbs()
{
    static const std::map<std::string, UIScriptCommand::Verb> s_verbs = {
        {"tap", UIScriptCommand::kTap},
        {"type", UIScriptCommand::kType},
        {"paste", UIScriptCommand::kPaste},
        {"select-all", UIScriptCommand::kSelectAll},
        {"pad", UIScriptCommand::kPad},
        {"scroll", UIScriptCommand::kScroll},
        {"alert-tap", UIScriptCommand::kAlertTap},
        {"wait-for", UIScriptCommand::kWaitFor},
        {"wait-seconds", UIScriptCommand::kWaitSeconds},
        {"expect", UIScriptCommand::kExpect},
        {"expect-not", UIScriptCommand::kExpectNot},
        {"expect-text", UIScriptCommand::kExpectText},
        {"expect-alert", UIScriptCommand::kExpectAlert},
        {"dump-ui", UIScriptCommand::kDumpUI},
        {"activate", UIScriptCommand::kActivate},
        {"resign", UIScriptCommand::kResign},
        {"background", UIScriptCommand::kBackground},
        {"foreground", UIScriptCommand::kForeground},
        {"memory-warning", UIScriptCommand::kMemoryWarning},
        {"open-url", UIScriptCommand::kOpenURL},
        {"local-notification", UIScriptCommand::kLocalNotification},
        {"rotate", UIScriptCommand::kRotate},
        {"pay-result", UIScriptCommand::kPayResult},
    };
    return s_verbs;
}

bool parseDecimal(const std::string& text, double* value)
{
    if (text.empty())
    {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    double parsed = std::strtod(text.c_str(), &end);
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
    static int s_id = 9000;
    return ++s_id;
}

} // namespace

bool UIScriptCommand::isCommand(const std::string& verb)
{
    return verbs().count(verb) > 0;
}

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

bool UIScriptCommand::parse(const std::string& line, UIScriptCommand* command, std::string* error)
{
    UIScriptCommand result;
    result.m_line = line;
    std::vector<std::string> words = UISelector::words(line);
    if (words.empty() || !isCommand(words[0]))
    {
        *error = "unknown event \"" + (words.empty() ? std::string() : words[0]) + "\"";
        return false;
    }
    const std::string& verb = words[0];
    result.m_verb = verbs().at(verb);
    auto selector = [&](size_t from, size_t to) {
        std::string text = joined(words, from, to);
        if (!UISelector::parse(text, &result.m_selector, error))
        {
            *error = verb + ": " + *error;
            return false;
        }
        result.m_hasSelector = true;
        return true;
    };
    auto restOfLine = [&](std::string* out) {
        size_t at = line.find(verb) + verb.size();
        if (at >= line.size() || line[at] != ' ' || at + 1 >= line.size())
        {
            *error = verb + " needs a text";
            return false;
        }
        return unescape(line.substr(at + 1), out, error);
    };
    auto noArguments = [&] {
        if (words.size() != 1)
        {
            *error = verb + " takes nothing after it";
            return false;
        }
        return true;
    };
    auto quoted = [&](const std::string& word, std::string* out) {
        if (!UISelector::unquote(word, out))
        {
            *error = verb + ": " + word + " is not a quoted text";
            return false;
        }
        return true;
    };

    switch (result.m_verb)
    {
    case kTap:
    {
        size_t end = words.size();
        if (end > 1 && words[end - 1] == "--force")
        {
            result.m_force = true;
            end--;
        }
        if (!selector(1, end))
            return false;
        break;
    }
    case kType:
    case kPaste:
        if (!restOfLine(&result.m_text))
            return false;
        break;
    case kSelectAll:
    case kActivate:
    case kResign:
    case kBackground:
    case kForeground:
    case kMemoryWarning:
        if (!noArguments())
            return false;
        break;
    case kPad:
    {
        if (words.size() != 2)
        {
            *error = "pad needs a digit, done or back";
            return false;
        }
        const std::string& key = words[1];
        if (key == "done")
            result.m_number = 10;
        else if (key == "back")
            result.m_number = 12;
        else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
            result.m_number = key[0] == '0' ? 11 : key[0] - '0';
        else
        {
            *error = "pad needs a digit, done or back, not \"" + key + "\"";
            return false;
        }
        break;
    }
    case kScroll:
        if (words.size() < 3 || !parseDecimal(words.back(), &result.m_number))
        {
            *error = "scroll needs a selector and a distance";
            return false;
        }
        if (!selector(1, words.size() - 1))
            return false;
        break;
    case kAlertTap:
    {
        if (words.size() < 2)
        {
            *error = "alert-tap needs a button title or index";
            return false;
        }
        std::string rest = joined(words, 1, words.size());
        if (isWhole(rest))
        {
            result.m_number = std::atof(rest.c_str());
            result.m_text.clear();
        }
        else if (rest[0] == '"')
        {
            if (!quoted(rest, &result.m_text))
                return false;
            result.m_number = -1;
        }
        else
        {
            result.m_text = rest;
            result.m_number = -1;
        }
        break;
    }
    case kWaitFor:
    {
        size_t end = words.size();
        result.m_number = (double)kDefaultWaitFrames;
        if (end > 2 && isWhole(words[end - 1]))
        {
            result.m_number = std::atof(words[end - 1].c_str());
            end--;
        }
        if (end < 2)
        {
            *error = "wait-for needs what to wait for";
            return false;
        }
        std::string what = joined(words, 1, end);
        if (what == "alert" || what == "no-alert" || what == "hud" || what == "hud-gone" ||
            what == "keyboard" || what == "no-keyboard")
        {
            result.m_condition = what;
        }
        else if (!selector(1, end))
        {
            return false;
        }
        break;
    }
    case kWaitSeconds:
        if (words.size() != 2 || !parseDecimal(words[1], &result.m_number) || result.m_number < 0)
        {
            *error = "wait-seconds needs a number of seconds";
            return false;
        }
        break;
    case kExpect:
    case kExpectNot:
        if (!selector(1, words.size()))
            return false;
        break;
    case kExpectText:
        if (words.size() < 3 || !quoted(words.back(), &result.m_text) ||
            !selector(1, words.size() - 1))
        {
            if (error->empty())
                *error = "expect-text needs a selector and a quoted text";
            return false;
        }
        break;
    case kExpectAlert:
        if (words.size() != 3 || !quoted(words[1], &result.m_text) ||
            !quoted(words[2], &result.m_second))
        {
            if (error->empty())
                *error = "expect-alert needs a quoted title and a quoted message";
            return false;
        }
        break;
    case kDumpUI:
        if (words.size() > 2)
        {
            *error = "dump-ui takes at most a file";
            return false;
        }
        result.m_text = words.size() == 2 ? words[1] : std::string();
        break;
    case kOpenURL:
        if (words.size() < 2 || words.size() > 3)
        {
            *error = "open-url needs a URL and maybe the source application";
            return false;
        }
        result.m_text = words[1];
        result.m_second = words.size() == 3 ? words[2] : std::string();
        break;
    case kLocalNotification:
        if (words.size() != 3 || (words[2] != "active" && words[2] != "inactive"))
        {
            *error = "local-notification needs a URL and active or inactive";
            return false;
        }
        result.m_text = words[1];
        result.m_second = words[2];
        break;
    case kRotate:
        if (words.size() != 2 ||
            UIInterfaceOrientationNamed(words[1]) == UIInterfaceOrientationUnknown)
        {
            *error =
                "rotate needs portrait, portrait-upside-down, landscape-left or landscape-right";
            return false;
        }
        result.m_text = words[1];
        break;
    case kPayResult:
        if (words.size() < 3 || !PaymentPluginSettings::isPlugin(words[1]))
        {
            *error = "pay-result needs alipay, unionpay or ipaynow and an outcome (or off)";
            return false;
        }
        result.m_text = words[1];
        result.m_second = joined(words, 2, words.size());
        break;
    }
    *command = result;
    return true;
}

UIScriptCommand::Result UIScriptCommand::fail(const std::string& why) const
{
    Result result;
    result.status = Result::kFailed;
    result.message = m_line + ": " + why;
    return result;
}

UIScriptCommand::Result UIScriptCommand::tapView(UIView* view, const std::string& what) const
{
    if (!view)
    {
        return fail("nothing showing matches " + what);
    }
    CGRect frame = view->frameInWindow();
    CGPoint centre =
        CGPointMake(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2);
    if (m_force)
    {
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
    for (UIView* between = view; passesThrough && between != hit; between = between->superview())
    {
        passesThrough = !between->isUserInteractionEnabled();
    }
    if (!hit || (hit != view && !hit->isDescendantOfView(view) && !passesThrough))
    {
        return fail("the touch would go to " + UITreeDump::describeView(hit));
    }
    const int id = nextTouchId();
    UIApplication* app = UIApplication::sharedApplication();
    app->sendTouch(UITouchPhaseBegan, id, centre);
    app->sendTouch(UITouchPhaseEnded, id, centre);
    return Result();
}

UIScriptCommand::Result UIScriptCommand::tap() const
{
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
    return !UIKeyboardService::shared()->isVisible();
}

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

UIScriptCommand::Result UIScriptCommand::run(unsigned long framesWaited) const
{
    UIApplication* app = UIApplication::sharedApplication();
    UIKeyboardService* keyboard = UIKeyboardService::shared();
    switch (m_verb)
    {
    case kTap:
        return tap();
    case kType:
        for (unsigned int c : base::UTF8::toCodePoints(m_text))
        {
            std::string one;
            base::UTF8::append(c, &one);
            keyboard->insertText(one);
        }
        return Result();
    case kPaste:
        keyboard->paste(m_text);
        return Result();
    case kSelectAll:
        keyboard->selectAll();
        return Result();
    case kPad:
    {
        UIView* pad = keyboard->isVisible() && keyboard->kind() == "custom"
                          ? keyboard->keyboardView()
                          : nullptr;
        if (!pad)
        {
            return fail("no input view shows");
        }
        std::shared_ptr<UIView> key = pad->viewWithTag((int)m_number);
        return tapView(key.get(), "the key of tag " + std::to_string((int)m_number));
    }
    case kScroll:
    {
        UIView* view = m_selector.find();
        if (!view)
        {
            return fail("nothing showing matches " + m_selector.text());
        }
        if (UIScrollView* scroller = dynamic_cast<UIScrollView*>(view))
        {
            scroller->scrollBy(m_number);
            return Result();
        }
        return fail(UITreeDump::describeView(view) + " does not scroll");
    }
    case kAlertTap:
    {
        UIAlertView* alert = UIAlertView::topAlert();
        if (!alert)
        {
            return fail("no alert shows");
        }
        int index = m_number >= 0 ? (int)m_number : alert->indexOfButtonTitled(m_text);
        if (index < 0 || index >= alert->numberOfButtons())
        {
            return fail("the alert " + UIEventLog::quoted(alert->title()) + " has no such button");
        }
        UIView* button = nullptr;
        for (const std::shared_ptr<UIView>& subview : alert->subviews())
        {
            if (dynamic_cast<UIButton*>(subview.get()) && subview->tag() == index)
            {
                button = subview.get();
            }
        }
        return tapView(button, "button " + std::to_string(index));
    }
    case kWaitFor:
        return waitFor(framesWaited);
    case kWaitSeconds:
    {
        const double now = base::Clock::now();
        if (m_waitStart < 0)
        {
            m_waitStart = now;
        }
        if (now - m_waitStart + 1e-9 >= m_number)
        {
            m_waitStart = -1;
            return Result();
        }
        Result waiting;
        waiting.status = Result::kWaiting;
        return waiting;
    }
    case kExpect:
        return m_selector.find() ? Result() : fail("nothing showing matches " + m_selector.text());
    case kExpectNot:
        if (UIView* view = m_selector.find())
        {
            return fail("it shows: " + UITreeDump::describeView(view));
        }
        return Result();
    case kExpectText:
    {
        UIView* view = m_selector.find();
        if (!view)
        {
            return fail("nothing showing matches " + m_selector.text());
        }
        if (view->displayText() != m_text)
        {
            return fail("the text is " + UIEventLog::quoted(view->displayText()));
        }
        return Result();
    }
    case kExpectAlert:
    {
        UIAlertView* alert = UIAlertView::topAlert();
        if (!alert)
        {
            return fail("no alert shows");
        }
        if (alert->title() != m_text || alert->message().value_or("") != m_second)
        {
            return fail("the alert shows " + UIEventLog::quoted(alert->title()) + " " +
                        UIEventLog::quoted(alert->message().value_or("")));
        }
        return Result();
    }
    case kDumpUI:
    {
        std::string dump = UITreeDump::dumpAll();
        if (m_text.empty())
        {
            std::istringstream lines(dump);
            std::string line;
            while (std::getline(lines, line))
            {
                UIEventLog::write("dump " + line);
            }
            return Result();
        }
        std::ofstream out(m_text, std::ios::binary | std::ios::trunc);
        out << dump;
        return out ? Result() : fail("cannot write " + m_text);
    }
    case kActivate:
        app->becomeActive();
        return Result();
    case kResign:
        app->resignActive();
        return Result();
    case kBackground:
        app->enterBackground();
        return Result();
    case kForeground:
        app->enterForeground();
        return Result();
    case kMemoryWarning:
        app->receiveMemoryWarning();
        return Result();
    case kOpenURL:
        app->openURLFromOutside(m_text, m_second);
        return Result();
    case kLocalNotification:
    {
        UILocalNotification notification;
        notification.alertBody = m_text;
        notification.userInfo["vxsdk_usercenter_url"] = m_text;
        notification.identifier =
            LocalNotificationCenter::shared()->presentLocalNotificationNow(notification);
        if (m_second == "inactive")
        {
            // the player opened the notification: the application is not active while it hears it
            app->resignActive();
            app->receiveLocalNotification(notification);
            app->becomeActive();
        }
        else
        {
            app->receiveLocalNotification(notification);
        }
        return Result();
    }
    case kRotate:
        app->deviceRotated(UIInterfaceOrientationNamed(m_text));
        return Result();
    case kPayResult:
        PaymentPluginSettings::setScriptedOutcome(m_text,
                                                  m_second == "off" ? std::string() : m_second);
        UIEventLog::write("plugin " + m_text + " outcome " +
                          (m_second == "off" ? "chosen by the player" : m_second));
        return Result();
    }
    return Result();
}

} // namespace host
