/*
 * Starts requests from a waiting line up to a limit and gathers their ends and progress on the
 * main queue. addOperation fills the line, go opens a run, and startWaiting moves requests into
 * the running list; requestEnded then takes them out, calls the handlers, refills the free places
 * and closes the run when both lists are empty. The generation number ties callbacks to the run
 * that started them: reset raises it, and late arrivals with an older number are dropped.
 */
#include "host/net/HTTPRequestQueue.h"

#include "host/foundation/MainQueue.h"

#include <algorithm>

namespace host {

// shared_from_this, used when requests are added and started, needs an owning shared_ptr; the
// private constructor makes this the way to get one, and also rules out make_shared.
std::shared_ptr<HTTPRequestQueue> HTTPRequestQueue::create()
{
    return std::shared_ptr<HTTPRequestQueue>(new HTTPRequestQueue());
}

void HTTPRequestQueue::addOperation(std::shared_ptr<HTTPRequest> request)
{
    if (!request)
    {
        return;
    }
    request->m_queue = shared_from_this();
    m_waiting.push_back(request);
    m_round.push_back(request);
    if (m_started)
    {
        startWaiting();
    }
}

void HTTPRequestQueue::go()
{
    // With nothing to run no run begins, so the queue-finished handler is not called either.
    if (m_waiting.empty() && m_running.empty())
    {
        return;
    }
    if (!m_started)
    {
        m_lastProgress = 0;
    }
    m_started = true;
    startWaiting();
}

void HTTPRequestQueue::startWaiting()
{
    std::weak_ptr<HTTPRequestQueue> weak = shared_from_this();
    while (!m_waiting.empty() && static_cast<int>(m_running.size()) < m_maxConcurrent)
    {
        std::shared_ptr<HTTPRequest> request = m_waiting.front();
        m_waiting.pop_front();
        m_running.push_back(request);
        unsigned generation = m_generation;
        // A request already started elsewhere keeps its own state; it fails when it ends.
        if (!request->hasStarted())
        {
            request->m_progressListener = makeProgressListener(generation);
        }
        request->runOnGlobalQueue([weak, generation](HTTPRequest& ended) {
            std::shared_ptr<HTTPRequestQueue> queue = weak.lock();
            if (queue)
            {
                queue->requestEnded(ended.shared_from_this(), generation);
            }
        });
    }
}

std::function<void()> HTTPRequestQueue::makeProgressListener(unsigned generation)
{
    std::weak_ptr<HTTPRequestQueue> weak = shared_from_this();
    std::shared_ptr<std::atomic<bool>> queued = m_progressQueued;
    // Called on the transfer's thread, and never replaced while the transfer runs: at most one
    // progress report waits on the main queue, and a report of an earlier run is dropped.
    return [weak, queued, generation]() {
        if (queued->exchange(true))
        {
            return;
        }
        MainQueue::shared()->async([weak, queued, generation]() {
            // Cleared before the progress is read, so bytes arriving during the report can queue
            // another one instead of being missed.
            queued->store(false);
            std::shared_ptr<HTTPRequestQueue> queue = weak.lock();
            if (queue && queue->m_generation == generation)
            {
                queue->reportProgress(false);
            }
        });
    };
}

void HTTPRequestQueue::requestEnded(const std::shared_ptr<HTTPRequest>& request,
                                    unsigned generation)
{
    if (generation != m_generation)
    {
        return;
    }
    auto found = std::find(m_running.begin(), m_running.end(), request);
    if (found == m_running.end())
    {
        return;
    }
    // Removed before the handlers run, so a request added by a handler can take the free place at
    // once.
    m_running.erase(found);
    std::shared_ptr<HTTPRequestQueue> keep = shared_from_this();
    bool failed = static_cast<bool>(request->error());
    if (failed)
    {
        if (m_didFail)
        {
            m_didFail(*request);
        }
    }
    else if (m_didFinish)
    {
        m_didFinish(*request);
    }
    if (generation != m_generation)
    {
        return; // a handler reset the queue
    }
    request->callBlocks();
    if (generation != m_generation)
    {
        return;
    }
    if (failed && m_cancelAllOnFailure)
    {
        cancelAllOperations();
    }
    reportProgress(false);
    startWaiting();
    // A progress handler may have reset the queue just above; m_started is then false and the end
    // is not announced.
    if (m_running.empty() && m_waiting.empty() && m_started)
    {
        reportProgress(true);
        // State is cleared before the handler, which may add requests and call go for a new run.
        m_started = false;
        m_round.clear();
        if (m_queueDidFinish)
        {
            m_queueDidFinish(*this);
        }
    }
}

void HTTPRequestQueue::cancelAllOperations()
{
    m_waiting.clear();
    for (const std::shared_ptr<HTTPRequest>& request : m_running)
    {
        request->cancel();
    }
}

void HTTPRequestQueue::reset()
{
    // Raised first, so the ends of the requests cancelled next no longer match. The concurrency
    // limit survives a reset.
    ++m_generation;
    cancelAllOperations();
    m_running.clear();
    m_round.clear();
    m_started = false;
    m_lastProgress = 0;
    m_didFinish = nullptr;
    m_didFail = nullptr;
    m_queueDidFinish = nullptr;
    m_progress = nullptr;
    m_cancelAllOnFailure = true;
    m_accurateProgress = false;
}

float HTTPRequestQueue::currentProgress() const
{
    if (m_round.empty())
    {
        return 0;
    }
    bool sizesKnown = m_accurateProgress;
    long long received = 0;
    long long total = 0;
    double fractions = 0;
    for (const std::shared_ptr<HTTPRequest>& request : m_round)
    {
        long long got = request->totalBytesRead();
        long long expected = request->isFinished() ? got : request->contentLength();
        if (expected < 0)
        {
            sizesKnown = false;
        }
        received += got;
        total += expected > 0 ? expected : 0;
        if (request->isFinished())
        {
            fractions += 1;
        }
        else if (expected > 0)
        {
            fractions += std::min(1.0, static_cast<double>(got) / static_cast<double>(expected));
        }
    }
    // Example: one download finished with 100 bytes, another at 50 of 300. By size that is 150 /
    // 400 = 0.375; counted equally it is (1 + 0.167) / 2 = 0.58. A single unknown size forces the
    // equal count.
    if (sizesKnown && total > 0)
    {
        return static_cast<float>(
            std::min(1.0, static_cast<double>(received) / static_cast<double>(total)));
    }
    return static_cast<float>(fractions / static_cast<double>(m_round.size()));
}

void HTTPRequestQueue::reportProgress(bool final)
{
    float value = final ? 1.0f : currentProgress();
    // Sizes learnt late could make the fraction fall back; the bar only moves forward.
    if (value < m_lastProgress)
    {
        value = m_lastProgress;
    }
    // After 0.6, a computed 0.4 is raised to 0.6 and not reported again; the final 1 is passed on
    // even when it repeats.
    if (value == m_lastProgress && !final)
    {
        return;
    }
    m_lastProgress = value;
    if (m_progress)
    {
        m_progress(value);
    }
}

} // namespace host
