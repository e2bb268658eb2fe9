#ifndef __CCSCENE_H__
#define __CCSCENE_H__

#include "CCNode.h"

NS_CC_BEGIN

/** The root of a node tree the director runs; it fills the window, anchored at its centre
 *  but positioned by its bottom-left corner. */
class CC_DLL CCScene : public CCNode
{
public:
    CCScene();
    virtual ~CCScene();
    bool init();

    static CCScene* create(void);
};

NS_CC_END

#endif
