/*
 * Turns encoded pictures, raw pixels, ETC1 containers and rendered text into one pixel buffer
 * owned by the image, and writes that buffer out as PNG or JPEG. The file loaders fetch the bytes
 * and pass them on, and the format then picks the decoder. Every successful load goes through
 * setPixels, which replaces the buffer, its size and its alpha flags together. A load that fails
 * returns before that call, so the image keeps the pixels it had.
 */
#include "CCImage.h"

#include <ctype.h>
#include <string.h>
#include <string>
#include <new>

#include "base/image/ImageCodec.h"
#include "CCFileUtils.h"
#include "CCFreeTypeFont.h"
#include "ccMacros.h"
#include "etc1.h"

NS_CC_BEGIN

namespace {

// The dot is part of the result, so "A/B.PNG" gives ".png"; a path without a dot gives an empty
// string. A dot in a folder name counts too: "out.d/pic" gives ".d/pic", which matches no file
// type.
std::string lowerExtension(const char* path)
{
    std::string lower(path);
    for (size_t i = 0; i < lower.size(); i++)
    {
        // tolower is undefined for negative values other than EOF, which non-ASCII path bytes
        // would be where char is signed.
        lower[i] = (char)tolower((unsigned char)lower[i]);
    }
    size_t dot = lower.rfind('.');
    return dot == std::string::npos ? std::string() : lower.substr(dot);
}

// Raw and ETC1 data are routed elsewhere before decode is reached, so in practice kUnknown stands
// for kFmtUnKnown.
base::ImageCodec::Format codecFormat(CCImage::EImageFormat format)
{
    switch (format)
    {
    case CCImage::kFmtPng:
        return base::ImageCodec::kPng;
    case CCImage::kFmtJpg:
        return base::ImageCodec::kJpeg;
    case CCImage::kFmtTiff:
        return base::ImageCodec::kTiff;
    default:
        return base::ImageCodec::kUnknown;
    }
}

} // namespace

CCImage::CCImage()
    : m_pData(NULL)
    , m_bHasAlpha(false)
    , m_bPreMulti(false)
    , m_nWidth(0)
    , m_nHeight(0)
    , m_nBitsPerComponent(0)
{}

CCImage::~CCImage()
{
    CC_SAFE_DELETE_ARRAY(m_pData);
}

// Takes ownership of data, which must come from new[] because it is freed with delete[]. It must
// not be the current m_pData, as that is freed first. Width and height are kept in 16 bits, so
// callers check the size beforehand.
void CCImage::setPixels(unsigned char* data, int width, int height, bool hasAlpha, bool preMulti)
{
    CC_SAFE_DELETE_ARRAY(m_pData);
    m_pData = data;
    m_nWidth = (unsigned short)width;
    m_nHeight = (unsigned short)height;
    m_bHasAlpha = hasAlpha;
    m_bPreMulti = preMulti;
    m_nBitsPerComponent = 8;
}

bool CCImage::initWithImageFile(const char* strPath, EImageFormat eImgFmt)
{
    if (!strPath)
    {
        return false;
    }
    const char* fullPath = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(strPath);
    return initWithImageFileThreadSafe(fullPath, eImgFmt);
}

bool CCImage::initWithImageFileThreadSafe(const char* fullpath, EImageFormat imageType)
{
    if (!fullpath)
    {
        return false;
    }
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(fullpath, "rb", &size);
    // The file bytes are freed right after this, so every init path has to decode or copy them and
    // never keep the pointer.
    bool ok = data && initWithFileData(data, (int)size, imageType, fullpath);
    delete[] data;
    return ok;
}

bool CCImage::initWithImageData(void* pData, int nDataLen, EImageFormat eFmt, int nWidth,
                                int nHeight, int nBitsPerComponent)
{
    if (!pData || nDataLen <= 0)
    {
        return false;
    }
    // Raw pixels and ETC1 blocks have their own loaders; ImageCodec gets all the other formats.
    if (eFmt == kFmtRawData)
    {
        return _initWithRawData(pData, nDataLen, nWidth, nHeight, nBitsPerComponent);
    }
    if (eFmt == kFmtEtc1)
    {
        return _initWithEtc1Data(pData, nDataLen);
    }
    return decode(pData, nDataLen, eFmt);
}

bool CCImage::initWithFileData(void* pData, int nDataLen, EImageFormat eFmt, const char* pszPath)
{
    // A negative length goes to initWithImageData, which refuses it; in decode the cast to size_t
    // would make it a huge count.
    if (eFmt == kFmtRawData || eFmt == kFmtEtc1 || nDataLen < 0)
    {
        return initWithImageData(pData, nDataLen, eFmt);
    }
    // an empty file is refused by the decoder, which says so
    return decode(pData, nDataLen, eFmt, pszPath);
}

bool CCImage::decode(void* pData, int nDataLen, EImageFormat eFmt, const char* pszPath)
{
    // As the device's image decoder gives them: premultiplied RGBA, opaque pictures too, so
    // every picture becomes an RGBA8888 texture without converting a pixel.
    base::DecodedImage decoded;
    if (!base::ImageCodec::decode((const unsigned char*)pData, (size_t)nDataLen, codecFormat(eFmt),
                                  &decoded, base::ImageCodec::kAlwaysRgba, pszPath))
    {
        return false;
    }
    // release() hands the array over to this image, so decoded no longer frees it on return.
    setPixels(decoded.pixels.release(), decoded.width, decoded.height, decoded.hasAlpha(),
              decoded.premultiplied);
    return true;
}

bool CCImage::_initWithPngData(void* pData, int nDatalen)
{
    return decode(pData, nDatalen, kFmtPng);
}

