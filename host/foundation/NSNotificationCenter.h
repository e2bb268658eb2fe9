#ifndef HOST_FOUNDATION_NSNOTIFICATIONCENTER_H
#define HOST_FOUNDATION_NSNOTIFICATIONCENTER_H

#include <json/value.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace host {

struct NSNotification
{
    std::string name;
    // Whatever the poster hands over (the SDK posts its result object here).
    std::any object;
    Json::Value userInfo;

    // The object as a T, or null when it holds something else.
    template <typename T>
    const T* objectAs() const
    {
        return std::any_cast<T>(&object);
    }
};

// Observers by notification name, whatever the sender; posting calls them synchronously on
// the posting thread in the order they were added. An observer added while a notification is
// delivered hears the next one; one removed meanwhile (itself included) is not called again.
class NSNotificationCenter
{
public:
    using Handler = std::function<void(const NSNotification& notification)>;

    static NSNotificationCenter* defaultCenter();

    // `observer` only identifies the registration for removal; it is never dereferenced.
    void addObserver(const void* observer, const std::string& name, Handler handler);
    // Removes the observer from every name.
    void removeObserver(const void* observer);
    void removeObserver(const void* observer, const std::string& name);

    void postNotification(const NSNotification& notification);
    void postNotificationName(const std::string& name, std::any object = {},
                              Json::Value userInfo = {});

    std::size_t observerCount(const std::string& name) const;

    // Hears every notification before its observers do (the UI kit's event log); empty: none.
    void setPostWatcher(Handler watcher);

private:
    struct Entry
    {
        const void* observer;
        std::string name;
        Handler handler;
        std::shared_ptr<bool> alive;
    };

    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    Handler m_watcher;
};

} // namespace host

#endif
