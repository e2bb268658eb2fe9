/*
 * Full-screen layer nodes: one that takes input, one that fills a rectangle with a colour, one
 * that blends two colours, and one that shows a single child out of a list. Input settings are
 * stored as flags; they reach the director's dispatchers while the layer runs, and onEnter and
 * onExit register and unregister according to them. The colour layers keep four corner positions
 * and four corner colours in arrays: setContentSize writes the first, updateColor the second, and
 * draw hands both to GL as one strip. Setters that change a colour therefore end in updateColor,
 * which the gradient replaces with its own per-corner blend.
 */
#include "CCLayer.h"

#include <stdarg.h>

#include "CCAccelerometer.h"
#include "CCDirector.h"
#include "CCKeypadDispatcher.h"
#include "CCPointExtension.h"
#include "CCScriptSupport.h"
#include "CCShaderCache.h"
#include "CCGLProgram.h"
#include "CCTouchDispatcher.h"
#include "ccGLStateCache.h"

NS_CC_BEGIN

// -- CCLayer

CCLayer::CCLayer()
    : m_bTouchEnabled(false)
    , m_bAccelerometerEnabled(false)
    , m_bKeypadEnabled(false)
    , m_nTouchPriority(0)
    , m_eTouchMode(kCCTouchesAllAtOnce)
    , m_pScriptTouchHandlerEntry(NULL)
{
    // With the anchor ignored for positioning, setPosition places the layer's lower left corner,
    // while the centre anchor set next still serves as the pivot for rotation and scale.
    m_bIgnoreAnchorPointForPosition = true;
    setAnchorPoint(ccp(0.5f, 0.5f));
}

CCLayer::~CCLayer()
{
    unregisterScriptTouchHandler();
}

// Sizes the layer to the director's window size, so the director needs its view before layers are
// made. The flags are written directly, without going through the setters, so nothing is
// unregistered here.
bool CCLayer::init()
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    setContentSize(pDirector->getWinSize());
    m_bTouchEnabled = false;
    m_bAccelerometerEnabled = false;
    return true;
}

