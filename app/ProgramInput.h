#ifndef APP_PROGRAMINPUT_H
#define APP_PROGRAMINPUT_H

#include <memory>
#include <string>
#include <vector>

namespace host {
class UIScriptCommand;
}

// Scripted input for headless runs (gameclient --input FILE). One event a line:
//
//   <frame> down <id> <x> <y>     finger <id> goes down at (x, y)
//   <frame> move <id> <x> <y>     it moves to (x, y)
//   <frame> up <id> <x> <y>       it lifts at (x, y)
//   <frame> cancel <id> <x> <y>   the system cancels it at (x, y)
//   <frame> text <text>           types <text>: the rest of the line after one space, UTF-8;
//                                 \n, \t, \s (space) and \\ stand for themselves
//   <frame> backspace             deletes backward
//   <frame> return                the keyboard's return key (types "\n", as the device does)
//   <frame> back                  the device's back key
//   <frame> menu                  the device's menu key
//   <frame> <UI command>          a line for the UI kit: tap, type, paste, select-all, pad, scroll,
//                                 alert-tap, wait-for, wait-seconds, expect, expect-not,
//                                 expect-text, expect-alert, dump-ui and the application's events
//                                 (host::UIScriptCommand lists them)
//
// <frame> counts the frames of the run from 1 and never goes down from one absolute frame to the
// next; "+N" is N frames after the line before it was carried out (a wait-for may hold the
// script). The events of a frame are delivered in file order at the frame's input stage. <id>
// is a whole number naming the finger; a finger must be down before it moves, lifts or is
// cancelled, and may not go down twice. <x> and <y> are frame pixels, origin at the top left.
// Words are separated by spaces and tabs; lines of nothing else and lines starting with '#' are
// ignored (other white space is part of a word, and so makes a bad one).
//
// With the UI kit running, touches go through its hit testing (the engine gets those that land
// on the GL view) and text and keys go to the first responder; without it, touches go through
// the engine's view as the window's mouse does and text and keys to the IME and keypad
// dispatchers. A UI command that fails (an expect that does not hold, a tap another view would
// take, a wait that runs out) stops the script and ends the run.
class ProgramInput
{
public:
    enum Kind {
        kDown,
        kMove,
        kUp,
        kCancel,
        kText,
        kBackspace,
        kReturn,
        kBack,
        kMenu,
        kUICommand
    };

    struct Event
    {
        unsigned long frame;
        bool relative;
        Kind kind;
        int id;
        float x, y;
        std::string text;
        int line;
        std::shared_ptr<host::UIScriptCommand> command;
    };

    // Reads a script; false with "FILE:LINE: reason" for the first bad line (nothing is kept).
    bool loadFile(const std::string& path, std::string* error);
    bool parse(const std::string& script, const std::string& sourceName, std::string* error);

    const std::vector<Event>& events() const { return m_events; }

    // Adds the stage that delivers each frame's events (base::FrameLoop's input stage).
    void install();
    void uninstall();

    // Delivers the events of one frame (what the stage does each frame).
    void deliver(unsigned long frame);

    // A UI command that failed: "FILE:LINE: reason" (empty while none has).
    const std::string& failure() const { return m_failure; }
    // Whether every line was carried out.
    bool isFinished() const { return m_next >= m_events.size(); }
    // A wait of the script that still held when the run ended: "FILE:LINE: ..." (else empty).
    std::string unfinishedWait() const;

private:
    // A script being read into events.
    struct Reader;
    // One row of the table of the script's own verbs.
    struct VerbRule;
    static const VerbRule kVerbRules[];
    static const VerbRule* ruleNamed(const std::string& verb);

    static void deliverEvent(const Event& event);
    static void deliverToHost(const Event& event);
    void fail(const Event& event, const std::string& reason);

    std::vector<Event> m_events;
    std::string m_sourceName;
    size_t m_next = 0;
    unsigned long m_frame = 0;
    unsigned long m_lastDelivered = 0;
    unsigned long m_waitingSince = 0;
    std::string m_failure;
    int m_stageId = 0;
};

#endif
