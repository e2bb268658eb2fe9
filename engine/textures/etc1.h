#ifndef __ETC1_H__
#define __ETC1_H__

// ETC1 compressed textures and their PKM container: the utility functions the ETC texture
// class and the software decoder of CCImage build on.

#define ETC1_ENCODED_BLOCK_SIZE 8
#define ETC1_DECODED_BLOCK_SIZE 48

#ifndef ETC1_RGB8_OES
#define ETC1_RGB8_OES 0x8D64
#endif

typedef unsigned char etc1_byte;
typedef int etc1_bool;
typedef unsigned int etc1_uint32;

#define ETC_PKM_HEADER_SIZE 16

#ifdef __cplusplus
extern "C" {
#endif

// Decodes one 8-byte block into 4 x 4 RGB pixels (48 bytes, rows top first).
void etc1_decode_block(const etc1_byte* pIn, etc1_byte* pOut);

// Bytes of ETC1 data for an image of this size (whole 4 x 4 blocks).
etc1_uint32 etc1_get_encoded_data_size(etc1_uint32 width, etc1_uint32 height);

// Decodes width x height pixels of ETC1 blocks (rows of blocks top first) into pOut:
// pixelSize 2 (RGB565) or 3 (RGB888) bytes per pixel, stride bytes per row.
// Returns 0 on success, -1 for a bad pixel size or stride.
int etc1_decode_image(const etc1_byte* pIn, etc1_byte* pOut, etc1_uint32 width, etc1_uint32 height,
                      etc1_uint32 pixelSize, etc1_uint32 stride);

// Writes a PKM header for an image of this size.
void etc1_pkm_format_header(etc1_byte* pHeader, etc1_uint32 width, etc1_uint32 height);

// Whether the 16 bytes are a PKM header of ETC1 RGB data whose padded sizes fit the sizes.
etc1_bool etc1_pkm_is_valid(const etc1_byte* pHeader);
etc1_uint32 etc1_pkm_get_width(const etc1_byte* pHeader);
etc1_uint32 etc1_pkm_get_height(const etc1_byte* pHeader);

#ifdef __cplusplus
}
#endif

#endif
