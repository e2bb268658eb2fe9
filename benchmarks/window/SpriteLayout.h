#ifndef BENCHMARKS_WINDOW_SPRITELAYOUT_H
#define BENCHMARKS_WINDOW_SPRITELAYOUT_H

// Where window_bench's sprites go: the same places for the engine's program and for LÖVE's
// script (which the bench writes with these numbers), whole pixels inside a 1136x640 frame,
// from a fixed sequence.

namespace benchmarks {

const int kFrameWidth = 1136;
const int kFrameHeight = 640;
const int kPictureSize = 32;

// The i-th sprite's bottom-left corner, in pixels from the frame's bottom left.
inline void spritePlace(int i, int* x, int* y)
{
    unsigned int state = 2166136261u ^ (unsigned int)i * 16777619u;
    state = state * 1103515245u + 12345u;
    *x = (int)((state >> 8) % (unsigned int)(kFrameWidth - kPictureSize));
    state = state * 1103515245u + 12345u;
    *y = (int)((state >> 8) % (unsigned int)(kFrameHeight - kPictureSize));
}

} // namespace benchmarks

#endif