// The two-step pattern shared by the create methods: new gives a reference count of one, init may
// fail, and autorelease hands that reference to the pool. A caller that neither retains the layer
// nor adds it to a parent loses it when the pool is drained.
CCLayer* CCLayer::create()
{
    CCLayer* pRet = new CCLayer();
    if (pRet->init())
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

// -- touches

void CCLayer::registerWithTouchDispatcher()
{
    // A script handler entry takes precedence over m_eTouchMode and m_nTouchPriority. Standard
    // delegates receive whole touch sets through the ccTouches methods; targeted delegates receive
    // single touches through the ccTouch methods.
    CCTouchDispatcher* pDispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    if (m_pScriptTouchHandlerEntry)
    {
        if (m_pScriptTouchHandlerEntry->isMultiTouches())
        {
            pDispatcher->addStandardDelegate(this, 0);
        }
        else
        {
            pDispatcher->addTargetedDelegate(this, m_pScriptTouchHandlerEntry->getPriority(),
                                             m_pScriptTouchHandlerEntry->getSwallowsTouches());
        }
        return;
    }
    if (m_eTouchMode == kCCTouchesAllAtOnce)
    {
        pDispatcher->addStandardDelegate(this, m_nTouchPriority);
    }
    else
    {
        // The last argument makes the layer swallow the touches it claims, so a touch accepted in
        // ccTouchBegan does not go on to delegates later in the order.
        pDispatcher->addTargetedDelegate(this, m_nTouchPriority, true);
    }
}

void CCLayer::registerScriptTouchHandler(int nHandler, bool bIsMultiTouches, int nPriority,
                                         bool bSwallowsTouches)
{
    // Drops the entry held from an earlier call, which would otherwise leak when the pointer is
    // overwritten. This method does not touch the dispatcher: the multi-touch, priority and
    // swallow settings count the next time registerWithTouchDispatcher runs.
    unregisterScriptTouchHandler();
    m_pScriptTouchHandlerEntry =
        CCTouchScriptHandlerEntry::create(nHandler, bIsMultiTouches, nPriority, bSwallowsTouches);
    // create returns an autoreleased object, so the layer takes its own reference;
    // unregisterScriptTouchHandler gives it back and clears the pointer, which also makes a second
    // call harmless.
    m_pScriptTouchHandlerEntry->retain();
}

void CCLayer::unregisterScriptTouchHandler(void)
{
    CC_SAFE_RELEASE_NULL(m_pScriptTouchHandlerEntry);
}

// Forwards one touch to the script engine and returns the script's answer. With no engine set the
// result is 0, which ccTouchBegan turns into false, leaving the touch unclaimed.
int CCLayer::excuteScriptTouchHandler(int nEventType, CCTouch* pTouch)
{
    CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    return pEngine ? pEngine->executeLayerTouchEvent(this, nEventType, pTouch) : 0;
}

int CCLayer::excuteScriptTouchHandler(int nEventType, CCSet* pTouches)
{
    CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    return pEngine ? pEngine->executeLayerTouchesEvent(this, nEventType, pTouches) : 0;
}

bool CCLayer::isTouchEnabled()
{
    return m_bTouchEnabled;
}

// Before the layer runs only the flag changes, and onEnter does the registration later. While it
// runs the dispatcher is updated at once. The equality test keeps a repeated call from registering
// the layer twice.
void CCLayer::setTouchEnabled(bool enabled)
{
    if (m_bTouchEnabled != enabled)
    {
        m_bTouchEnabled = enabled;
        if (m_bRunning)
        {
            if (enabled)
            {
                this->registerWithTouchDispatcher();
            }
            else
            {
                CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
            }
        }
    }
}

void CCLayer::setTouchMode(ccTouchesMode mode)
{
    if (m_eTouchMode != mode)
    {
        m_eTouchMode = mode;
        // registered again in the new mode
        if (m_bTouchEnabled)
        {
            // Switching off and on again is what makes the dispatcher see the new mode, since
            // setTouchEnabled ignores a call that does not change the flag. On a layer that is not
            // running, the pair leaves the flag as it was and onEnter registers in the new mode.
            setTouchEnabled(false);
            setTouchEnabled(true);
        }
    }
}

int CCLayer::getTouchMode()
{
    return m_eTouchMode;
}

void CCLayer::setTouchPriority(int priority)
{
    if (m_nTouchPriority != priority)
    {
        m_nTouchPriority = priority;
        if (m_bTouchEnabled)
        {
            // The dispatcher was given the old priority at registration, so the layer is taken out
            // and registered again with the new one.
            setTouchEnabled(false);
            setTouchEnabled(true);
        }
    }
}

int CCLayer::getTouchPriority()
{
    return m_nTouchPriority;
}

// -- accelerometer and keypad

bool CCLayer::isAccelerometerEnabled()
{
    return m_bAccelerometerEnabled;
}

void CCLayer::setAccelerometerEnabled(bool enabled)
{
    if (enabled != m_bAccelerometerEnabled)
    {
        m_bAccelerometerEnabled = enabled;
        if (m_bRunning)
        {
            // The accelerometer holds one delegate at a time: enabling it here takes it from
            // whichever layer had it, and disabling it leaves none.
            CCDirector::sharedDirector()->getAccelerometer()->setDelegate(enabled ? this : NULL);
        }
    }
}

void CCLayer::setAccelerometerInterval(double interval)
{
    // The interval is not stored. A call made while the layer is not running, or with the
    // accelerometer disabled, has no effect and must be repeated after onEnter.
    if (m_bAccelerometerEnabled && m_bRunning)
    {
        CCDirector::sharedDirector()->getAccelerometer()->setAccelerometerInterval((float)interval);
    }
}

void CCLayer::didAccelerate(CCAcceleration* pAccelerationValue)
{
    CC_UNUSED_PARAM(pAccelerationValue);
}

bool CCLayer::isKeypadEnabled()
{
    return m_bKeypadEnabled;
}

void CCLayer::setKeypadEnabled(bool enabled)
{
    if (enabled != m_bKeypadEnabled)
    {
        m_bKeypadEnabled = enabled;
        if (m_bRunning)
        {
            CCKeypadDispatcher* pDispatcher = CCDirector::sharedDirector()->getKeypadDispatcher();
            if (enabled)
            {
                pDispatcher->addDelegate(this);
            }
            else
            {
                pDispatcher->removeDelegate(this);
            }
        }
    }
}

// -- life cycle

void CCLayer::onEnter()
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    // touches first: a child registering in its own onEnter keeps its order after us
    if (m_bTouchEnabled)
    {
        this->registerWithTouchDispatcher();
    }

    CCNode::onEnter();

    if (m_bAccelerometerEnabled)
    {
        pDirector->getAccelerometer()->setDelegate(this);
    }
    if (m_bKeypadEnabled)
    {
        pDirector->getKeypadDispatcher()->addDelegate(this);
    }
}

