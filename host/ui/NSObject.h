#ifndef HOST_UI_NSOBJECT_H
#define HOST_UI_NSOBJECT_H

#include <functional>
#include <memory>
#include <string>

namespace host {

// The root of the UI kit's objects. Objects are shared (std::shared_ptr): a superview owns its
// subviews, a window its root controller, a presenter what it presents, so an object goes as
// soon as its last owner lets go and its destructor undoes what it registered (observers,
// timers). Delegates, targets and observers are never owned: the kit holds them weakly and
// skips a call whose receiver has gone.
//
// Create with host::alloc<T>() and then one of the init calls (two phases, so an init
// overridden by a subclass runs), or with a class's create function.
class NSObject : public std::enable_shared_from_this<NSObject>
{
public:
    NSObject() = default;
    virtual ~NSObject() = default;
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;

    // The object's own class, without namespaces ("UILabel", "VXAccountLoginUIView").
    virtual std::string className() const;

    // This object, shared, as T (null when it is not a T or not owned by a shared pointer).
    template <class T>
    std::shared_ptr<T> retained()
    {
        std::shared_ptr<NSObject> self = weak_from_this().lock();
        return std::dynamic_pointer_cast<T>(self);
    }

    // A weak reference to this object seen as one of its interfaces (a delegate protocol):
    // what delegate setters take. Empty when the object is not owned by a shared pointer.
    template <class I>
    std::weak_ptr<I> weakAs()
    {
        std::shared_ptr<NSObject> self = weak_from_this().lock();
        I* interface = dynamic_cast<I*>(this);
        if (!self || !interface)
        {
            return std::weak_ptr<I>();
        }
        return std::shared_ptr<I>(self, interface);
    }

    // A token that lives exactly as long as this object: targets of actions are held by it.
    std::weak_ptr<const void> lifetimeToken() const;
};

// Whether a weak reference was ever given an object (one that has gone since still counts):
// tells "no delegate" from "a delegate that has gone".
template <class T>
bool isBound(const std::weak_ptr<T>& reference)
{
    std::weak_ptr<T> none;
    return reference.owner_before(none) || none.owner_before(reference);
}

// The receiver of an action: held weakly. An action given no receiver (a plain function)
// always runs; one whose receiver has gone never does.
class WeakTarget
{
public:
    WeakTarget() = default;
    WeakTarget(std::weak_ptr<const void> token)
        : m_token(std::move(token))
        , m_bound(isBound(m_token))
    {}
    bool isAlive() const { return !m_bound || !m_token.expired(); }
    bool isSameAs(const std::weak_ptr<const void>& token) const
    {
        return !m_token.owner_before(token) && !token.owner_before(m_token);
    }

private:
    std::weak_ptr<const void> m_token;
    bool m_bound = false;
};

template <class T, class... Args>
std::shared_ptr<T> alloc(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// The class name of a C++ type as NSObject::className gives it.
std::string classNameOfType(const std::type_info& type);

} // namespace host

#endif
