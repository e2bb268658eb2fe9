#include "CCImage.h"

#include <ctype.h>
#include <setjmp.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <new>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include "CCFileUtils.h"
#include "CCFreeTypeFont.h"
#include "ccMacros.h"
#include "etc1.h"

NS_CC_BEGIN

namespace {

// The image size is kept in 16 bits, as the engine's API has it.
const int kMaxImageSide = 65535;
// A file may claim any size; past this many pixels (256 MB of RGBA) it is refused before
// anything is allocated for it.
const long long kMaxImagePixels = 8192LL * 8192LL;

bool validSize(long width, long height)
{
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           (long long)width * height <= kMaxImagePixels;
}

void premultiplyRGBA(unsigned char* pixels, size_t count)
{
    for (size_t i = 0; i < count; i++) {
        unsigned char* p = pixels + i * 4;
        unsigned int a = p[3];
        p[0] = (unsigned char)((p[0] * a + 127) / 255);
        p[1] = (unsigned char)((p[1] * a + 127) / 255);
        p[2] = (unsigned char)((p[2] * a + 127) / 255);
    }
}

std::string lowerExtension(const char* path)
{
    std::string lower(path);
    for (size_t i = 0; i < lower.size(); i++) {
        lower[i] = (char)tolower((unsigned char)lower[i]);
    }
    size_t dot = lower.rfind('.');
    return dot == std::string::npos ? std::string() : lower.substr(dot);
}

// ---- PNG ----

struct PngSource {
    const unsigned char* data;
    size_t size;
    size_t offset;
};

void pngReadFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    PngSource* source = (PngSource*)png_get_io_ptr(png);
    if (source->offset + length > source->size) {
        png_error(png, "png data truncated");
    }
    memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

void pngWriteToFile(png_structp png, png_bytep data, png_size_t length)
{
    FILE* file = (FILE*)png_get_io_ptr(png);
    if (fwrite(data, 1, length, file) != length) {
        png_error(png, "png write failed");
    }
}

void pngFlushFile(png_structp png)
{
    fflush((FILE*)png_get_io_ptr(png));
}

// ---- JPEG ----

struct JpegError {
    struct jpeg_error_mgr pub;
    jmp_buf jump;
};

void jpegErrorExit(j_common_ptr info)
{
    JpegError* error = (JpegError*)info->err;
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    CCLog("cocos2d: jpeg error: %s", message);
    longjmp(error->jump, 1);
}

void jpegSilentOutput(j_common_ptr)
{
}

// ---- TIFF, read from memory ----

struct TiffSource {
    const unsigned char* data;
    toff_t size;
    toff_t offset;
};

tsize_t tiffRead(thandle_t handle, tdata_t buffer, tsize_t size)
{
    TiffSource* source = (TiffSource*)handle;
    if (size <= 0 || source->offset >= source->size) {
        return 0;
    }
    toff_t available = source->size - source->offset;
    toff_t count = (toff_t)size < available ? (toff_t)size : available;
    memcpy(buffer, source->data + source->offset, (size_t)count);
    source->offset += count;
    return (tsize_t)count;
}

tsize_t tiffWrite(thandle_t, tdata_t, tsize_t)
{
    return 0;
}

toff_t tiffSeek(thandle_t handle, toff_t offset, int whence)
{
    TiffSource* source = (TiffSource*)handle;
    toff_t base = whence == SEEK_CUR ? source->offset : whence == SEEK_END ? source->size : 0;
    toff_t target = base + offset;
    if (target > source->size) {
        return (toff_t)-1;
    }
    source->offset = target;
    return target;
}

int tiffClose(thandle_t)
{
    return 0;
}

toff_t tiffSize(thandle_t handle)
{
    return ((TiffSource*)handle)->size;
}

int tiffMap(thandle_t, tdata_t*, toff_t*)
{
    return 0;
}

void tiffUnmap(thandle_t, tdata_t, toff_t)
{
}

CCImage::EImageFormat detectFormat(const unsigned char* data, int length)
{
    static const unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (length >= 8 && memcmp(data, pngSignature, 8) == 0) {
        return CCImage::kFmtPng;
    }
    if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        return CCImage::kFmtJpg;
    }
    if (length >= 4 && ((data[0] == 'I' && data[1] == 'I' && data[2] == 42 && data[3] == 0) ||
                        (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && data[3] == 42))) {
        return CCImage::kFmtTiff;
    }
    return CCImage::kFmtUnKnown;
}

} // namespace

