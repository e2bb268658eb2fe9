#ifndef UI_CHECKABLE_H
#define UI_CHECKABLE_H

namespace QZRM {

// A widget of a group of which one is checked at a time (see GamePanel::setCheckedChild).
class Checkable
{
public:
    virtual ~Checkable() {}
    virtual bool isChecked() = 0;
    // Shows the state; raises no event.
    virtual void setCheckState(bool checked) = 0;
};

} // namespace QZRM

#endif