// Undoes the registrations made in onEnter, before CCNode::onExit stops the node. The flags stay
// set, so a layer that enters again, for example after a pushed scene is popped, gets its input
// back without further calls.
void CCLayer::onExit()
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    if (m_bTouchEnabled)
    {
        pDirector->getTouchDispatcher()->removeDelegate(this);
    }
    if (m_bAccelerometerEnabled)
    {
        pDirector->getAccelerometer()->setDelegate(NULL);
    }
    if (m_bKeypadEnabled)
    {
        pDirector->getKeypadDispatcher()->removeDelegate(this);
    }

    CCNode::onExit();
}

void CCLayer::onEnterTransitionDidFinish()
{
    // During a transition the incoming scene enters before the outgoing one exits, and an outgoing
    // layer's onExit may clear the single accelerometer delegate. Setting it again once the
    // transition is over restores it for this layer.
    if (m_bAccelerometerEnabled)
    {
        CCDirector::sharedDirector()->getAccelerometer()->setDelegate(this);
    }
    CCNode::onEnterTransitionDidFinish();
}

bool CCLayer::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (m_pScriptTouchHandlerEntry)
    {
        // The result decides whether the targeted dispatcher goes on sending this touch's moved
        // and ended events here: any non-zero script answer claims it.
        return excuteScriptTouchHandler(CCTOUCHBEGAN, pTouch) != 0;
    }
    CC_UNUSED_PARAM(pTouch);
    // A layer in one-by-one mode without a script handler must override this method. Where asserts
    // are compiled out, the touch is claimed.
    CCAssert(false, "Layer#ccTouchBegan override me");
    return true;
}

void CCLayer::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (m_pScriptTouchHandlerEntry)
    {
        excuteScriptTouchHandler(CCTOUCHMOVED, pTouch);
    }
}

void CCLayer::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (m_pScriptTouchHandlerEntry)
    {
        excuteScriptTouchHandler(CCTOUCHENDED, pTouch);
    }
}

void CCLayer::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (m_pScriptTouchHandlerEntry)
    {
        excuteScriptTouchHandler(CCTOUCHCANCELLED, pTouch);
    }
}

void CCLayer::ccTouchesBegan(CCSet* pTouches, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (m_pScriptTouchHandlerEntry)
    {
        excuteScriptTouchHandler(CCTOUCHBEGAN, pTouches);
    }
}

void CCLayer::ccTouchesMoved(CCSet* pTouches, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (m_pScriptTouchHandlerEntry)
    {
        excuteScriptTouchHandler(CCTOUCHMOVED, pTouches);
    }
}

void CCLayer::ccTouchesEnded(CCSet* pTouches, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (m_pScriptTouchHandlerEntry)
    {
        excuteScriptTouchHandler(CCTOUCHENDED, pTouches);
    }
}

void CCLayer::ccTouchesCancelled(CCSet* pTouches, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (m_pScriptTouchHandlerEntry)
    {
        excuteScriptTouchHandler(CCTOUCHCANCELLED, pTouches);
    }
}

// -- CCLayerColor

CCLayerColor::CCLayerColor()
    : m_cOpacity(0)
    , m_tColor(ccc3(0, 0, 0))
{
    // premultiplied alpha: the layer's colors are multiplied by the opacity in updateColor
    m_tBlendFunc.src = CC_BLEND_SRC;
    m_tBlendFunc.dst = CC_BLEND_DST;
    memset(m_pSquareVertices, 0, sizeof(m_pSquareVertices));
    memset(m_pSquareColors, 0, sizeof(m_pSquareColors));
}

CCLayerColor::~CCLayerColor() {}

ccBlendFunc CCLayerColor::getBlendFunc()
{
    return m_tBlendFunc;
}

void CCLayerColor::setBlendFunc(ccBlendFunc var)
{
    m_tBlendFunc = var;
}

