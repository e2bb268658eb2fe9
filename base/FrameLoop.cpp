/*
 * Runs named stages in ascending order, once per frame, and repeats frames in real or driven time.
 * addStage keeps the list sorted, and runStages relies on that when it searches for the next
 * stage. Only run deals with time; runFrame and runFrameWithout do a single frame without waiting.
 */
#include "base/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "base/Clock.h"

namespace base {

FrameLoop* FrameLoop::sharedFrameLoop()
{
    static FrameLoop s_loop;
    return &s_loop;
}

int FrameLoop::addStage(int order, const std::string& name, Stage stage)
{
    Entry entry{m_nextId++, order, name, std::move(stage)};
    // Finds the place behind stages of equal order: with 10, 20, 20, 30 a further 20 lands before
    // the 30, so equals run as they were added.
    auto at = std::upper_bound(m_entries.begin(), m_entries.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    m_entries.insert(at, std::move(entry));
    return m_nextId - 1;
}

void FrameLoop::removeStage(int id)
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [id](const Entry& e) { return e.id == id; }),
                    m_entries.end());
}

void FrameLoop::removeAllStages()
{
    m_entries.clear();
}

void FrameLoop::runFrame()
{
    runStages([](int) { return false; });
}

void FrameLoop::runFrameWithout(int skippedOrder)
{
    runStages([skippedOrder](int order) { return order == skippedOrder; });
}

void FrameLoop::runStages(const std::function<bool(int order)>& skip)
{
    // Stages may add and remove stages: each step takes the first stage not yet run whose
    // order is not below the one that ran last, from the list as it is now.
    std::vector<int> ran;
    // A stage added during the frame with a lower order than the running one waits for the next
    // frame; one of equal or higher order still runs in this one.
    int lastOrder = std::numeric_limits<int>::min();
    for (;;)
    {
        auto next = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
            return e.order >= lastOrder && !skip(e.order) &&
                   std::find(ran.begin(), ran.end(), e.id) == ran.end();
        });
        if (next == m_entries.end())
        {
            break;
        }
        lastOrder = next->order;
        ran.push_back(next->id);
        // the stage may remove itself while it runs
        Stage stage = next->stage;
        stage();
    }
    ++m_frames;
}

bool FrameLoop::hasStage(int id) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [id](const Entry& e) { return e.id == id; });
}

// A frameLimit of 0 means no limit. keepGoing is asked after a frame, so at least one runs.
unsigned long FrameLoop::run(unsigned long frameLimit, const std::function<double()>& interval,
                             bool advanceClock, const std::function<bool()>& keepGoing)
{
    const bool wasRunning = m_running;
    m_running = true;
    unsigned long frames = 0;
    double nextFrame = Clock::now();
    while (frameLimit == 0 || frames < frameLimit)
    {
        double step = interval();
        if (advanceClock)
        {
            Clock::advance(step);
        }
        else
        {
            double wait = nextFrame - Clock::now();
            if (wait > 0)
            {
                std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            }
            // For a frame due at 5.00 with a step of 0.02 the next is due at 5.02; if it is
            // already 5.10, that becomes the due time, so a delay causes no burst of frames.
            nextFrame = std::max(nextFrame + step, Clock::now());
        }
        runFrame();
        ++frames;
        if (!keepGoing())
        {
            break;
        }
    }
    // Restored rather than cleared, so a run nested in a stage leaves the outer one marked as
    // running.
    m_running = wasRunning;
    return frames;
}

} // namespace base