CCImage::CCImage()
    : m_pData(NULL)
    , m_bHasAlpha(false)
    , m_bPreMulti(false)
    , m_nWidth(0)
    , m_nHeight(0)
    , m_nBitsPerComponent(0)
{
}

CCImage::~CCImage()
{
    CC_SAFE_DELETE_ARRAY(m_pData);
}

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
    if (!strPath) {
        return false;
    }
    const char* fullPath = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(strPath);
    return initWithImageFileThreadSafe(fullPath, eImgFmt);
}

bool CCImage::initWithImageFileThreadSafe(const char* fullpath, EImageFormat imageType)
{
    if (!fullpath) {
        return false;
    }
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(fullpath, "rb", &size);
    bool ok = data && size > 0 && initWithImageData(data, (int)size, imageType);
    delete[] data;
    return ok;
}

bool CCImage::initWithImageData(void* pData, int nDataLen, EImageFormat eFmt, int nWidth, int nHeight,
                                int nBitsPerComponent)
{
    if (!pData || nDataLen <= 0) {
        return false;
    }
    if (eFmt == kFmtUnKnown) {
        eFmt = detectFormat((const unsigned char*)pData, nDataLen);
    }
    switch (eFmt) {
    case kFmtPng:
        return _initWithPngData(pData, nDataLen);
    case kFmtJpg:
        return _initWithJpgData(pData, nDataLen);
    case kFmtTiff:
        return _initWithTiffData(pData, nDataLen);
    case kFmtRawData:
        return _initWithRawData(pData, nDataLen, nWidth, nHeight, nBitsPerComponent);
    case kFmtEtc1:
        return _initWithEtc1Data(pData, nDataLen);
    default:
        return false;
    }
}

bool CCImage::_initWithPngData(void* pData, int nDatalen)
{
    if (nDatalen < 8 || png_sig_cmp((png_const_bytep)pData, 0, 8) != 0) {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, NULL, NULL);
        return false;
    }

    // Declared before setjmp so a decoding error frees what was allocated.
    unsigned char* volatile pixels = NULL;
    png_bytep* volatile rows = NULL;
    if (setjmp(png_jmpbuf(png))) {
        delete[] pixels;
        delete[] rows;
        png_destroy_read_struct(&png, &info, NULL);
        return false;
    }

    PngSource source = {(const unsigned char*)pData, (size_t)nDatalen, 0};
    png_set_read_fn(png, &source, pngReadFromMemory);
    png_read_info(png, info);

    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    if (!validSize(width, height)) {
        png_error(png, "png size out of range");
    }
    png_byte colorType = png_get_color_type(png, info);
    png_byte bitDepth = png_get_bit_depth(png, info);

    // Everything becomes 8-bit RGB or RGBA.
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
    }
    if (bitDepth == 16) {
        png_set_strip_16(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_read_update_info(png, info);

    png_byte channels = png_get_channels(png, info);
    if (channels != 3 && channels != 4) {
        png_error(png, "png channel count not supported");
    }
    size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != (size_t)width * channels) {
        png_error(png, "png row layout not supported");
    }
    pixels = new (std::nothrow) unsigned char[rowBytes * height];
    rows = new (std::nothrow) png_bytep[height];
    if (!pixels || !rows) {
        png_error(png, "not enough memory for the png");
    }
    for (png_uint_32 i = 0; i < height; i++) {
        rows[i] = pixels + i * rowBytes;
    }
    png_read_image(png, rows);
    png_read_end(png, NULL);
    png_destroy_read_struct(&png, &info, NULL);
    delete[] rows;

    bool hasAlpha = channels == 4;
    if (hasAlpha) {
        premultiplyRGBA(pixels, (size_t)width * height);
    }
    setPixels(pixels, (int)width, (int)height, hasAlpha, hasAlpha);
    return true;
}

