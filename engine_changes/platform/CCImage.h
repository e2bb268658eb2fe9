#ifndef __CC_IMAGE_H__
#define __CC_IMAGE_H__

#include "CCObject.h"

NS_CC_BEGIN

// Decoded pixels, rows top first, tightly packed: 8-bit premultiplied RGBA for every decoded
// picture (an opaque one has alpha 255 throughout), 8-bit RGB for ETC1 data, raw pixels as
// given.
class CC_DLL CCImage : public CCObject
{
public:
    CCImage();
    virtual ~CCImage();

    // The numbers are the image kinds the texture cache and the game connection pass.
    typedef enum {
        kFmtJpg = 0,
        kFmtPng,
        kFmtTiff,
        kFmtRawData,
        // ETC1 blocks in a PKM container, decoded in software to RGB (no GPU takes them here).
        kFmtEtc1,
        // Recognised from the data's signature.
        kFmtUnKnown
    } EImageFormat;

    // The high nibble is the vertical part (1 top, 2 bottom, 3 centre), the low nibble the
    // horizontal part (1 left, 2 right, 3 centre).
    typedef enum {
        kAlignCenter = 0x33,
        kAlignTop = 0x13,
        kAlignTopRight = 0x12,
        kAlignRight = 0x32,
        kAlignBottomRight = 0x22,
        kAlignBottom = 0x23,
        kAlignBottomLeft = 0x21,
        kAlignLeft = 0x31,
        kAlignTopLeft = 0x11,
    } ETextAlign;

    // Reads the file through CCFileUtils (a relative path is resolved first).
    bool initWithImageFile(const char* strPath, EImageFormat imageType = kFmtPng);
    // For loader threads: fullpath is used as given.
    bool initWithImageFileThreadSafe(const char* fullpath, EImageFormat imageType = kFmtPng);

    // Decodes nDataLen bytes; for kFmtRawData the bytes are nWidth x nHeight RGBA pixels.
    // False for null or empty data, or data that is not of the format (a PKM container whose
    // blocks do not fill its stated size included).
    bool initWithImageData(void* pData, int nDataLen, EImageFormat eFmt = kFmtUnKnown,
                           int nWidth = 0, int nHeight = 0, int nBitsPerComponent = 8);
    // initWithImageData for the bytes (nDataLen may be 0) of the picture file pszPath, which
    // names the picture in the log line of a refused or damaged picture.
    bool initWithFileData(void* pData, int nDataLen, EImageFormat eFmt, const char* pszPath);

    // Renders text in white (premultiplied RGBA). nWidth/nHeight 0 means: as large as the
    // text; a text wider than nWidth wraps at word (or character) boundaries. pFontName is
    // a font file path or a fontconfig family name; an unknown one falls back to the
    // default font. False for an empty text or when no font can be loaded.
    bool initWithString(const char* pText, int nWidth = 0, int nHeight = 0,
                        ETextAlign eAlignMask = kAlignCenter, const char* pFontName = 0,
                        int nSize = 0);

    unsigned char* getData() { return m_pData; }
    int getDataLen() { return m_nWidth * m_nHeight; }

    bool hasAlpha() { return m_bHasAlpha; }
    bool isPremultipliedAlpha() { return m_bPreMulti; }

    // By the file's extension: ".png" or ".jpg"/".jpeg" (case-insensitive). bIsToRGB
    // drops the alpha channel of PNGs.
    bool saveToFile(const char* pszFilePath, bool bIsToRGB = true);

    unsigned short getWidth() const { return m_nWidth; }
    unsigned short getHeight() const { return m_nHeight; }
    int getBitsPerComponent() const { return m_nBitsPerComponent; }

protected:
    bool _initWithJpgData(void* pData, int nDatalen);
    bool _initWithPngData(void* pData, int nDatalen);
    bool _initWithTiffData(void* pData, int nDataLen);
    bool _initWithEtc1Data(void* pData, int nDatalen);
    bool _initWithRawData(void* pData, int nDatalen, int nWidth, int nHeight,
                          int nBitsPerComponent);
    bool _saveImageToPNG(const char* pszFilePath, bool bIsToRGB = true);
    bool _saveImageToJPG(const char* pszFilePath);
    // Through the shared picture decoder (base::ImageCodec).
    bool decode(void* pData, int nDataLen, EImageFormat eFmt, const char* pszPath = NULL);

    // Replaces the pixel buffer (freeing the old one).
    void setPixels(unsigned char* data, int width, int height, bool hasAlpha, bool preMulti);

    unsigned char* m_pData;
    bool m_bHasAlpha;
    bool m_bPreMulti;
    unsigned short m_nWidth;
    unsigned short m_nHeight;
    int m_nBitsPerComponent;

private:
    CCImage(const CCImage&);
    CCImage& operator=(const CCImage&);
};

NS_CC_END

#endif
