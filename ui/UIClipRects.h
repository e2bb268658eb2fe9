#ifndef UI_UICLIPRECTS_H
#define UI_UICLIPRECTS_H

#include "CCGeometry.h"

namespace cocos2d {
class CCNode;
}

// The clip-rect stack: clipping widgets push their visible box before they draw their children
// and pop it afterwards; the scissor test always clips to the intersection of every box on the
// stack, and an empty stack switches it off. One stack per process, used while drawing, on the
// main thread. The window layer creates it and deletes it.
namespace QZRM {

// Creates a new, empty stack (an existing one is deleted first).
void initClipRects();

// Deletes the stack. A push after this starts a new one.
void clearClipRects();

// Appends a copy of the rectangle and clips to the new intersection.
void pushClipRect(const cocos2d::CCRect& rect);

// Drops the last rectangle (nothing on an empty stack) and clips to what remains.
void popClipRect();

// Points (true, the start): rectangles are in scene points and the view scales them.
// Pixels: rectangles go to the graphics library as they are (drawing into a texture).
// The current scissor changes with the next push or pop.
void setClipInPoints(bool inPoints);

// The overlap of a and b; the zero rectangle when they do not overlap (touching edges
// included), which clips everything away.
cocos2d::CCRect intersectClipRect(const cocos2d::CCRect& a, const cocos2d::CCRect& b);

// How many rectangles the stack holds (0 without a stack).
unsigned int clipRectCount();

// The node's own box (origin to content size) in scene points, through the node's and every
// ancestor's transform: a scaled or moved window clips its scrolling panels where they show.
cocos2d::CCRect clipRectOf(cocos2d::CCNode* node);

// Draws the node as the engine's visit does, its children clipped to clipRectOf(node).
// Nothing for a hidden node.
void visitClipped(cocos2d::CCNode* node);

} // namespace QZRM

#endif
