#include "ui/UIClickSound.h"

#include <cstring>

#include "CCFileUtils.h"
#include "SimpleAudioEngine.h"
#include "ui/UISettings.h"

USING_NS_CC;

namespace QZRM {

static UIClickSound::SettingReader s_settingReader = NULL;

void UIClickSound::setSettingReader(SettingReader reader)
{
    s_settingReader = reader;
}

bool UIClickSound::isSoundOn()
{
    const char* sound = s_settingReader ? s_settingReader(UISettings::kSoundSettingKey) : NULL;
    return !sound || strcmp(sound, UISettings::kSoundOff) != 0;
}

void UIClickSound::play()
{
    if (!isSoundOn())
    {
        return;
    }
    const char* path = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(UISettings::kClickSound);
    CocosDenshion::SimpleAudioEngine::sharedEngine()->playEffect(path, false);
}

} // namespace QZRM