CCLayerColor* CCLayerColor::create()
{
    CCLayerColor* pRet = new CCLayerColor();
    if (pRet->init())
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color, GLfloat width, GLfloat height)
{
    CCLayerColor* pLayer = new CCLayerColor();
    if (pLayer->initWithColor(color, width, height))
    {
        pLayer->autorelease();
        return pLayer;
    }
    delete pLayer;
    return NULL;
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color)
{
    CCLayerColor* pLayer = new CCLayerColor();
    if (pLayer->initWithColor(color))
    {
        pLayer->autorelease();
        return pLayer;
    }
    delete pLayer;
    return NULL;
}

bool CCLayerColor::init()
{
    CCSize s = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(ccc4(0, 0, 0, 0), s.width, s.height);
}

// The init methods and the create methods of the colour layer end up here. The order matters: the
// corners are zeroed before setContentSize fills them in, and the colour members are set before
// updateColor reads them.
bool CCLayerColor::initWithColor(const ccColor4B& color, GLfloat w, GLfloat h)
{
    if (!CCLayer::init())
    {
        return false;
    }

    // default blend function
    m_tBlendFunc.src = GL_SRC_ALPHA;
    // Replaces the values from the constructor. updateColor stores colours that are not multiplied
    // by alpha, so the source factor GL_SRC_ALPHA does that multiplication while blending. A blend
    // function set before init is lost here.
    m_tBlendFunc.dst = GL_ONE_MINUS_SRC_ALPHA;

    m_tColor.r = color.r;
    m_tColor.g = color.g;
    m_tColor.b = color.b;
    m_cOpacity = color.a;

    for (size_t i = 0; i < sizeof(m_pSquareVertices) / sizeof(m_pSquareVertices[0]); i++)
    {
        m_pSquareVertices[i].x = 0.0f;
        m_pSquareVertices[i].y = 0.0f;
    }

    updateColor();
    setContentSize(CCSizeMake(w, h));

    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor));
    return true;
}

bool CCLayerColor::initWithColor(const ccColor4B& color)
{
    CCSize s = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

// Corners are ordered for a triangle strip: lower left, lower right, upper left, upper right. Just
// the coordinates that depend on the size are written; the others stay 0 from initialisation. A
// size of 200 x 100 gives (0,0), (200,0), (0,100), (200,100).
void CCLayerColor::setContentSize(const CCSize& size)
{
    m_pSquareVertices[1].x = size.width;
    m_pSquareVertices[2].y = size.height;
    m_pSquareVertices[3].x = size.width;
    m_pSquareVertices[3].y = size.height;

    CCLayer::setContentSize(size);
}

void CCLayerColor::changeWidthAndHeight(GLfloat w, GLfloat h)
{
    this->setContentSize(CCSizeMake(w, h));
}

void CCLayerColor::changeWidth(GLfloat w)
{
    this->setContentSize(CCSizeMake(w, m_obContentSize.height));
}

void CCLayerColor::changeHeight(GLfloat h)
{
    this->setContentSize(CCSizeMake(m_obContentSize.width, h));
}

// Gives the four corners the same colour, converted from bytes to the 0 to 1 range: a component of
// 51 becomes 0.2.
void CCLayerColor::updateColor()
{
    for (unsigned int i = 0; i < 4; i++)
    {
        m_pSquareColors[i].r = m_tColor.r / 255.0f;
        m_pSquareColors[i].g = m_tColor.g / 255.0f;
        m_pSquareColors[i].b = m_tColor.b / 255.0f;
        m_pSquareColors[i].a = m_cOpacity / 255.0f;
    }
}

void CCLayerColor::draw()
{
    // The program is set at the end of initWithColor; without one there is nothing to draw with.
    if (!m_pShaderProgram)
    {
        return;
    }
    CC_NODE_DRAW_SETUP();

    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color);

    // These are pointers to the layer's own arrays, not offsets into a buffer, so no buffer object
    // may be bound to GL_ARRAY_BUFFER. GL reads the memory during glDrawArrays. Stride 0 means
    // tightly packed elements: two floats per position, four per colour.
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, m_pSquareVertices);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, 0, m_pSquareColors);

    ccGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);

    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    CC_INCREMENT_GL_DRAWS(1);
}

const ccColor3B& CCLayerColor::getColor()
{
    return m_tColor;
}

void CCLayerColor::setColor(const ccColor3B& color)
{
    m_tColor = color;
    updateColor();
}

