/*
 * Plays the click effect once, asking the shared store for the sound setting on each call and
 * resolving the file's full path just before playing.
 */
#include "ui/UIClickSound.h"

#include "CCFileUtils.h"
#include "SimpleAudioEngine.h"
#include "services/Persistent.h"
#include "ui/UISettings.h"

USING_NS_CC;

namespace QZRM {

bool UIClickSound::isSoundOn()
{
    return sharedPersistent()->isSoundOn();
}

void UIClickSound::play()
{
    if (!isSoundOn())
    {
        return;
    }
    const char* path =
        CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(UISettings::kClickSound);
    CocosDenshion::SimpleAudioEngine::sharedEngine()->playEffect(path, false);
}

} // namespace QZRM
