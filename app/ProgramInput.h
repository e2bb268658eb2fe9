#ifndef APP_PROGRAMINPUT_H
#define APP_PROGRAMINPUT_H

#include <string>
#include <vector>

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
//
// <frame> counts the frames of the run from 1 and never goes down from one event to the next;
// the events of a frame are delivered in file order at the frame's input stage, before the
// engine runs. <id> is a whole number naming the finger; a finger must be down before it moves,
// lifts or is cancelled, and may not go down twice. <x> and <y> are window points (frame
// pixels), origin at the top left. Blank lines and lines starting with '#' are ignored.
// Touches go through the view as the window's mouse does; text and keys go to the IME
// dispatcher and the keypad dispatcher.
class ProgramInput
{
public:
    enum Kind { kDown, kMove, kUp, kCancel, kText, kBackspace, kReturn, kBack, kMenu };

    struct Event
    {
        unsigned long frame;
        Kind kind;
        int id;
        float x, y;
        std::string text;
        int line;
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

private:
    static void deliverEvent(const Event& event);

    std::vector<Event> m_events;
    size_t m_next = 0;
    unsigned long m_frame = 0;
    int m_stageId = 0;
};

#endif