bool CCImage::_initWithJpgData(void* pData, int nDatalen)
{
    struct jpeg_decompress_struct cinfo;
    JpegError error;
    cinfo.err = jpeg_std_error(&error.pub);
    error.pub.error_exit = jpegErrorExit;
    error.pub.output_message = jpegSilentOutput;

    unsigned char* volatile pixels = NULL;
    if (setjmp(error.jump)) {
        delete[] pixels;
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, (unsigned char*)pData, (unsigned long)nDatalen);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (!validSize(cinfo.output_width, cinfo.output_height) || cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    size_t rowBytes = (size_t)cinfo.output_width * 3;
    pixels = new (std::nothrow) unsigned char[rowBytes * cinfo.output_height];
    if (!pixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + cinfo.output_scanline * rowBytes;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    int width = (int)cinfo.output_width;
    int height = (int)cinfo.output_height;
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);

    setPixels(pixels, width, height, false, false);
    return true;
}

bool CCImage::_initWithTiffData(void* pData, int nDataLen)
{
    TiffSource source = {(const unsigned char*)pData, (toff_t)nDataLen, 0};
    // Errors come back as a failed read; libtiff's own warnings go to its handlers.
    TIFFErrorHandler oldError = TIFFSetErrorHandler(NULL);
    TIFFErrorHandler oldWarning = TIFFSetWarningHandler(NULL);
    TIFF* tif = TIFFClientOpen("memory", "r", (thandle_t)&source, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize,
                               tiffMap, tiffUnmap);
    bool ok = false;
    if (tif) {
        uint32_t width = 0;
        uint32_t height = 0;
        uint16_t extraSamples = 0;
        uint16_t* sampleInfo = NULL;
        TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
        TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extraSamples, &sampleInfo);
        if (validSize(width, height)) {
            size_t count = (size_t)width * height;
            uint32_t* raster = (uint32_t*)_TIFFmalloc(count * sizeof(uint32_t));
            // Rows top first; libtiff associates (premultiplies) unassociated alpha itself.
            unsigned char* pixels = raster ? new (std::nothrow) unsigned char[count * 4] : NULL;
            if (pixels && TIFFReadRGBAImageOriented(tif, width, height, raster, ORIENTATION_TOPLEFT, 0)) {
                for (size_t i = 0; i < count; i++) {
                    uint32_t p = raster[i];
                    pixels[i * 4 + 0] = (unsigned char)TIFFGetR(p);
                    pixels[i * 4 + 1] = (unsigned char)TIFFGetG(p);
                    pixels[i * 4 + 2] = (unsigned char)TIFFGetB(p);
                    pixels[i * 4 + 3] = (unsigned char)TIFFGetA(p);
                }
                setPixels(pixels, (int)width, (int)height, extraSamples > 0, true);
                ok = true;
            } else {
                delete[] pixels;
            }
            if (raster) {
                _TIFFfree(raster);
            }
        }
        TIFFClose(tif);
    }
    TIFFSetErrorHandler(oldError);
    TIFFSetWarningHandler(oldWarning);
    return ok;
}

bool CCImage::_initWithRawData(void* pData, int nDatalen, int nWidth, int nHeight, int nBitsPerComponent)
{
    if (!validSize(nWidth, nHeight)) {
        return false;
    }
    // Only RGBA8888 pixels; a buffer shorter than the size claims is refused, not overread.
    size_t size = (size_t)nWidth * nHeight * 4;
    if ((size_t)nDatalen < size) {
        CCLog("cocos2d: raw image data too short: %d bytes for %d x %d", nDatalen, nWidth, nHeight);
        return false;
    }
    unsigned char* pixels = new (std::nothrow) unsigned char[size];
    if (!pixels) {
        return false;
    }
    memcpy(pixels, pData, size);
    setPixels(pixels, nWidth, nHeight, true, false);
    m_nBitsPerComponent = nBitsPerComponent;
    return true;
}

bool CCImage::_initWithEtc1Data(void* pData, int nDatalen)
{
    CCLog("cocos2d: Hardware ETC1 decoder not present. Using software decoder");
    const etc1_byte* header = (const etc1_byte*)pData;
    if (nDatalen < ETC_PKM_HEADER_SIZE || !etc1_pkm_is_valid(header)) {
        CCLog("etc1_pkm_is_valid");
        return false;
    }
    etc1_uint32 width = etc1_pkm_get_width(header);
    etc1_uint32 height = etc1_pkm_get_height(header);
    if (!validSize((long)width, (long)height)) {
        return false;
    }
    // The blocks must be all there: the header alone says nothing of the data behind it.
    size_t blocks = etc1_get_encoded_data_size(width, height);
    if ((size_t)nDatalen - ETC_PKM_HEADER_SIZE < blocks) {
        CCLog("cocos2d: ETC1 data too short: %d bytes for %u x %u", nDatalen, width, height);
        return false;
    }
    size_t rowBytes = (size_t)width * 3;
    unsigned char* pixels = new (std::nothrow) unsigned char[rowBytes * height];
    if (!pixels) {
        return false;
    }
    if (etc1_decode_image(header + ETC_PKM_HEADER_SIZE, pixels, width, height, 3, (etc1_uint32)rowBytes) != 0) {
        delete[] pixels;
        return false;
    }
    setPixels(pixels, (int)width, (int)height, false, false);
    return true;
}

