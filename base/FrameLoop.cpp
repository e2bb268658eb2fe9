#include "base/FrameLoop.h"

#include <algorithm>

namespace base {

FrameLoop* FrameLoop::sharedFrameLoop()
{
    static FrameLoop s_loop;
    return &s_loop;
}

int FrameLoop::addStage(int order, const std::string& name, Stage stage)
{
    Entry entry{m_nextId++, order, name, std::move(stage)};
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
    std::vector<Entry> stages = m_entries;
    for (Entry& entry : stages) {
        entry.stage();
    }
    ++m_frames;
}

} // namespace base
