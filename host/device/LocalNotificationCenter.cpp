/*
 * Records local notifications in two lists, scheduled and presented, without delivering any. One
 * mutex guards both lists and the counter from which they draw their identifiers. Nothing here
 * watches fireDate, so a scheduled entry stays until it is cancelled or the records are cleared.
 */
#include "host/device/LocalNotificationCenter.h"

#include <algorithm>

namespace host {

LocalNotificationCenter* LocalNotificationCenter::shared()
{
    static LocalNotificationCenter s_center;
    return &s_center;
}

int LocalNotificationCenter::scheduleLocalNotification(UILocalNotification notification)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The caller's identifier is overwritten. The counter starts at 1 and serves both lists, so a
    // scheduled and a presented entry do not share a number.
    notification.identifier = m_nextId++;
    m_scheduled.push_back(notification);
    return notification.identifier;
}

int LocalNotificationCenter::presentLocalNotificationNow(UILocalNotification notification)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    notification.identifier = m_nextId++;
    m_presented.push_back(notification);
    return notification.identifier;
}

// Removes the matching scheduled entry; an unknown identifier changes nothing, and presented
// entries are not touched.
void LocalNotificationCenter::cancelLocalNotification(int identifier)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scheduled.erase(std::remove_if(m_scheduled.begin(), m_scheduled.end(),
                                     [identifier](const UILocalNotification& n) {
                                         return n.identifier == identifier;
                                     }),
                      m_scheduled.end());
}

void LocalNotificationCenter::cancelAllLocalNotifications()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scheduled.clear();
}

// Returns a copy taken under the lock, so callers can walk it while others schedule or cancel.
std::vector<UILocalNotification> LocalNotificationCenter::scheduledLocalNotifications() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_scheduled;
}

std::vector<UILocalNotification> LocalNotificationCenter::presentedLocalNotifications() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_presented;
}

// Empties both lists but lets the counter run on, so old identifiers are not handed out again.
void LocalNotificationCenter::clearRecords()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scheduled.clear();
    m_presented.clear();
}

} // namespace host
