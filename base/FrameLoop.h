#ifndef BASE_FRAMELOOP_H
#define BASE_FRAMELOOP_H

#include <functional>
#include <string>
#include <vector>

namespace base {

// The program's one loop. Each frame runs its stages in ascending order: input first,
// then the host run loop, then the engine's main loop, then the host's views over the
// engine's frame and the one swap. Stages are added by whoever owns that work, so the layers
// below the program need not know each other. run() drives frames until told to stop; whoever
// finds the loop running (the engine started from inside a frame) adds its stage and returns.
class FrameLoop
{
public:
    enum Order {
        kInput = 100,
        kHostRunLoop = 200,
        kEngine = 300,
        kPresent = 350,
        kAfterFrame = 400
    };
    using Stage = std::function<void()>;

    static FrameLoop* sharedFrameLoop();

    // Returns an id for removeStage. Stages of equal order run in the order they were added.
    int addStage(int order, const std::string& name, Stage stage);
    void removeStage(int id);
    void removeAllStages();

    // Runs one frame. A stage removed while the frame runs does not run again; one added runs
    // in the same frame when its order comes after the stage that added it (the engine started
    // from the host's run loop draws in that frame), else from the next frame on.
    void runFrame();
    // Runs one frame without the stages of one order, for tests that move through long waits
    // without drawing (kPresent: the views' picture and the swap): the input, the queues and
    // the timers are served as in every frame, the pictures nobody looks at are not made.
    void runFrameWithout(int skippedOrder);
    unsigned long frameCount() const { return m_frames; }
    bool hasStage(int id) const;

    // Runs frames until keepGoing() answers false after a frame or frameLimit frames (0: no
    // limit) have run; returns the frames run. With advanceClock each frame first moves the
    // (driven) clock by interval(), so the same input gives the same frames; otherwise frames
    // are paced to real time at interval() apart.
    unsigned long run(unsigned long frameLimit, const std::function<double()>& interval,
                      bool advanceClock, const std::function<bool()>& keepGoing);
    // Whether run() is driving frames now.
    bool isRunning() const { return m_running; }

private:
    // the frame's stages, but those for which skip() answers true
    void runStages(const std::function<bool(int order)>& skip);

    struct Entry
    {
        int id;
        int order;
        std::string name;
        Stage stage;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 1;
    unsigned long m_frames = 0;
    bool m_running = false;
};

} // namespace base

#endif