bool CCImage::_initWithJpgData(void* pData, int nDatalen)
{
    return decode(pData, nDatalen, kFmtJpg);
}

bool CCImage::_initWithTiffData(void* pData, int nDataLen)
{
    return decode(pData, nDataLen, kFmtTiff);
}

bool CCImage::_initWithRawData(void* pData, int nDatalen, int nWidth, int nHeight,
                               int nBitsPerComponent)
{
    // Checked before the sizes are multiplied, since a negative one would turn into a huge size_t.
    if (!base::ImageCodec::validSize(nWidth, nHeight))
    {
        return false;
    }
    // Only RGBA8888 pixels; a buffer shorter than the size claims is refused, not overread.
    size_t size = (size_t)nWidth * nHeight * 4;
    // A 2 x 3 picture needs 24 bytes: 20 are refused, while of 30 the last 6 are ignored.
    if ((size_t)nDatalen < size)
    {
        CCLog("cocos2d: raw image data too short: %d bytes for %d x %d", nDatalen, nWidth, nHeight);
        return false;
    }
    unsigned char* pixels = new (std::nothrow) unsigned char[size];
    if (!pixels)
    {
        return false;
    }
    memcpy(pixels, pData, size);
    setPixels(pixels, nWidth, nHeight, true, false);
    // Must follow setPixels, which resets the depth to 8. The value is only recorded; the copy
    // above assumes four bytes per pixel whatever it says.
    m_nBitsPerComponent = nBitsPerComponent;
    return true;
}

bool CCImage::_initWithEtc1Data(void* pData, int nDatalen)
{
    CCLog("cocos2d: Hardware ETC1 decoder not present. Using software decoder");
    const etc1_byte* header = (const etc1_byte*)pData;
    // The length is tested first, so the header check never reads past a short buffer.
    if (nDatalen < ETC_PKM_HEADER_SIZE || !etc1_pkm_is_valid(header))
    {
        CCLog("etc1_pkm_is_valid");
        return false;
    }
    etc1_uint32 width = etc1_pkm_get_width(header);
    etc1_uint32 height = etc1_pkm_get_height(header);
    if (!base::ImageCodec::validSize((long)width, (long)height))
    {
        return false;
    }
    // The blocks must be all there: the header alone says nothing of the data behind it.
    size_t blocks = etc1_get_encoded_data_size(width, height);
    // The subtraction cannot wrap, because the header size was checked above. A 5 x 4 picture
    // takes two 4 x 4 blocks of 8 bytes, so 16 bytes must follow the header.
    if ((size_t)nDatalen - ETC_PKM_HEADER_SIZE < blocks)
    {
        CCLog("cocos2d: ETC1 data too short: %d bytes for %u x %u", nDatalen, width, height);
        return false;
    }
    // Three bytes per pixel with no row padding: a width of 5 gives rows of 15 bytes.
    size_t rowBytes = (size_t)width * 3;
    unsigned char* pixels = new (std::nothrow) unsigned char[rowBytes * height];
    if (!pixels)
    {
        return false;
    }
    if (etc1_decode_image(header + ETC_PKM_HEADER_SIZE, pixels, width, height, 3,
                          (etc1_uint32)rowBytes) != 0)
    {
        // The buffer has not reached setPixels yet, so it must be freed here.
        delete[] pixels;
        return false;
    }
    setPixels(pixels, (int)width, (int)height, false, false);
    return true;
}

bool CCImage::initWithString(const char* pText, int nWidth, int nHeight, ETextAlign eAlignMask,
                             const char* pFontName, int nSize)
{
    if (!pText || !*pText)
    {
        return false;
    }
    CCFreeTypeFont::RenderedText rendered;
    if (!CCFreeTypeFont::sharedFont()->renderText(pText, nWidth, nHeight, (int)eAlignMask,
                                                  pFontName, nSize, &rendered))
    {
        return false;
    }
    if (!base::ImageCodec::validSize(rendered.width, rendered.height))
    {
        return false;
    }
    // The rendered pixels belong to a local object that dies on return, so the image needs its own
    // new[] copy.
    unsigned char* pixels = new unsigned char[rendered.pixels.size()];
    memcpy(pixels, &rendered.pixels[0], rendered.pixels.size());
    setPixels(pixels, rendered.width, rendered.height, true, true);
    return true;
}

// Only the extension picks the encoder, and bIsToRGB reaches only the PNG one.
bool CCImage::saveToFile(const char* pszFilePath, bool bIsToRGB)
{
    if (!pszFilePath || !m_pData)
    {
        return false;
    }
    std::string extension = lowerExtension(pszFilePath);
    if (extension == ".png")
    {
        return _saveImageToPNG(pszFilePath, bIsToRGB);
    }
    if (extension == ".jpg" || extension == ".jpeg")
    {
        return _saveImageToJPG(pszFilePath);
    }
    CCLog("cocos2d: CCImage::saveToFile: unsupported file type %s", pszFilePath);
    return false;
}

bool CCImage::_saveImageToPNG(const char* pszFilePath, bool bIsToRGB)
{
    // The last two arguments are the bytes per pixel in the buffer and whether alpha is written.
    // With alpha and bIsToRGB set they are 4 and false, so the encoder skips the fourth byte.
    return base::ImageCodec::writePng(pszFilePath, m_pData, m_nWidth, m_nHeight,
                                      m_bHasAlpha ? 4 : 3, m_bHasAlpha && !bIsToRGB);
}

bool CCImage::_saveImageToJPG(const char* pszFilePath)
{
    return base::ImageCodec::writeJpeg(pszFilePath, m_pData, m_nWidth, m_nHeight,
                                       m_bHasAlpha ? 4 : 3);
}

NS_CC_END
