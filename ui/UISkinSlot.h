#ifndef UI_UISKINSLOT_H
#define UI_UISKINSLOT_H

#include "CCGeometry.h"

namespace QZRM {

class UISkin;

// A skin a widget shows only at times (a button's click skin, a radio panel's checked skin).
// A copy of a cached prototype takes its copy of the skin only when first asked for it: most
// windows close before any of their buttons is pressed. The prototype's skin is never shown
// or changed, so a late copy of it is the copy an early one would have been; and a slot that
// waits on it answers every question with that copy, made then.
class UISkinSlot
{
public:
    UISkinSlot();
    ~UISkinSlot();

    // Holds this skin (retained), or none.
    void hold(UISkin* skin);
    // The skin, copied now if it waits on a prototype; null when there is none.
    UISkin* get();
    // The skin only when it exists already: one not yet copied was never shown.
    UISkin* made() const { return m_pSkin; }
    bool isEmpty() const { return !m_pSkin && !m_pPrototype; }

    // Resizes the skin, or has its copy made at this size.
    void resize(const cocos2d::CCSize& size);

    // Takes a copy of the other's skin (none when it has none): at once, or when first needed
    // if the other is a cached prototype's or waits on one itself. Resized to the size when
    // one is given.
    void copyFrom(const UISkinSlot& other, bool lazily, const cocos2d::CCSize* size);

private:
    UISkinSlot(const UISkinSlot&);
    UISkinSlot& operator=(const UISkinSlot&);

    void clear();

    UISkin* m_pSkin;
    UISkin* m_pPrototype; // copied from when first needed, if m_pSkin is null
    bool m_bSized;
    cocos2d::CCSize m_size;
};

} // namespace QZRM

#endif
