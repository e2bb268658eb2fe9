/*
 * Pulls the engine's headers in through a single include, grouped by area. Each name is first
 * looked up on the include path with __has_include, and one that is not found is skipped silently.
 * A missing include directory or a misspelt name therefore shows up later as an undeclared type,
 * not as a missing file. The order is not a dependency order: ccTypes.h comes before CCGeometry.h
 * and CCGL.h and includes both itself, and a new header should likewise include what it needs. The
 * preprocessor must know __has_include, since it is used without a fallback.
 */
#ifndef __COCOS2D_H__
#define __COCOS2D_H__

// Everything of the engine for its users. Each header joins once it exists, so the
// umbrella keeps compiling while the engine grows.

#define COCOS2D_VERSION 0x00020004

// base
#if __has_include("ccConfig.h")
#include "ccConfig.h"
#endif
#if __has_include("CCPlatformConfig.h")
#include "CCPlatformConfig.h"
#endif
#if __has_include("CCPlatformMacros.h")
#include "CCPlatformMacros.h"
#endif
#if __has_include("ccMacros.h")
#include "ccMacros.h"
#endif
#if __has_include("ccTypes.h")
#include "ccTypes.h"
#endif
#if __has_include("CCObject.h")
#include "CCObject.h"
#endif
#if __has_include("CCZone.h")
#include "CCZone.h"
#endif
#if __has_include("CCAutoreleasePool.h")
#include "CCAutoreleasePool.h"
#endif
#if __has_include("CCGeometry.h")
#include "CCGeometry.h"
#endif
#if __has_include("CCNS.h")
#include "CCNS.h"
#endif
#if __has_include("CCPointExtension.h")
#include "CCPointExtension.h"
#endif
#if __has_include("CCAffineTransform.h")
#include "CCAffineTransform.h"
#endif
#if __has_include("ccCArray.h")
#include "ccCArray.h"
#endif
#if __has_include("CCArray.h")
#include "CCArray.h"
#endif
#if __has_include("CCDictionary.h")
#include "CCDictionary.h"
#endif
#if __has_include("CCString.h")
#include "CCString.h"
#endif
#if __has_include("CCInteger.h")
#include "CCInteger.h"
#endif
#if __has_include("CCFloat.h")
#include "CCFloat.h"
#endif
#if __has_include("CCDouble.h")
#include "CCDouble.h"
#endif
#if __has_include("CCBool.h")
#include "CCBool.h"
#endif
#if __has_include("CCSet.h")
#include "CCSet.h"
#endif
#if __has_include("CCPointArray.h")
#include "CCPointArray.h"
#endif
#if __has_include("TransformUtils.h")
#include "TransformUtils.h"
#endif
#if __has_include("CCDataVisitor.h")
#include "CCDataVisitor.h"
#endif

// platform
#if __has_include("CCCommon.h")
#include "CCCommon.h"
#endif
#if __has_include("CCTime.h")
#include "CCTime.h"
#endif
#if __has_include("CCGL.h")
#include "CCGL.h"
#endif
#if __has_include("CCStdC.h")
#include "CCStdC.h"
#endif
#if __has_include("CCPlatformDefine.h")
#include "CCPlatformDefine.h"
#endif
#if __has_include("CCApplicationProtocol.h")
#include "CCApplicationProtocol.h"
#endif
#if __has_include("CCApplication.h")
#include "CCApplication.h"
#endif
#if __has_include("CCEGLViewProtocol.h")
#include "CCEGLViewProtocol.h"
#endif
#if __has_include("CCEGLView.h")
#include "CCEGLView.h"
#endif
#if __has_include("CCFileUtils.h")
#include "CCFileUtils.h"
#endif
#if __has_include("CCImage.h")
#include "CCImage.h"
#endif
#if __has_include("CCAccelerometerDelegate.h")
#include "CCAccelerometerDelegate.h"
#endif
#if __has_include("CCAccelerometer.h")
#include "CCAccelerometer.h"
#endif
#if __has_include("CCSAXParser.h")
#include "CCSAXParser.h"
#endif
#if __has_include("CCThread.h")
#include "CCThread.h"
#endif
#if __has_include("ZipUtils.h")
#include "ZipUtils.h"
#endif
#if __has_include("CCFreeTypeFont.h")
#include "CCFreeTypeFont.h"
#endif

// nodes
#if __has_include("CCProtocols.h")
#include "CCProtocols.h"
#endif
#if __has_include("CCNode.h")
#include "CCNode.h"
#endif
#if __has_include("CCScene.h")
#include "CCScene.h"
#endif
#if __has_include("CCLayer.h")
#include "CCLayer.h"
#endif
#if __has_include("CCDirector.h")
#include "CCDirector.h"
#endif
#if __has_include("CCTransition.h")
#include "CCTransition.h"
#endif
#if __has_include("CCClippingNode.h")
#include "CCClippingNode.h"
#endif
#if __has_include("CCAtlasNode.h")
#include "CCAtlasNode.h"
#endif

// scheduler
#if __has_include("CCScheduler.h")
#include "CCScheduler.h"
#endif
#if __has_include("CCActionManager.h")
#include "CCActionManager.h"
#endif

