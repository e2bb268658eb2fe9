#ifndef HOST_DEVICE_LOCALNOTIFICATIONCENTER_H
#define HOST_DEVICE_LOCALNOTIFICATIONCENTER_H

#include <json/value.h>

#include <mutex>
#include <string>
#include <vector>

namespace host {

struct UILocalNotification
{
    int identifier = 0;
    // base::Clock seconds; 0 for "now".
    double fireDate = 0;
    std::string alertBody;
    Json::Value userInfo;
};

// Local notifications of the application. The desktop shows none: the scheduled and presented
// ones are recorded, so the shell's launch and resume handling can be driven and checked.
class LocalNotificationCenter
{
public:
    static LocalNotificationCenter* shared();

    // Returns the identifier given to the notification.
    int scheduleLocalNotification(UILocalNotification notification);
    int presentLocalNotificationNow(UILocalNotification notification);
    void cancelLocalNotification(int identifier);
    void cancelAllLocalNotifications();

    std::vector<UILocalNotification> scheduledLocalNotifications() const;
    std::vector<UILocalNotification> presentedLocalNotifications() const;
    void clearRecords();

private:
    LocalNotificationCenter() = default;
    mutable std::mutex m_mutex;
    int m_nextId = 1;
    std::vector<UILocalNotification> m_scheduled;
    std::vector<UILocalNotification> m_presented;
};

} // namespace host

#endif
