/*
 * Reads a script of timed touches, keys, texts and UI commands, and plays it back into the running
 * application frame by frame. Parsing turns the whole text into a list of events and replaces the
 * old list once every line has been accepted. After install, a stage of the frame loop counts
 * frames and delivers the events that are due, in script order, to the host's UI when its stages
 * are installed and to the engine otherwise. A UI command may hold the script for several frames.
 * The first failure stops delivery and asks the application to quit.
 */
#include "app/ProgramInput.h"
#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include "base/FrameLoop.h"
#include "base/gl/WindowEvent.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIApplicationMain.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/automation/UIScriptCommand.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCIMEDispatcher.h"
#include "CCKeypadDispatcher.h"

USING_NS_CC;

namespace {

// What separates the words of a line and what a blank line holds, as the UI kit's lines split
// too. Other white space (a vertical tab, a form feed, a carriage return left inside the line)
// is part of a word, and so is reported as a bad one.
const char* const kBlank = " \t";

// strtol and strtod skip leading white space and stop at a NUL: a number is the whole word.
bool startsANumber(const std::string& word)
{
    return !word.empty() && !std::isspace((unsigned char)word[0]);
}

bool endsTheWord(const std::string& word, const char* end)
{
    // A NUL inside the word is caught too: for the four characters 1, 2, NUL, 3 strtol stops after
    // the 2, short of the word's end.
    return end == word.c_str() + word.size();
}

bool parseWhole(const std::string& word, long min, long max, long* value)
{
    if (!startsANumber(word))
    {
        return false;
    }
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would refuse a good number.
    errno = 0;
    long parsed = std::strtol(word.c_str(), &end, 10);
    if (errno != 0 || !endsTheWord(word, end) || parsed < min || parsed > max)
    {
        return false;
    }
    *value = parsed;
    return true;
}

bool parseNumber(const std::string& word, float* value)
{
    if (!startsANumber(word))
    {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    double parsed = std::strtod(word.c_str(), &end);
    // strtod also reads "nan" and "inf", which isfinite refuses; the bound keeps the later cast to
    // float in range.
    if (errno != 0 || !endsTheWord(word, end) || !std::isfinite(parsed) || std::fabs(parsed) > 1e6)
    {
        return false;
    }
    *value = (float)parsed;
    return true;
}

std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    size_t start = line.find_first_not_of(kBlank);
    while (start != std::string::npos)
    {
        size_t end = line.find_first_of(kBlank, start);
        words.push_back(
            line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? end : line.find_first_not_of(kBlank, end);
    }
    return words;
}

// A word of the script in a message: quoted, with what would not show written as an escape.
std::string shown(const std::string& word)
{
    std::string text = "\"";
    // Unsigned, so the bytes of UTF-8 text stay above 0x7f and are copied as they are; as negative
    // chars they would pass the test for control characters.
    for (unsigned char c : word)
    {
        switch (c)
        {
        case '\v':
            text += "\\v";
            break;
        case '\f':
            text += "\\f";
            break;
        case '\r':
            text += "\\r";
            break;
        default:
            if (c < 0x20 || c == 0x7f)
            {
                char escape[8];
                std::snprintf(escape, sizeof(escape), "\\x%02x", c);
                text += escape;
            }
            else
            {
                text += (char)c;
            }
        }
    }
    return text + "\"";
}

} // namespace

bool ProgramInput::loadFile(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        *error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path, error);
}

// A script being read, line by line, into its events.
struct ProgramInput::Reader
{
    const std::string& sourceName;
    std::string* error;
    std::vector<Event> events;
    // Fingers down at this point of the script, so a wrong order of touches is found while
    // reading, before the first frame.
    std::set<int> fingersDown;
    unsigned long lastFrame = 0;
    int lineNumber = 0;
    std::string line;
    std::vector<std::string> words;

    bool refuse(const std::string& reason)
    {
        *error = sourceName + ":" + std::to_string(lineNumber) + ": " + reason;
        return false;
    }

    bool readLine();
    bool readFrame(Event* event);
    bool touch(Event* event, const VerbRule& rule);
    bool text(Event* event, const VerbRule& rule);
    bool key(Event* event, const VerbRule& rule);
    bool uiCommand(Event* event);
};

