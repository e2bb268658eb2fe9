#ifndef HOST_NET_HTTPREQUESTQUEUE_H
#define HOST_NET_HTTPREQUESTQUEUE_H

#include "host/net/HTTPRequest.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace host {

// Runs HTTPRequests a few at a time and reports on the main queue: each request's end
// (finished or failed), the queue running dry, and the progress of all its downloads
// together as a fraction from 0 to 1. Main thread only.
class HTTPRequestQueue : public std::enable_shared_from_this<HTTPRequestQueue>
{
public:
    using RequestHandler = std::function<void(HTTPRequest& request)>;
    using QueueHandler = std::function<void(HTTPRequestQueue& queue)>;
    using ProgressHandler = std::function<void(float fraction)>;

    static std::shared_ptr<HTTPRequestQueue> create();

    void setRequestDidFinish(RequestHandler handler) { m_didFinish = std::move(handler); }
    void setRequestDidFail(RequestHandler handler) { m_didFail = std::move(handler); }
    void setQueueDidFinish(QueueHandler handler) { m_queueDidFinish = std::move(handler); }
    void setDownloadProgress(ProgressHandler handler) { m_progress = std::move(handler); }
    // When on, the first failure cancels every other request of the queue.
    void setShouldCancelAllRequestsOnFailure(bool cancel) { m_cancelAllOnFailure = cancel; }
    // When on, progress weighs the downloads by their sizes (as far as the servers announce
    // them); otherwise each download counts the same.
    void setShowAccurateProgress(bool accurate) { m_accurateProgress = accurate; }
    void setMaxConcurrentOperationCount(int count) { m_maxConcurrent = count > 0 ? count : 1; }

    // A request that was already started elsewhere fails when its turn comes.
    void addOperation(std::shared_ptr<HTTPRequest> request);
    // Starts the queued requests; requests added later start as soon as there is room.
    void go();
    // Cancels everything silently and forgets the handlers and counters; the queue can be
    // configured and used again.
    void reset();
    void cancelAllOperations();

    // Requests added and not yet ended.
    int requestsCount() const { return static_cast<int>(m_waiting.size() + m_running.size()); }
    bool isRunning() const { return m_started; }
    float progress() const { return m_lastProgress; }

private:
    HTTPRequestQueue() = default;
    void startWaiting();
    std::function<void()> makeProgressListener(unsigned generation);
    void requestEnded(const std::shared_ptr<HTTPRequest>& request, unsigned generation);
    void noteProgress();
    void reportProgress(bool final);
    float currentProgress() const;

    RequestHandler m_didFinish;
    RequestHandler m_didFail;
    QueueHandler m_queueDidFinish;
    ProgressHandler m_progress;
    bool m_cancelAllOnFailure = true;
    bool m_accurateProgress = false;
    int m_maxConcurrent = 4;
    bool m_started = false;
    unsigned m_generation = 0;
    std::deque<std::shared_ptr<HTTPRequest>> m_waiting;
    std::vector<std::shared_ptr<HTTPRequest>> m_running;
    // Every request of the current run, for the progress over all of them.
    std::vector<std::shared_ptr<HTTPRequest>> m_round;
    float m_lastProgress = 0;
    std::shared_ptr<std::atomic<bool>> m_progressQueued =
        std::make_shared<std::atomic<bool>>(false);
};

} // namespace host

#endif
