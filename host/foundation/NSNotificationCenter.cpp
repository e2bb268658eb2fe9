/*
 * Keeps the registrations and one optional watcher behind a single mutex, and delivers each
 * notification from copies taken under it. Handlers run with the mutex released, so they may call
 * back into the center. Each registration carries a shared flag that removal clears, which is how
 * a delivery already under way learns that one of its copies is no longer wanted.
 */
#include "host/foundation/NSNotificationCenter.h"

#include <algorithm>

namespace host {

NSNotificationCenter* NSNotificationCenter::defaultCenter()
{
    static NSNotificationCenter s_center;
    return &s_center;
}

void NSNotificationCenter::addObserver(const void* observer, const std::string& name,
                                       Handler handler)
{
    // Calling an empty std::function throws, and delivery calls the handlers unchecked, so none
    // may enter the list.
    if (!handler)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Earlier registrations are not looked up: the same observer added twice for one name is
    // called twice per post, and one removal drops both.
    m_entries.push_back(Entry{observer, name, std::move(handler), std::make_shared<bool>(true)});
}

void NSNotificationCenter::removeObserver(const void* observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The flag is cleared through the shared pointer, so the copies held by a running
    // postNotification see it even after the entry is erased.
    auto gone = std::remove_if(m_entries.begin(), m_entries.end(), [observer](const Entry& entry) {
        if (entry.observer != observer)
        {
            return false;
        }
        *entry.alive = false;
        return true;
    });
    m_entries.erase(gone, m_entries.end());
}

void NSNotificationCenter::removeObserver(const void* observer, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto gone = std::remove_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        if (entry.observer != observer || entry.name != name)
        {
            return false;
        }
        *entry.alive = false;
        return true;
    });
    m_entries.erase(gone, m_entries.end());
}

void NSNotificationCenter::postNotification(const NSNotification& notification)
{
    // Deliver from a copy taken now, so that handlers may add and remove observers freely;
    // the shared flag tells whether an entry was removed in the meantime.
    std::vector<Entry> receivers;
    Handler watcher;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        watcher = m_watcher;
        for (const Entry& entry : m_entries)
        {
            if (entry.name == notification.name)
            {
                receivers.push_back(entry);
            }
        }
    }
    if (watcher)
    {
        watcher(notification);
    }
    for (const Entry& entry : receivers)
    {
        // Read anew before each call: if the first receiver's handler removes the second, the
        // second is skipped. The lock must end before the handler runs, since a std::mutex cannot
        // be locked twice by one thread.
        bool alive = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            alive = *entry.alive;
        }
        if (alive)
        {
            entry.handler(notification);
        }
    }
}

void NSNotificationCenter::postNotificationName(const std::string& name, std::any object,
                                                Json::Value userInfo)
{
    NSNotification notification;
    notification.name = name;
    notification.object = std::move(object);
    notification.userInfo = std::move(userInfo);
    postNotification(notification);
}

void NSNotificationCenter::setPostWatcher(Handler watcher)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_watcher = std::move(watcher);
}

std::size_t NSNotificationCenter::observerCount(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(),
                      [&](const Entry& entry) { return entry.name == name; }));
}

} // namespace host