// One row of the table of the script's own verbs (the UI kit's verbs have a table of their own,
// host::UIScriptCommand's, which a line falls back to): its name, what it takes, the event it
// makes and how its line is read.
struct ProgramInput::VerbRule
{
    const char* name;
    const char* arguments;
    Kind kind;
    bool (Reader::*read)(Event* event, const VerbRule& rule);
};

const ProgramInput::VerbRule ProgramInput::kVerbRules[] = {
    {"down", "<id> <x> <y>", kDown, &Reader::touch},
    {"move", "<id> <x> <y>", kMove, &Reader::touch},
    {"up", "<id> <x> <y>", kUp, &Reader::touch},
    {"cancel", "<id> <x> <y>", kCancel, &Reader::touch},
    {"text", "<text>", kText, &Reader::text},
    {"backspace", "", kBackspace, &Reader::key},
    {"return", "", kReturn, &Reader::key},
    {"back", "", kBack, &Reader::key},
    {"menu", "", kMenu, &Reader::key},
};

// Reads the first word: "12" is frame 12 of the run, "+3" three frames after the previous event's
// delivery, and "+0" the same frame as that event. Absolute frames start at 1 because that is the
// first number deliver receives. A lone "+" leaves an empty word and is refused.
bool ProgramInput::Reader::readFrame(Event* event)
{
    long frame = 0;
    event->relative = words[0][0] == '+';
    if (event->relative ? !parseWhole(words[0].substr(1), 0, 0x7fffffffL, &frame)
                        : !parseWhole(words[0], 1, 0x7fffffffL, &frame))
    {
        return refuse(shown(words[0]) + " is not a frame number (1 or more, or +N)");
    }
    if (!event->relative && (unsigned long)frame < lastFrame)
    {
        return refuse("frame " + words[0] + " comes after frame " + std::to_string(lastFrame));
    }
    event->frame = (unsigned long)frame;
    // The readers that follow use words[1] unchecked and rely on this test.
    return words.size() >= 2 || refuse("an event is missing after the frame number");
}

bool ProgramInput::Reader::touch(Event* event, const VerbRule& rule)
{
    long id = 0;
    if (words.size() != 5)
    {
        return refuse(words[1] + " needs " + rule.arguments);
    }
    if (!parseWhole(words[2], -1000000, 1000000, &id))
    {
        return refuse(shown(words[2]) + " is not a finger id");
    }
    if (!parseNumber(words[3], &event->x) || !parseNumber(words[4], &event->y))
    {
        return refuse(shown(words[3] + " " + words[4]) + " is not a point");
    }
    event->id = (int)id;
    // A finger goes down once and must be down to move, lift or cancel; after up or cancel its id
    // can go down again.
    const bool down = fingersDown.count(event->id) > 0;
    if (event->kind == kDown && down)
    {
        return refuse("finger " + words[2] + " is already down");
    }
    if (event->kind != kDown && !down)
    {
        return refuse("finger " + words[2] + " is not down");
    }
    if (event->kind == kDown)
    {
        fingersDown.insert(event->id);
    }
    else if (event->kind == kUp || event->kind == kCancel)
    {
        fingersDown.erase(event->id);
    }
    return true;
}

bool ProgramInput::Reader::text(Event* event, const VerbRule& rule)
{
    // the text is everything after the verb and one space, kept as typed
    size_t verbAt = line.find(rule.name, line.find(words[0]) + words[0].size());
    // For "12 text  hi" with two spaces, this is "  hi": the first space is dropped below and the
    // second is typed. A tab after the verb is refused.
    std::string raw = line.substr(verbAt + std::strlen(rule.name));
    if (raw.empty() || raw[0] != ' ' || raw.size() < 2)
    {
        return refuse("text needs something to type");
    }
    std::string bad;
    return host::UIScriptCommand::unescape(raw.substr(1), &event->text, &bad) || refuse(bad);
}

bool ProgramInput::Reader::key(Event*, const VerbRule&)
{
    return words.size() == 2 || refuse(words[1] + " takes nothing after it");
}

