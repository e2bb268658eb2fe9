#ifndef BASE_GL_WINDOWEVENT_H
#define BASE_GL_WINDOWEVENT_H

#include <string>

namespace base {

// What a window reports, in a form neither the engine nor the host has to learn SDL for.
// Positions are window pixels, origin at the top left. The mouse's left button is one finger
// (id kMouseTouchId); touch-screen fingers have ids from 1.
struct WindowEvent
{
    enum Type {
        kTouchBegan,
        kTouchMoved,
        kTouchEnded,
        kTouchCancelled,
        kText,        // committed text (UTF-8), from the keyboard or the desktop input method
        kTextEditing, // the input method's uncommitted composition (may be empty)
        kKey,         // a key with a meaning of its own (see Key)
        kFocusGained,
        kFocusLost,
        kMinimized,
        kRestored,
        kQuit, // the window was closed
    };
    enum Key {
        kKeyNone,
        kKeyBackspace,
        kKeyReturn,
        kKeyEscape,
        kKeyMenu,
        kKeyPaste,
        kKeySelectAll
    };

    static const int kMouseTouchId = 0;

    Type type = kQuit;
    int touchId = 0;
    float x = 0;
    float y = 0;
    std::string text;
    Key key = kKeyNone;
};

} // namespace base

#endif
