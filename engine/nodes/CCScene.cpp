/*
 * Creates window-sized root nodes and returns them autoreleased, so whoever keeps one must retain
 * it.
 */
#include "CCScene.h"

#include "CCDirector.h"
#include "CCPointExtension.h"

NS_CC_BEGIN

CCScene::CCScene()
{
    m_bIgnoreAnchorPointForPosition = true;
    setAnchorPoint(ccp(0.5f, 0.5f));
}

CCScene::~CCScene() {}

bool CCScene::init()
{
    // Read only here, so the director needs its window size before init runs.
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

CCScene* CCScene::create()
{
    CCScene* pRet = new CCScene();
    if (pRet->init())
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

NS_CC_END
