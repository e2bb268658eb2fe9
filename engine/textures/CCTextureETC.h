#ifndef __CCTEXTURE_ETC_H__
#define __CCTEXTURE_ETC_H__

#include <GLES2/gl2.h>
#include "CCObject.h"

NS_CC_BEGIN

// An ETC1 texture from a PKM file. This platform uploads no compressed ETC1 data, so
// loading checks the file and fails; pictures in ETC1 are decoded in software instead.
class CC_DLL CCTextureETC : public CCObject
{
public:
    CCTextureETC();
    virtual ~CCTextureETC();

    bool initWithFile(const char* file);
    // Takes the bytes (allocated with new[]) and frees them. Always false on this platform,
    // with a log line saying why.
    bool initWithData(unsigned char* data, int length);

    unsigned int getName() const { return m_uName; }
    unsigned int getWidth() const { return m_uWidth; }
    unsigned int getHeight() const { return m_uHeight; }

private:
    GLuint m_uName;
    unsigned int m_uWidth;
    unsigned int m_uHeight;
};

NS_CC_END

#endif
