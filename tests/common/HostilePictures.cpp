#include "common/HostilePictures.h"

#include <stdio.h>
#include <stdlib.h>

#include <jpeglib.h>

namespace gctest {

namespace {

Bytes progressiveJpegOfOnePixel()
{
    struct jpeg_compress_struct cinfo;
    struct jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = NULL;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 1;
    cinfo.image_height = 1;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    unsigned char pixel[3] = {200, 40, 40};
    JSAMPROW row = pixel;
    jpeg_write_scanlines(&cinfo, &row, 1);
    jpeg_finish_compress(&cinfo);
    Bytes jpeg(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    free(buffer);
    return jpeg;
}

} // namespace

Bytes progressiveJpegClaiming(unsigned short width, unsigned short height)
{
    Bytes jpeg = progressiveJpegOfOnePixel();
    // SOF2: marker, length (2), precision (1), then height and width, big-endian.
    for (size_t i = 0; i + 9 <= jpeg.size(); i++)
    {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC2)
        {
            jpeg[i + 5] = (unsigned char)(height >> 8);
            jpeg[i + 6] = (unsigned char)height;
            jpeg[i + 7] = (unsigned char)(width >> 8);
            jpeg[i + 8] = (unsigned char)width;
            return jpeg;
        }
    }
    return Bytes();
}

} // namespace gctest