bool CCImage::initWithString(const char* pText, int nWidth, int nHeight, ETextAlign eAlignMask, const char* pFontName,
                             int nSize)
{
    if (!pText || !*pText) {
        return false;
    }
    CCFreeTypeFont::RenderedText rendered;
    if (!CCFreeTypeFont::sharedFont()->renderText(pText, nWidth, nHeight, (int)eAlignMask, pFontName, nSize, &rendered)) {
        return false;
    }
    if (!validSize(rendered.width, rendered.height)) {
        return false;
    }
    unsigned char* pixels = new unsigned char[rendered.pixels.size()];
    memcpy(pixels, &rendered.pixels[0], rendered.pixels.size());
    setPixels(pixels, rendered.width, rendered.height, true, true);
    return true;
}

bool CCImage::saveToFile(const char* pszFilePath, bool bIsToRGB)
{
    if (!pszFilePath || !m_pData) {
        return false;
    }
    std::string extension = lowerExtension(pszFilePath);
    if (extension == ".png") {
        return _saveImageToPNG(pszFilePath, bIsToRGB);
    }
    if (extension == ".jpg" || extension == ".jpeg") {
        return _saveImageToJPG(pszFilePath);
    }
    CCLog("cocos2d: CCImage::saveToFile: unsupported file type %s", pszFilePath);
    return false;
}

bool CCImage::_saveImageToPNG(const char* pszFilePath, bool bIsToRGB)
{
    FILE* file = fopen(pszFilePath, "wb");
    if (!file) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    png_infop info = png ? png_create_info_struct(png) : NULL;
    if (!png || !info) {
        png_destroy_write_struct(&png, NULL);
        fclose(file);
        remove(pszFilePath);
        return false;
    }

    bool writeAlpha = m_bHasAlpha && !bIsToRGB;
    int inChannels = m_bHasAlpha ? 4 : 3;
    int outChannels = writeAlpha ? 4 : 3;
    std::vector<unsigned char> row((size_t)m_nWidth * outChannels);

    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(file);
        remove(pszFilePath);
        return false;
    }
    png_set_write_fn(png, file, pngWriteToFile, pngFlushFile);
    png_set_IHDR(png, info, m_nWidth, m_nHeight, 8, writeAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < m_nHeight; y++) {
        const unsigned char* in = m_pData + (size_t)y * m_nWidth * inChannels;
        for (int x = 0; x < m_nWidth; x++) {
            memcpy(&row[(size_t)x * outChannels], in + (size_t)x * inChannels, outChannels);
        }
        png_write_row(png, &row[0]);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    bool ok = fclose(file) == 0;
    if (!ok) {
        remove(pszFilePath);
    }
    return ok;
}

bool CCImage::_saveImageToJPG(const char* pszFilePath)
{
    FILE* file = fopen(pszFilePath, "wb");
    if (!file) {
        return false;
    }
    struct jpeg_compress_struct cinfo;
    JpegError error;
    cinfo.err = jpeg_std_error(&error.pub);
    error.pub.error_exit = jpegErrorExit;
    error.pub.output_message = jpegSilentOutput;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&cinfo);
        fclose(file);
        remove(pszFilePath);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = m_nWidth;
    cinfo.image_height = m_nHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);

    int inChannels = m_bHasAlpha ? 4 : 3;
    std::vector<unsigned char> row((size_t)m_nWidth * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const unsigned char* in = m_pData + (size_t)cinfo.next_scanline * m_nWidth * inChannels;
        for (int x = 0; x < m_nWidth; x++) {
            memcpy(&row[(size_t)x * 3], in + (size_t)x * inChannels, 3);
        }
        JSAMPROW rowPointer = &row[0];
        jpeg_write_scanlines(&cinfo, &rowPointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    bool ok = fclose(file) == 0;
    if (!ok) {
        remove(pszFilePath);
    }
    return ok;
}

NS_CC_END