bool ProgramInput::Reader::uiCommand(Event* event)
{
    if (!host::UIScriptCommand::isCommand(words[1]))
    {
        return refuse("unknown event " + shown(words[1]));
    }
    // the rest of the line, from the command's name on
    std::string command = line.substr(line.find(words[1], line.find(words[0]) + words[0].size()));
    // Held by a shared pointer, so the copy of the event that goes into the list points to the
    // same command.
    auto parsed = std::make_shared<host::UIScriptCommand>();
    std::string reason;
    if (!host::UIScriptCommand::parse(command, parsed.get(), &reason))
    {
        return refuse(reason);
    }
    event->kind = kUICommand;
    event->command = parsed;
    return true;
}

bool ProgramInput::Reader::readLine()
{
    Event event = {0, false, kUICommand, 0, 0.0f, 0.0f, std::string(), lineNumber, nullptr};
    if (!readFrame(&event))
    {
        return false;
    }
    // The script's own verbs are looked up first, so a UI command of the same name would not be
    // reached.
    const VerbRule* rule = ruleNamed(words[1]);
    if (rule)
    {
        event.kind = rule->kind;
        if (!(this->*rule->read)(&event, *rule))
        {
            return false;
        }
    }
    else if (!uiCommand(&event))
    {
        return false;
    }
    // Relative lines leave lastFrame alone, since their frame depends on the run. "10", "+5", "12"
    // is therefore accepted: the second is due at 15, and the third, already overdue, follows it
    // in the same frame.
    if (!event.relative)
    {
        lastFrame = event.frame;
    }
    events.push_back(event);
    return true;
}

const ProgramInput::VerbRule* ProgramInput::ruleNamed(const std::string& verb)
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

bool ProgramInput::parse(const std::string& script, const std::string& sourceName,
                         std::string* error)
{
    // Everything is collected in the Reader, and a refused line returns before the members below
    // are touched, so an earlier script stays loaded.
    Reader reader = {sourceName, error};
    std::istringstream lines(script);
    while (std::getline(lines, reader.line))
    {
        ++reader.lineNumber;
        std::string& line = reader.line;
        // getline leaves the "\r" of a Windows line end. One is removed; another would count as
        // part of the line.
        if (!line.empty() && line[line.size() - 1] == '\r')
        {
            line.erase(line.size() - 1);
        }
        // A "#" starts a comment as the first character after the blanks; later in a line it
        // belongs to a word. Skipped lines were counted above, so messages match the file's
        // numbering.
        size_t start = line.find_first_not_of(kBlank);
        if (start == std::string::npos || line[start] == '#')
        {
            continue;
        }
        reader.words = wordsOf(line);
        if (!reader.readLine())
        {
            return false;
        }
    }
    m_events.swap(reader.events);
    m_sourceName = sourceName;
    // Playback starts over: the next frame delivered is frame 1. install does not reset these.
    m_next = 0;
    m_frame = 0;
    m_lastDelivered = 0;
    m_waitingSince = 0;
    m_failure.clear();
    return true;
}

void ProgramInput::install()
{
    // Removes an earlier stage first; two stages would count each frame twice.
    uninstall();
    m_stageId = base::FrameLoop::sharedFrameLoop()->addStage(
        base::FrameLoop::kInput, "scripted input", [this] { deliver(++m_frame); });
}

void ProgramInput::uninstall()
{
    // Zero stands for no stage, so a repeated call does nothing.
    if (m_stageId)
    {
        base::FrameLoop::sharedFrameLoop()->removeStage(m_stageId);
        m_stageId = 0;
    }
}

void ProgramInput::fail(const Event& event, const std::string& reason)
{
    m_failure = m_sourceName + ":" + std::to_string(event.line) + ": " + reason;
    host::UIApplication::sharedApplication()->requestQuit();
}

