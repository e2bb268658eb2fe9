/*
 * Reads a PKM file and checks its header, but uploads nothing: each load ends in false and the
 * texture name stays 0. A file load passes its bytes on to the data load, which frees them on
 * every path.
 */
#include "CCTextureETC.h"

#include "CCFileUtils.h"
#include "ccMacros.h"
#include "etc1.h"

NS_CC_BEGIN

CCTextureETC::CCTextureETC()
    : m_uName(0)
    , m_uWidth(0)
    , m_uHeight(0)
{}

CCTextureETC::~CCTextureETC() {}

bool CCTextureETC::initWithFile(const char* file)
{
    if (!file)
    {
        return false;
    }
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(file, "rb", &size);
    return initWithData(data, (int)size);
}

bool CCTextureETC::initWithData(unsigned char* data, int length)
{
    if (!data || length < 1)
    {
        delete[] data;
        CCLog("etc data is null");
        return false;
    }
    // The length is tested first because the header check reads fixed offsets without knowing the
    // size.
    if (length < ETC_PKM_HEADER_SIZE || !etc1_pkm_is_valid(data))
    {
        delete[] data;
        CCLog("etc1_pkm_is_valid");
        return false;
    }
    // Width and height stay set after a valid header, even though the call returns false.
    m_uWidth = etc1_pkm_get_width(data);
    m_uHeight = etc1_pkm_get_height(data);
    delete[] data;
    // No compressed upload here: callers decode ETC1 pictures with CCImage instead.
    return false;
}

NS_CC_END
