#ifndef __PLATFORM_CCACCELEROMETER_H__
#define __PLATFORM_CCACCELEROMETER_H__

#include <stddef.h>
#include "CCAccelerometerDelegate.h"

NS_CC_BEGIN

/** This machine has no accelerometer: the delegate is kept, and no reading ever comes. */
class CC_DLL CCAccelerometer
{
public:
    CCAccelerometer()
        : m_pAccelDelegate(NULL)
    {}
    ~CCAccelerometer() {}

    void setDelegate(CCAccelerometerDelegate* pDelegate) { m_pAccelDelegate = pDelegate; }
    CCAccelerometerDelegate* getDelegate() const { return m_pAccelDelegate; }
    void setAccelerometerInterval(float interval) { (void)interval; }

private:
    CCAccelerometerDelegate* m_pAccelDelegate;
};

NS_CC_END

#endif
