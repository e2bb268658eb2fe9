#ifndef BASE_FRAMELOOP_H
#define BASE_FRAMELOOP_H

#include <functional>
#include <string>
#include <vector>

namespace base {

// The program's one loop. Each frame runs its stages in ascending order: input first,
// then the host run loop, then the engine's main loop. Stages are added by whoever owns
// that work, so the layers below the program need not know each other.
class FrameLoop {
public:
    enum Order { kInput = 100, kHostRunLoop = 200, kEngine = 300, kAfterFrame = 400 };
    using Stage = std::function<void()>;

    static FrameLoop* sharedFrameLoop();

    // Returns an id for removeStage. Stages of equal order run in the order they were added.
    int addStage(int order, const std::string& name, Stage stage);
    void removeStage(int id);
    void removeAllStages();

    // Runs one frame. A stage added or removed while running takes effect next frame.
    void runFrame();
    unsigned long frameCount() const { return m_frames; }

private:
    struct Entry { int id; int order; std::string name; Stage stage; };
    std::vector<Entry> m_entries;
    int m_nextId = 1;
    unsigned long m_frames = 0;
};

} // namespace base

#endif
