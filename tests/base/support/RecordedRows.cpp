/*
 * Takes a decoder's output band by band: rowsAt lends a zeroed buffer and rowsDone copies it into
 * the whole picture that begin sized, so begin comes first and the two then alternate.
 */
#include "base/support/RecordedRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace basetest {

RecordedRows::RecordedRows(int refuseBand)
    : refuseBand(refuseBand)
{}

bool RecordedRows::begin(int w, int h, int c, bool premultiplied, bool opaque)
{
    width = w, height = h, channels = c, this->premultiplied = premultiplied;
    this->opaque = opaque;
    pixels.assign((size_t)w * h * c, 0);
    return true;
}

unsigned char* RecordedRows::rowsAt(int first, int count)
{
    EXPECT_EQ(first, nextRow) << "rows in order, none left out";
    band.assign((size_t)count * width * channels, 0);
    largestBand = std::max(largestBand, band.size());
    return band.data();
}

bool RecordedRows::rowsDone(int first, int count)
{
    memcpy(&pixels[(size_t)first * width * channels], band.data(), band.size());
    nextRow = first + count;
    // The number is compared before it is counted up, so a refuseBand of 0 stops at the first band
    // and -1 at none.
    return bands++ != refuseBand;
}

} // namespace basetest