// actions
#if __has_include("CCAction.h")
#include "CCAction.h"
#endif
#if __has_include("CCActionInterval.h")
#include "CCActionInterval.h"
#endif
#if __has_include("CCActionInstant.h")
#include "CCActionInstant.h"
#endif
#if __has_include("CCActionEase.h")
#include "CCActionEase.h"
#endif
#if __has_include("CCActionCamera.h")
#include "CCActionCamera.h"
#endif
#if __has_include("CCActionCatmullRom.h")
#include "CCActionCatmullRom.h"
#endif
#if __has_include("CCActionTween.h")
#include "CCActionTween.h"
#endif
#if __has_include("CCActionProgressTimer.h")
#include "CCActionProgressTimer.h"
#endif
#if __has_include("CCActionPageTurn3D.h")
#include "CCActionPageTurn3D.h"
#endif
#if __has_include("CCActionGrid.h")
#include "CCActionGrid.h"
#endif
#if __has_include("CCActionGrid3D.h")
#include "CCActionGrid3D.h"
#endif
#if __has_include("CCActionTiledGrid.h")
#include "CCActionTiledGrid.h"
#endif

// shaders
#if __has_include("kazmath/kazmath.h")
#include "kazmath/kazmath.h"
#endif
#if __has_include("kazmath/GL/matrix.h")
#include "kazmath/GL/matrix.h"
#endif
#if __has_include("ccGLStateCache.h")
#include "ccGLStateCache.h"
#endif
#if __has_include("CCGLProgram.h")
#include "CCGLProgram.h"
#endif
#if __has_include("CCShaderCache.h")
#include "CCShaderCache.h"
#endif
#if __has_include("ccShaders.h")
#include "ccShaders.h"
#endif
#if __has_include("ccShaderEx.h")
#include "ccShaderEx.h"
#endif

// textures
#if __has_include("CCTexture2D.h")
#include "CCTexture2D.h"
#endif
#if __has_include("CCTextureCache.h")
#include "CCTextureCache.h"
#endif
#if __has_include("CCTextureAtlas.h")
#include "CCTextureAtlas.h"
#endif
#if __has_include("CCTexturePVR.h")
#include "CCTexturePVR.h"
#endif
#if __has_include("CCTextureETC.h")
#include "CCTextureETC.h"
#endif

// sprites
#if __has_include("CCSprite.h")
#include "CCSprite.h"
#endif
#if __has_include("CCSpriteBatchNode.h")
#include "CCSpriteBatchNode.h"
#endif
#if __has_include("CCSpriteFrame.h")
#include "CCSpriteFrame.h"
#endif
#if __has_include("CCSpriteFrameCache.h")
#include "CCSpriteFrameCache.h"
#endif
#if __has_include("CCAnimation.h")
#include "CCAnimation.h"
#endif
#if __has_include("CCAnimationCache.h")
#include "CCAnimationCache.h"
#endif

// labels
#if __has_include("CCLabelTTF.h")
#include "CCLabelTTF.h"
#endif
#if __has_include("CCLabelBMFont.h")
#include "CCLabelBMFont.h"
#endif
#if __has_include("CCLabelAtlas.h")
#include "CCLabelAtlas.h"
#endif

// effects
#if __has_include("CCGrabber.h")
#include "CCGrabber.h"
#endif
#if __has_include("CCGrid.h")
#include "CCGrid.h"
#endif

// render
#if __has_include("CCCamera.h")
#include "CCCamera.h"
#endif
#if __has_include("CCRenderTexture.h")
#include "CCRenderTexture.h"
#endif
#if __has_include("CCDrawingPrimitives.h")
#include "CCDrawingPrimitives.h"
#endif
#if __has_include("CCDrawNode.h")
#include "CCDrawNode.h"
#endif
#if __has_include("CCProgressTimer.h")
#include "CCProgressTimer.h"
#endif

// touch
#if __has_include("CCTouch.h")
#include "CCTouch.h"
#endif
#if __has_include("CCTouchDelegateProtocol.h")
#include "CCTouchDelegateProtocol.h"
#endif
#if __has_include("CCTouchHandler.h")
#include "CCTouchHandler.h"
#endif
#if __has_include("CCTouchDispatcher.h")
#include "CCTouchDispatcher.h"
#endif
#if __has_include("CCKeypadDelegate.h")
#include "CCKeypadDelegate.h"
#endif
#if __has_include("CCKeypadDispatcher.h")
#include "CCKeypadDispatcher.h"
#endif
#if __has_include("CCIMEDelegate.h")
#include "CCIMEDelegate.h"
#endif
#if __has_include("CCIMEDispatcher.h")
#include "CCIMEDispatcher.h"
#endif
#if __has_include("CCTextFieldTTF.h")
#include "CCTextFieldTTF.h"
#endif

// script
#if __has_include("CCScriptSupport.h")
#include "CCScriptSupport.h"
#endif

// The namespace macro is not defined here but arrives through the headers above, by way of
// CCPlatformMacros.h. So although that header is tested like the others, this declaration cannot
// compile without it.
NS_CC_BEGIN

const char* cocos2dVersion();

NS_CC_END

#endif
