/*
 * Collects the engine's shared macros: assertions and logging switched by COCOS2D_DEBUG, small
 * maths helpers, blend defaults, conversions between pixels and points, and OpenGL drawing and
 * error helpers. Being macros, they are expanded where they are used, so names such as CCDirector
 * or glGetError must be declared there and not here. The conversions all rest on
 * CC_CONTENT_SCALE_FACTOR, which asks the shared director each time. An argument may be evaluated
 * more than once, so pass expressions without side effects.
 */
#ifndef __CCMACROS_H__
#define __CCMACROS_H__

#include "CCStdC.h"
#include "CCPlatformMacros.h"
#include "CCCommon.h"
#include "ccConfig.h"
#include <limits.h>

#ifndef COCOS2D_DEBUG
// Zero turns off the assertions and the logging macros below. A build sets its own value by
// defining it before this header is read.
#define COCOS2D_DEBUG 0
#endif

#ifndef CCAssert
#if COCOS2D_DEBUG > 0
#include <assert.h>
// Evaluates the condition again inside assert when it fails, and the release form puts it in
// sizeof, which never runs it. The condition must therefore not do work the program needs. With
// NDEBUG set, assert vanishes and execution continues after the log line. The do-while wrapper
// makes the macro one statement, usable in an if without braces.
#define CCAssert(cond, msg)                                                                        \
    do                                                                                             \
    {                                                                                              \
        if (!(cond))                                                                               \
        {                                                                                          \
            if (msg)                                                                               \
                cocos2d::CCLog("Assert failed: %s", (const char*)(msg));                           \
            assert(cond);                                                                          \
        }                                                                                          \
    } while (0)
#else
// Release builds check nothing, as the engine's own builds do: an assert is a developer's
// aid, and callers handle the bad case themselves.
#define CCAssert(cond, msg)                                                                        \
    do                                                                                             \
    {                                                                                              \
        (void)sizeof(cond);                                                                        \
    } while (0)
#endif
#endif