// Delivers the due events in order and stops at the first that is not due, still waits or failed.
// Later events hold back behind it even if their own frame has passed.
void ProgramInput::deliver(unsigned long frame)
{
    while (m_next < m_events.size() && m_failure.empty())
    {
        const Event& event = m_events[m_next];
        const unsigned long due = event.relative ? m_lastDelivered + event.frame : event.frame;
        if (frame < due)
        {
            return;
        }
        if (event.kind == kUICommand)
        {
            if (!host::UIFrameStages::isInstalled())
            {
                fail(event, "needs the UI kit, which this run does not have");
                return;
            }
            // Zero means nothing is waiting, which cannot clash with a frame number as these start
            // at 1. A command first tried at frame 40 is run with 0, and at frame 43 with 3.
            if (m_waitingSince == 0)
            {
                m_waitingSince = frame;
            }
            host::UIScriptCommand::Result result = event.command->run(frame - m_waitingSince);
            if (result.status == host::UIScriptCommand::Result::kWaiting)
            {
                return;
            }
            m_waitingSince = 0;
            if (result.status == host::UIScriptCommand::Result::kFailed)
            {
                fail(event, result.message);
                return;
            }
        }
        else if (host::UIFrameStages::isInstalled())
        {
            deliverToHost(event);
        }
        else
        {
            deliverEvent(event);
        }
        // The actual frame is kept, not the due one: if a wait due at 40 ends at 43, a following
        // "+2" comes at 45.
        m_lastDelivered = frame;
        ++m_next;
    }
}

std::string ProgramInput::unfinishedWait() const
{
    // A nonzero m_waitingSince means the event at m_next is a UI command, so its command pointer
    // is set.
    if (m_waitingSince == 0 || m_next >= m_events.size())
    {
        return std::string();
    }
    const Event& event = m_events[m_next];
    return m_sourceName + ":" + std::to_string(event.line) + ": " + event.command->line() +
           ": still waiting when the run ended";
}

// With the UI kit present, touches enter the application as window events, and text and keys go to
// the keyboard service. The touch is filled in whatever the kind and left unused by text and keys.
void ProgramInput::deliverToHost(const Event& event)
{
    host::UIApplication* app = host::UIApplication::sharedApplication();
    host::UIKeyboardService* keyboard = host::UIKeyboardService::shared();
    base::WindowEvent touch;
    touch.touchId = event.id;
    touch.x = event.x;
    touch.y = event.y;
    switch (event.kind)
    {
    case kDown:
        touch.type = base::WindowEvent::kTouchBegan;
        app->handleWindowEvent(touch);
        break;
    case kMove:
        touch.type = base::WindowEvent::kTouchMoved;
        app->handleWindowEvent(touch);
        break;
    case kUp:
        touch.type = base::WindowEvent::kTouchEnded;
        app->handleWindowEvent(touch);
        break;
    case kCancel:
        touch.type = base::WindowEvent::kTouchCancelled;
        app->handleWindowEvent(touch);
        break;
    case kText:
        keyboard->insertText(event.text);
        break;
    case kBackspace:
        keyboard->deleteBackward();
        break;
    case kReturn:
        keyboard->returnKey();
        break;
    case kBack:
        keyboard->sendKey(host::EAGLViewBridge::kKeyBack);
        break;
    case kMenu:
        keyboard->sendKey(host::EAGLViewBridge::kKeyMenu);
        break;
    default:
        break;
    }
}

// Without the UI kit the events go straight to the engine. Touches need a view and are dropped
// when none exists; text and keys go to the dispatchers whether or not there is a view.
void ProgramInput::deliverEvent(const Event& event)
{
    CCEGLView* view = CCEGLView::existingOpenGLView();
    int id = event.id;
    float x = event.x;
    float y = event.y;
    switch (event.kind)
    {
    case kDown:
        if (view)
            view->handleTouchesBegin(1, &id, &x, &y);
        break;
    case kMove:
        if (view)
            view->handleTouchesMove(1, &id, &x, &y);
        break;
    case kUp:
        if (view)
            view->handleTouchesEnd(1, &id, &x, &y);
        break;
    case kCancel:
        if (view)
            view->handleTouchesCancel(1, &id, &x, &y);
        break;
    case kText:
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(event.text.c_str(),
                                                                (int)event.text.size());
        break;
    case kBackspace:
        CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
        break;
    case kReturn:
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("\n", 1);
        break;
    case kBack:
        CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
        break;
    case kMenu:
        CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeMenuClicked);
        break;
    default:
        break;
    }
}
