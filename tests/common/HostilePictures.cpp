/*
 * Builds small picture files in memory whose headers claim sizes unrelated to the data behind
 * them. For the JPEG, libjpeg compresses one real pixel and the size fields of the result are then
 * overwritten. The TIFF is written byte by byte in a fixed layout. Both builders return empty
 * bytes when they cannot make the file, so a caller has to check for that.
 */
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
    // The error handler must be in place before jpeg_create_compress, which can already report
    // errors.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = NULL;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 1;
    cinfo.image_height = 1;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set first; they also clear the scan script,
    // so the progression comes after them.
    jpeg_set_defaults(&cinfo);
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    unsigned char pixel[3] = {200, 40, 40};
    JSAMPROW row = pixel;
    jpeg_write_scanlines(&cinfo, &row, 1);
    jpeg_finish_compress(&cinfo);
    // The buffer and size are final only after jpeg_finish_compress, and the buffer is the
    // caller's to free.
    Bytes jpeg(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    free(buffer);
    return jpeg;
}

void appendLittleEndian(Bytes* bytes, unsigned value, int size)
{
    for (int i = 0; i < size; i++)
    {
        bytes->push_back((unsigned char)(value >> (8 * i)));
    }
}

// A directory entry whose value (one or two shorts, or one long) fits in the entry itself.
void appendEntry(Bytes* bytes, unsigned tag, unsigned type, unsigned count, unsigned first,
                 unsigned second = 0)
{
    const unsigned kShort = 3;
    appendLittleEndian(bytes, tag, 2);
    appendLittleEndian(bytes, type, 2);
    appendLittleEndian(bytes, count, 4);
    if (type == kShort)
    {
        // A single short fills the first two bytes of the value field and zeros the rest, so each
        // entry stays 12 bytes long.
        appendLittleEndian(bytes, first, 2);
        appendLittleEndian(bytes, second, 2);
    }
    else
    {
        appendLittleEndian(bytes, first, 4);
    }
}

} // namespace

Bytes uncompressedTiffClaiming(const TiffClaim& claim)
{
    const unsigned kShort = 3, kLong = 4, kEntries = 10;
    const unsigned rows = claim.rowsPerStrip ? claim.rowsPerStrip : 1;
    const unsigned strips = (claim.height + rows - 1) / rows;
    // The count is rounded up: height 5 at 3 rows per strip gives (5 + 2) / 3 = 2. Three short
    // offsets would not fit in an entry, and height 0 gives no strip.
    if (strips < 1 || strips > 2)
    {
        return Bytes();
    }
    // 8 + 2 + 120 + 4 puts the pixels at byte 134, and those of a second strip at 136.
    const unsigned pixelsAt = 8 + 2 + kEntries * 12 + 4;
    Bytes tiff = {'I', 'I', 42, 0};
    appendLittleEndian(&tiff, 8, 4);
    appendLittleEndian(&tiff, kEntries, 2);
    // The entries must rise by tag, and their number must equal kEntries, on which pixelsAt rests.
    appendEntry(&tiff, 256, kLong, 1, claim.width);  // ImageWidth
    appendEntry(&tiff, 257, kLong, 1, claim.height); // ImageLength
    appendEntry(&tiff, 258, kShort, 1, claim.bitsPerSample);
    appendEntry(&tiff, 259, kShort, 1, 1); // no compression
    appendEntry(&tiff, 262, kShort, 1, 2); // RGB
    // the strips' offsets and byte counts, two bytes of pixels each
    appendEntry(&tiff, 273, kShort, strips, pixelsAt, pixelsAt + 2);
    appendEntry(&tiff, 277, kShort, 1, claim.samplesPerPixel);
    appendEntry(&tiff, 278, kLong, 1, rows);
    appendEntry(&tiff, 279, kShort, strips, 2, 2);
    appendEntry(&tiff, 284, kShort, 1, 1); // samples of a pixel together
    appendLittleEndian(&tiff, 0, 4);       // no next directory
    appendLittleEndian(&tiff, 0x80808080u, 4);
    return tiff;
}

Bytes progressiveJpegClaiming(unsigned short width, unsigned short height)
{
    Bytes jpeg = progressiveJpegOfOnePixel();
    // SOF2: marker, length (2), precision (1), then height and width, big-endian.
    for (size_t i = 0; i + 9 <= jpeg.size(); i++)
    {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC2)
        {
            // The loop's bound keeps i + 8 inside the buffer. A width of 300 is stored as 1 and
            // 44.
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