// The test is on a constant, so the arguments are still compiled and checked at level 0 but not
// evaluated. The ## before __VA_ARGS__ removes the comma when only a format is given.
#define CCLOG(format, ...)                                                                         \
    do                                                                                             \
    {                                                                                              \
        if (COCOS2D_DEBUG > 0)                                                                     \
            cocos2d::CCLog(format, ##__VA_ARGS__);                                                 \
    } while (0)
// Expands to nothing at every debug level, so its arguments are not even compiled.
#define CCLOGINFO(format, ...)                                                                     \
    do                                                                                             \
    {                                                                                              \
    } while (0)
// Follows the same switch as CCLOG, so errors reported through it are silent too when
// COCOS2D_DEBUG is 0.
#define CCLOGERROR(format, ...)                                                                    \
    do                                                                                             \
    {                                                                                              \
        if (COCOS2D_DEBUG > 0)                                                                     \
            cocos2d::CCLog(format, ##__VA_ARGS__);                                                 \
    } while (0)
// Takes the format as part of the variable arguments, so there is no comma to remove, but at least
// the format must be given.
#define CCLOGWARN(...)                                                                             \
    do                                                                                             \
    {                                                                                              \
        if (COCOS2D_DEBUG > 0)                                                                     \
            cocos2d::CCLog(__VA_ARGS__);                                                           \
    } while (0)

// Both operands must be assignable and of the given type, and neither may be a variable called
// temp, because the one declared in the block would hide it.
#define CC_SWAP(x, y, type)                                                                        \
    {                                                                                              \
        type temp = (x);                                                                           \
        x = y;                                                                                     \
        y = temp;                                                                                  \
    }

/** A random float between -1 and 1. */
#define CCRANDOM_MINUS1_1() ((2.0f * ((float)rand() / RAND_MAX)) - 1.0f)
/** A random float between 0 and 1. */
#define CCRANDOM_0_1() ((float)rand() / RAND_MAX)

// Multiplies by the radians in one degree: 90 gives about 1.5708.
#define CC_DEGREES_TO_RADIANS(__ANGLE__) ((__ANGLE__)*0.01745329252f) // PI / 180
// Multiplies by the degrees in one radian, 180 / PI: 1.5708 gives about 90.
#define CC_RADIANS_TO_DEGREES(__ANGLE__) ((__ANGLE__)*57.29577951f)   // PI * 180

// An ordinary large count, 4294967294 with a 32-bit unsigned int, so code that repeats must
// compare against it to treat it as endless. Being one below UINT_MAX, it can be incremented once
// without wrapping to 0.
#define kCCRepeatForever (UINT_MAX - 1)

/** Default blend: premultiplied alpha. */
#define CC_BLEND_SRC GL_ONE
// Keeps the part of the background that the source does not cover. The source colour must already
// be multiplied by its alpha: half-transparent red (0.5, 0, 0, 0.5) over white gives (1, 0.5,
// 0.5).
#define CC_BLEND_DST GL_ONE_MINUS_SRC_ALPHA

// The uses of these macros need "ccGLStateCache.h", "CCGLProgram.h" and "CCDirector.h".
#define CC_NODE_DRAW_SETUP()                                                                       \
    do                                                                                             \
    {                                                                                              \
        ccGLEnable(m_eGLServerState);                                                              \
        CCAssert(getShaderProgram(), "No shader program set for this node");                       \
        {                                                                                          \
            getShaderProgram()->use();                                                             \
            getShaderProgram()->setUniformForModelViewProjectionMatrix();                          \
        }                                                                                          \
    } while (0)

// The director is held in a local inside the do-while block, so the name does not leak into the
// code around it.
#define CC_DIRECTOR_END()                                                                          \
    do                                                                                             \
    {                                                                                              \
        CCDirector* __director = CCDirector::sharedDirector();                                     \
        __director->end();                                                                         \
    } while (0)

// Pixels per point. It is a call and not a constant, so the conversions below follow the
// director's current value.
#define CC_CONTENT_SCALE_FACTOR() CCDirector::sharedDirector()->getContentScaleFactor()

// Divides origin and size alike: at a factor of 2, a rectangle at (20, 40) of 200 by 100 pixels
// becomes (10, 20) of 100 by 50 points. The argument is expanded four times, so store the result
// of a costly call first.
#define CC_RECT_PIXELS_TO_POINTS(__rect_in_pixels__)                                               \
    CCRectMake((__rect_in_pixels__).origin.x / CC_CONTENT_SCALE_FACTOR(),                          \
               (__rect_in_pixels__).origin.y / CC_CONTENT_SCALE_FACTOR(),                          \
               (__rect_in_pixels__).size.width / CC_CONTENT_SCALE_FACTOR(),                        \
               (__rect_in_pixels__).size.height / CC_CONTENT_SCALE_FACTOR())

// The inverse of the macro above: at a factor of 2, a width of 100 points becomes 200 pixels.
#define CC_RECT_POINTS_TO_PIXELS(__rect_in_points_points__)                                        \
    CCRectMake((__rect_in_points_points__).origin.x* CC_CONTENT_SCALE_FACTOR(),                    \
               (__rect_in_points_points__).origin.y* CC_CONTENT_SCALE_FACTOR(),                    \
               (__rect_in_points_points__).size.width* CC_CONTENT_SCALE_FACTOR(),                  \
               (__rect_in_points_points__).size.height* CC_CONTENT_SCALE_FACTOR())

// Expands its argument twice, once for each coordinate.
#define CC_POINT_PIXELS_TO_POINTS(__pixels__)                                                      \
    CCPointMake((__pixels__).x / CC_CONTENT_SCALE_FACTOR(),                                        \
                (__pixels__).y / CC_CONTENT_SCALE_FACTOR())

// Multiplies where the macro above divides, so a round trip gives the point back, apart from float
// rounding.
#define CC_POINT_POINTS_TO_PIXELS(__points__)                                                      \
    CCPointMake((__points__).x* CC_CONTENT_SCALE_FACTOR(),                                         \
                (__points__).y* CC_CONTENT_SCALE_FACTOR())

// At a factor of 2, a texture of 512 by 256 pixels measures 256 by 128 points.
#define CC_SIZE_PIXELS_TO_POINTS(__size_in_pixels__)                                               \
    CCSizeMake((__size_in_pixels__).width / CC_CONTENT_SCALE_FACTOR(),                             \
               (__size_in_pixels__).height / CC_CONTENT_SCALE_FACTOR())

// The result is not rounded: 10.5 points at a factor of 1.5 give 15.75 pixels.
#define CC_SIZE_POINTS_TO_PIXELS(__size_in_points__)                                               \
    CCSizeMake((__size_in_points__).width* CC_CONTENT_SCALE_FACTOR(),                              \
               (__size_in_points__).height* CC_CONTENT_SCALE_FACTOR())

#ifndef FLT_EPSILON
// A fallback only, as CCStdC.h includes float.h, which normally defines it. It is the gap between
// 1 and the next float, so it suits comparisons of values near 1.
#define FLT_EPSILON 1.192092896e-07F
#endif

// Declares the copy constructor and assignment without defining them. Put it in the private part
// of a class: outside code that copies then fails to compile, and a copy made inside the class
// fails to link. The closing semicolon is left to the use.
#define DISALLOW_COPY_AND_ASSIGN(TypeName)                                                         \
    TypeName(const TypeName&);                                                                     \
    void operator=(const TypeName&)

// Draw-call counting for the statistics display.
NS_CC_BEGIN
extern unsigned int CC_DLL g_uNumberOfDraws;
// The counter is only declared here, so exactly one source file has to define it. The macro below
// names it with its namespace and therefore works outside cocos2d too.
NS_CC_END
#define CC_INCREMENT_GL_DRAWS(__n__) cocos2d::g_uNumberOfDraws += __n__

// Logs a pending GL error with where it was noticed. It runs in every build: it is used only
// after loading steps (programs, textures), where one glGetError costs nothing and a silent
// failure costs a lot. The use needs the GL header.
#define CHECK_GL_ERROR_DEBUG()                                                                     \
    do                                                                                             \
    {                                                                                              \
        GLenum __error = glGetError();                                                             \
        if (__error)                                                                               \
        {                                                                                          \
            cocos2d::CCLog("OpenGL error 0x%04X in %s %s %d\n", __error, __FILE__, __FUNCTION__,   \
                           __LINE__);                                                              \
        }                                                                                          \
    } while (false)

#define CC_ENABLE_DEFAULT_GL_STATES()                                                              \
    {}
#define CC_DISABLE_DEFAULT_GL_STATES()                                                             \
    {}

#define CCAnimationFrameDisplayedNotification "CCAnimationFrameDisplayedNotification"

#endif