GLubyte CCLayerColor::getOpacity()
{
    return m_cOpacity;
}

void CCLayerColor::setOpacity(GLubyte var)
{
    m_cOpacity = var;
    updateColor();
}

// -- CCLayerGradient

CCLayerGradient* CCLayerGradient::create(const ccColor4B& start, const ccColor4B& end)
{
    CCLayerGradient* pLayer = new CCLayerGradient();
    if (pLayer->initWithColor(start, end))
    {
        pLayer->autorelease();
        return pLayer;
    }
    delete pLayer;
    return NULL;
}

CCLayerGradient* CCLayerGradient::create(const ccColor4B& start, const ccColor4B& end,
                                         const CCPoint& v)
{
    CCLayerGradient* pLayer = new CCLayerGradient();
    if (pLayer->initWithColor(start, end, v))
    {
        pLayer->autorelease();
        return pLayer;
    }
    delete pLayer;
    return NULL;
}

CCLayerGradient* CCLayerGradient::create()
{
    CCLayerGradient* pRet = new CCLayerGradient();
    if (pRet->init())
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

bool CCLayerGradient::init()
{
    return initWithColor(ccc4(0, 0, 0, 255), ccc4(0, 0, 0, 255));
}

bool CCLayerGradient::initWithColor(const ccColor4B& start, const ccColor4B& end)
{
    // The vector points from the start colour to the end colour, so (0, -1) puts the start at the
    // top and the end at the bottom.
    return initWithColor(start, end, ccp(0, -1));
}

bool CCLayerGradient::initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& v)
{
    // The gradient's own members must be in place before CCLayerColor::initWithColor, because that
    // call runs updateColor, which reads them.
    m_endColor.r = end.r;
    m_endColor.g = end.g;
    m_endColor.b = end.b;

    m_cEndOpacity = end.a;
    m_cStartOpacity = start.a;
    m_AlongVector = v;

    m_bCompressedInterpolation = true;

    // The layer's overall opacity starts at 255 and the start alpha is kept apart in
    // m_cStartOpacity. Passing start.a here would apply it twice: 128 would come out near 0.25
    // instead of 0.5.
    return CCLayerColor::initWithColor(ccc4(start.r, start.g, start.b, 255));
}

