#ifndef __CCACCELEROMETER_DELEGATE_H__
#define __CCACCELEROMETER_DELEGATE_H__

#include "CCPlatformMacros.h"

NS_CC_BEGIN

/** One reading of the accelerometer. */
typedef struct
{
    double x;
    double y;
    double z;

    double timestamp;
} CCAcceleration;

/** What an object that follows the accelerometer implements. */
class CC_DLL CCAccelerometerDelegate
{
public:
    virtual ~CCAccelerometerDelegate() {}
    virtual void didAccelerate(CCAcceleration* pAccelerationValue) { (void)pAccelerationValue; }
};

NS_CC_END

#endif
