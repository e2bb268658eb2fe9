#ifndef TESTS_BASE_SUPPORT_RECORDEDROWS_H
#define TESTS_BASE_SUPPORT_RECORDEDROWS_H

#include "base/image/ImageCodec.h"

#include <cstddef>
#include <vector>

namespace basetest {

// What the decoder hands on, band by band, into a picture of its own; refuses the band
// numbered refuseBand (from 0). Each band is a buffer of its own, so a decoder that writes past
// the rows it asked for, or keeps writing into an old band, shows.
class RecordedRows : public base::ImageCodec::Rows
{
public:
    explicit RecordedRows(int refuseBand = -1);

    bool begin(int w, int h, int c, bool premultiplied, bool opaque) override;
    unsigned char* rowsAt(int first, int count) override;
    bool rowsDone(int first, int count) override;

    int refuseBand;
    int width = 0, height = 0, channels = 0;
    bool premultiplied = false;
    bool opaque = false;
    int nextRow = 0;
    int bands = 0;
    // the most bytes one band held
    size_t largestBand = 0;
    std::vector<unsigned char> band;
    std::vector<unsigned char> pixels;
};

} // namespace basetest

#endif
