#ifndef SDK_VIEWS_VXUITEXTFIELD_H
#define SDK_VIEWS_VXUITEXTFIELD_H

#include "host/ui/UITextField.h"

// The text field of every SDK form: its icons and text keep clear of its rounded edges. Each
// rectangle is the plain field's, moved sideways with its width kept: the left view 10 points
// right (15 on a tablet), the right view 10 left (15), the text 5 right (10) of where the plain
// field puts it after the moved left view, editing or not.
class VXUITextField : public host::UITextField
{
public:
    static std::shared_ptr<VXUITextField> create(const host::CGRect& frame);

    host::CGRect leftViewRectForBounds(const host::CGRect& bounds) const override;
    host::CGRect rightViewRectForBounds(const host::CGRect& bounds) const override;
    host::CGRect textRectForBounds(const host::CGRect& bounds) const override;
    host::CGRect editingRectForBounds(const host::CGRect& bounds) const override;

private:
    static host::CGRect shifted(host::CGRect rect, double dx);
    static double sideViewShift();
    static double textShift();
};

#endif
