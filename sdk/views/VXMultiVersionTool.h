#ifndef SDK_VIEWS_VXMULTIVERSIONTOOL_H
#define SDK_VIEWS_VXMULTIVERSIONTOOL_H

#include "host/ui/UIKitDefines.h"

// The rectangles, text alignments and button type every SDK view lays itself out with, so the
// views look alike on phones and tablets and on systems before and after 8.0. W and H are the
// screen's landscape width and height: below system version 8 the screen's bounds are
// portrait, so W is their height and H their width; from 8 on they are the bounds' own.
// Factors are taken in double precision of the float W and H, results kept as floats.
class VXMultiVersionTool
{
public:
    // (W, H).
    static host::CGSize getRectSize();
    // (0, 0, W, H): the payment views fill the screen.
    static host::CGRect getPayRect();
    // The panel of the account views: the screen inset by 0.2 W and 0.28 H on a tablet;
    // on a phone by 0.083 W and 0.158 H for iPhone class "4", 0.092 H for any other.
    static host::CGRect getLoginRect();
    // The screen inset by 0.2 W and 0.2 H on a tablet, else 0.15 W and 0.1 H.
    static host::CGRect getFindPasswordRect();

    static host::NSTextAlignment vxTextAlignmentLeft() { return host::NSTextAlignmentLeft; }
    static host::NSTextAlignment vxTextAlignmentCenter() { return host::NSTextAlignmentCenter; }
    static host::NSTextAlignment vxTextAlignmentRight() { return host::NSTextAlignmentRight; }
    // The system button type from system version 7 on, the custom type before.
    static host::UIButtonType vxButtonType();

    // The device's system version as a decimal number ("7.1.2" is 7.1).
    static double systemVersion();

private:
    // (dx, dy, W - 2 dx, H - 2 dy) with dx = fx W and dy = fy H.
    static host::CGRect insetScreen(double fx, double fy);
};

#endif
