#ifndef __CCLAYER_H__
#define __CCLAYER_H__

#include "CCNode.h"
#include "CCProtocols.h"
#include "CCTouchDelegateProtocol.h"
#include "CCAccelerometerDelegate.h"
#include "CCKeypadDelegate.h"
#include "CCArray.h"

NS_CC_BEGIN

class CCTouchScriptHandlerEntry;

typedef enum {
    kCCTouchesAllAtOnce,
    kCCTouchesOneByOne,
} ccTouchesMode;

/** A node that fills the window and can take touches, accelerometer and keypad events.
 *  Touch, accelerometer and keypad registration happen while the layer is running
 *  (onEnter to onExit) and only when enabled. */
class CC_DLL CCLayer : public CCNode,
                       public CCTouchDelegate,
                       public CCAccelerometerDelegate,
                       public CCKeypadDelegate
{
public:
    CCLayer();
    virtual ~CCLayer();
    bool init();

    static CCLayer* create(void);

    virtual void onEnter();
    virtual void onExit();
    virtual void onEnterTransitionDidFinish();

    // Touches reach the layer's script handler when one is registered.
    virtual bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent);
    virtual void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent);
    virtual void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent);
    virtual void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent);

    virtual void ccTouchesBegan(CCSet* pTouches, CCEvent* pEvent);
    virtual void ccTouchesMoved(CCSet* pTouches, CCEvent* pEvent);
    virtual void ccTouchesEnded(CCSet* pTouches, CCEvent* pEvent);
    virtual void ccTouchesCancelled(CCSet* pTouches, CCEvent* pEvent);

    virtual void didAccelerate(CCAcceleration* pAccelerationValue);

    /** Registers the layer with the touch dispatcher: standard (all touches at once) at
     *  priority 0 by default; a script handler or kCCTouchesOneByOne makes it targeted. */
    virtual void registerWithTouchDispatcher(void);

    virtual void registerScriptTouchHandler(int nHandler, bool bIsMultiTouches = false,
                                            int nPriority = INT_MIN, bool bSwallowsTouches = false);
    virtual void unregisterScriptTouchHandler(void);

    virtual bool isTouchEnabled();
    virtual void setTouchEnabled(bool value);

    virtual void setTouchMode(ccTouchesMode mode);
    virtual int getTouchMode();

    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority();

    virtual bool isAccelerometerEnabled();
    virtual void setAccelerometerEnabled(bool value);
    virtual void setAccelerometerInterval(double interval);

    virtual bool isKeypadEnabled();
    virtual void setKeypadEnabled(bool value);

    inline CCTouchScriptHandlerEntry* getScriptTouchHandlerEntry()
    {
        return m_pScriptTouchHandlerEntry;
    }

protected:
    bool m_bTouchEnabled;
    bool m_bAccelerometerEnabled;
    bool m_bKeypadEnabled;

private:
    int m_nTouchPriority;
    ccTouchesMode m_eTouchMode;

    CCTouchScriptHandlerEntry* m_pScriptTouchHandlerEntry;
    int excuteScriptTouchHandler(int nEventType, CCTouch* pTouch);
    int excuteScriptTouchHandler(int nEventType, CCSet* pTouches);
};

/** A layer filled with one color (with opacity). */
class CC_DLL CCLayerColor : public CCLayer, public CCRGBAProtocol, public CCBlendProtocol
{
protected:
    ccVertex2F m_pSquareVertices[4];
    ccColor4F m_pSquareColors[4];

public:
    CCLayerColor();
    virtual ~CCLayerColor();

    virtual void draw();
    virtual void setContentSize(const CCSize& var);

    static CCLayerColor* create();
    static CCLayerColor* create(const ccColor4B& color, GLfloat width, GLfloat height);
    /** As large as the window. */
    static CCLayerColor* create(const ccColor4B& color);

    virtual bool init();
    virtual bool initWithColor(const ccColor4B& color, GLfloat width, GLfloat height);
    virtual bool initWithColor(const ccColor4B& color);

    void changeWidth(GLfloat w);
    void changeHeight(GLfloat h);
    void changeWidthAndHeight(GLfloat w, GLfloat h);

    CC_PROPERTY(GLubyte, m_cOpacity, Opacity)
    CC_PROPERTY_PASS_BY_REF(ccColor3B, m_tColor, Color)
    CC_PROPERTY(ccBlendFunc, m_tBlendFunc, BlendFunc)

    virtual void setOpacityModifyRGB(bool bValue) { CC_UNUSED_PARAM(bValue); }
    virtual bool isOpacityModifyRGB(void) { return false; }

protected:
    virtual void updateColor();
};

/** A layer with a linear gradient from a start color to an end color along a vector. */
class CC_DLL CCLayerGradient : public CCLayerColor
{
public:
    static CCLayerGradient* create(const ccColor4B& start, const ccColor4B& end);
    static CCLayerGradient* create(const ccColor4B& start, const ccColor4B& end, const CCPoint& v);
    static CCLayerGradient* create();

    virtual bool init();
    virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end);
    virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& v);

    CC_PROPERTY_PASS_BY_REF(ccColor3B, m_startColor, StartColor)
    CC_PROPERTY_PASS_BY_REF(ccColor3B, m_endColor, EndColor)
    CC_PROPERTY(GLubyte, m_cStartOpacity, StartOpacity)
    CC_PROPERTY(GLubyte, m_cEndOpacity, EndOpacity)
    CC_PROPERTY_PASS_BY_REF(CCPoint, m_AlongVector, Vector)

protected:
    bool m_bCompressedInterpolation;

public:
    /** Whether a non-cardinal vector is stretched so the colors reach the corners. */
    virtual void setCompressedInterpolation(bool bCompressedInterpolation);
    virtual bool isCompressedInterpolation();

protected:
    virtual void updateColor();
};

/** Holds several layers and shows one of them at a time. */
class CC_DLL CCLayerMultiplex : public CCLayer
{
protected:
    unsigned int m_nEnabledLayer;
    CCArray* m_pLayers;

public:
    CCLayerMultiplex();
    virtual ~CCLayerMultiplex();

    static CCLayerMultiplex* create(CCLayer* layer, ...);
    static CCLayerMultiplex* createWithArray(CCArray* arrayOfLayers);
    static CCLayerMultiplex* createWithLayer(CCLayer* layer);

    void addLayer(CCLayer* layer);
    bool initWithLayers(CCLayer* layer, va_list params);
    bool initWithArray(CCArray* arrayOfLayers);
    /** Shows layer n instead of the current one (which is removed with cleanup). */
    void switchTo(unsigned int n);
    /** Shows layer n and releases the current one. */
    void switchToAndReleaseMe(unsigned int n);
};

NS_CC_END

#endif