// Computes a weight per corner from its position along the vector, where 1 gives the start colour
// S and 0 the end colour E. With the vector (0, -1) and compression on, u becomes (0, -1.414): the
// bottom corners get (1.414 - 1.414) / 2.828 = 0 and the top corners 1. With (1, 1), the lower
// left gets 1, the upper right 0 and the other two 0.5.
void CCLayerGradient::updateColor()
{
    CCLayerColor::updateColor();

    float h = ccpLength(m_AlongVector);
    // A zero vector has no direction and would divide by zero below. The corners keep the uniform
    // colour just written by the base method, with the layer opacity as alpha; the start and end
    // opacities play no part.
    if (h == 0)
    {
        return;
    }

    float c = sqrtf(2.0f);
    // Only the direction counts: (0, -1) and (0, -5) give the same gradient.
    CCPoint u = ccp(m_AlongVector.x / h, m_AlongVector.y / h);

    // the gradient reaches the corners for a vector that is not along an axis
    if (m_bCompressedInterpolation)
    {
        // Scales u so that |u.x| + |u.y| equals c, which makes the corner weights span exactly 0
        // to 1. Without it, the vector (0, -1) gives weights of about 0.15 at the bottom and 0.85
        // at the top, so neither pure colour is reached.
        float h2 = 1 / (fabsf(u.x) + fabsf(u.y));
        u = ccpMult(u, h2 * (float)c);
    }

    // The layer opacity scales both end alphas, so fading the layer keeps their ratio: an end
    // opacity of 128 under a layer opacity of 127 gives an alpha of 0.25.
    float opacityf = (float)m_cOpacity / 255.0f;

    ccColor4F S = {m_tColor.r / 255.0f, m_tColor.g / 255.0f, m_tColor.b / 255.0f,
                   m_cStartOpacity * opacityf / 255.0f};

    ccColor4F E = {m_endColor.r / 255.0f, m_endColor.g / 255.0f, m_endColor.b / 255.0f,
                   m_cEndOpacity * opacityf / 255.0f};

    // (-1, -1)
    m_pSquareColors[0].r = E.r + (S.r - E.r) * ((c + u.x + u.y) / (2.0f * c));
    m_pSquareColors[0].g = E.g + (S.g - E.g) * ((c + u.x + u.y) / (2.0f * c));
    m_pSquareColors[0].b = E.b + (S.b - E.b) * ((c + u.x + u.y) / (2.0f * c));
    m_pSquareColors[0].a = E.a + (S.a - E.a) * ((c + u.x + u.y) / (2.0f * c));
    // (1, -1)
    m_pSquareColors[1].r = E.r + (S.r - E.r) * ((c - u.x + u.y) / (2.0f * c));
    m_pSquareColors[1].g = E.g + (S.g - E.g) * ((c - u.x + u.y) / (2.0f * c));
    m_pSquareColors[1].b = E.b + (S.b - E.b) * ((c - u.x + u.y) / (2.0f * c));
    m_pSquareColors[1].a = E.a + (S.a - E.a) * ((c - u.x + u.y) / (2.0f * c));
    // (-1, 1)
    m_pSquareColors[2].r = E.r + (S.r - E.r) * ((c + u.x - u.y) / (2.0f * c));
    m_pSquareColors[2].g = E.g + (S.g - E.g) * ((c + u.x - u.y) / (2.0f * c));
    m_pSquareColors[2].b = E.b + (S.b - E.b) * ((c + u.x - u.y) / (2.0f * c));
    m_pSquareColors[2].a = E.a + (S.a - E.a) * ((c + u.x - u.y) / (2.0f * c));
    // (1, 1)
    m_pSquareColors[3].r = E.r + (S.r - E.r) * ((c - u.x - u.y) / (2.0f * c));
    m_pSquareColors[3].g = E.g + (S.g - E.g) * ((c - u.x - u.y) / (2.0f * c));
    m_pSquareColors[3].b = E.b + (S.b - E.b) * ((c - u.x - u.y) / (2.0f * c));
    m_pSquareColors[3].a = E.a + (S.a - E.a) * ((c - u.x - u.y) / (2.0f * c));
}

const ccColor3B& CCLayerGradient::getStartColor()
{
    return m_tColor;
}

void CCLayerGradient::setStartColor(const ccColor3B& color)
{
    // The start colour is the base layer's m_tColor, so setColor and setStartColor do the same
    // thing.
    setColor(color);
}

void CCLayerGradient::setEndColor(const ccColor3B& color)
{
    m_endColor = color;
    updateColor();
}

const ccColor3B& CCLayerGradient::getEndColor()
{
    return m_endColor;
}

void CCLayerGradient::setStartOpacity(GLubyte o)
{
    m_cStartOpacity = o;
    updateColor();
}

GLubyte CCLayerGradient::getStartOpacity()
{
    return m_cStartOpacity;
}

void CCLayerGradient::setEndOpacity(GLubyte o)
{
    m_cEndOpacity = o;
    updateColor();
}

GLubyte CCLayerGradient::getEndOpacity()
{
    return m_cEndOpacity;
}

void CCLayerGradient::setVector(const CCPoint& var)
{
    m_AlongVector = var;
    updateColor();
}

const CCPoint& CCLayerGradient::getVector()
{
    return m_AlongVector;
}

bool CCLayerGradient::isCompressedInterpolation()
{
    return m_bCompressedInterpolation;
}

void CCLayerGradient::setCompressedInterpolation(bool compress)
{
    m_bCompressedInterpolation = compress;
    updateColor();
}

// -- CCLayerMultiplex

CCLayerMultiplex::CCLayerMultiplex()
    : m_nEnabledLayer(0)
    , m_pLayers(NULL)
{}

CCLayerMultiplex::~CCLayerMultiplex()
{
    // The list is still NULL if initialisation failed before creating it, which the macro accepts.
    CC_SAFE_RELEASE(m_pLayers);
}

// The arguments must end with NULL, since that is the sole mark by which initWithLayers finds the
// end of the list. va_end runs on the success path and on the failure path.
CCLayerMultiplex* CCLayerMultiplex::create(CCLayer* layer, ...)
{
    va_list args;
    va_start(args, layer);

    CCLayerMultiplex* pMultiplexLayer = new CCLayerMultiplex();
    if (pMultiplexLayer && pMultiplexLayer->initWithLayers(layer, args))
    {
        pMultiplexLayer->autorelease();
        va_end(args);
        return pMultiplexLayer;
    }
    va_end(args);
    CC_SAFE_DELETE(pMultiplexLayer);
    return NULL;
}

CCLayerMultiplex* CCLayerMultiplex::createWithLayer(CCLayer* layer)
{
    return CCLayerMultiplex::create(layer, NULL);
}

CCLayerMultiplex* CCLayerMultiplex::createWithArray(CCArray* arrayOfLayers)
{
    CCLayerMultiplex* pRet = new CCLayerMultiplex();
    if (pRet && pRet->initWithArray(arrayOfLayers))
    {
        pRet->autorelease();
    }
    else
    {
        CC_SAFE_DELETE(pRet);
    }
    return pRet;
}

// Appends without showing: the layer's index is the count before the call, and switchTo makes it
// visible. An init method must have created the list first.
void CCLayerMultiplex::addLayer(CCLayer* layer)
{
    CCAssert(m_pLayers, "");
    if (m_pLayers && layer)
    {
        m_pLayers->addObject(layer);
    }
}

bool CCLayerMultiplex::initWithLayers(CCLayer* layer, va_list params)
{
    if (!layer || !CCLayer::init())
    {
        return false;
    }
    m_pLayers = CCArray::createWithCapacity(5);
    // The array comes back autoreleased and must outlive this call. It also holds a reference to
    // the layers, which keeps the hidden ones alive while they have no parent.
    m_pLayers->retain();
    m_pLayers->addObject(layer);

    CCLayer* l = va_arg(params, CCLayer*);
    while (l)
    {
        m_pLayers->addObject(l);
        l = va_arg(params, CCLayer*);
    }

    m_nEnabledLayer = 0;
    this->addChild((CCNode*)m_pLayers->objectAtIndex(m_nEnabledLayer));
    return true;
}

bool CCLayerMultiplex::initWithArray(CCArray* arrayOfLayers)
{
    // An empty array is refused because index 0 is shown straight away.
    if (!arrayOfLayers || arrayOfLayers->count() == 0 || !CCLayer::init())
    {
        return false;
    }
    m_pLayers = CCArray::createWithCapacity(arrayOfLayers->count());
    // The layers are copied into a list of the multiplexer's own, so later changes to the caller's
    // array do not shift the indexes.
    m_pLayers->addObjectsFromArray(arrayOfLayers);
    m_pLayers->retain();

    m_nEnabledLayer = 0;
    this->addChild((CCNode*)m_pLayers->objectAtIndex(m_nEnabledLayer));
    return true;
}

// Keeps one listed layer as the child, the one at m_nEnabledLayer. The old index must be used for
// the removal before it is overwritten.
void CCLayerMultiplex::switchTo(unsigned int n)
{
    CCAssert(n < m_pLayers->count(), "Invalid index in MultiplexLayer switchTo message");
    // Stops an index out of range where the assert is compiled out; as n is unsigned, a negative
    // argument arrives as a large value and is caught too.
    if (n >= m_pLayers->count())
    {
        return;
    }
    // Removal with cleanup stops the old layer's actions and timers. The list's reference keeps
    // the object, so it can be shown again, but those actions have to be started anew.
    this->removeChild((CCNode*)m_pLayers->objectAtIndex(m_nEnabledLayer), true);
    m_nEnabledLayer = n;
    this->addChild((CCNode*)m_pLayers->objectAtIndex(n));
}

// Like switchTo, but the list also gives up its reference to the old layer, which is destroyed
// unless something else retains it. Switching back to its index later shows an empty node.
void CCLayerMultiplex::switchToAndReleaseMe(unsigned int n)
{
    CCAssert(n < m_pLayers->count(), "Invalid index in MultiplexLayer switchTo message");
    if (n >= m_pLayers->count())
    {
        return;
    }
    this->removeChild((CCNode*)m_pLayers->objectAtIndex(m_nEnabledLayer), true);

    // the old layer stays in the list as a placeholder so the indexes keep their meaning
    m_pLayers->replaceObjectAtIndex(m_nEnabledLayer, CCNode::create());

    m_nEnabledLayer = n;
    this->addChild((CCNode*)m_pLayers->objectAtIndex(n));
}

NS_CC_END
