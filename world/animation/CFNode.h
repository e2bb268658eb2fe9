#ifndef WORLD_ANIMATION_CFNODE_H
#define WORLD_ANIMATION_CFNODE_H

// CFNode: placed inside a CFSprite, it follows the box of the sprite's current frame (at a
// fraction of it, its follow anchor) and draws another node there (the followed node, which
// is not its child: only the followed node's draw runs, in the CFNode's transform). A name
// plate or an effect that stays on a character's head whatever frame it shows.

#include "CCNode.h"

namespace QZRM {

class CFNode : public cocos2d::CCNode
{
public:
    // Each anchor coordinate is clamped into [0, 1].
    static CFNode* create(const cocos2d::CCPoint& anchor, cocos2d::CCNode* node);

    CFNode();
    virtual ~CFNode();

    virtual cocos2d::CCPoint getFAnchor() { return m_fAnchor; }
    // Stored as given, without clamping.
    virtual void setFAnchor(cocos2d::CCPoint anchor) { m_fAnchor = anchor; }
    virtual cocos2d::CCNode* getFNode() { return m_pFNode; }
    // A node that is this one, or a follow node whose chain of followed nodes comes back to
    // this one, is refused with a log line: drawing would never end.
    virtual void setFNode(cocos2d::CCNode* node);

    // Adds nothing: the node shows its followed node, not children of its own. The forms
    // with a z order keep the engine's behaviour.
    using cocos2d::CCNode::addChild;
    virtual void addChild(cocos2d::CCNode* child);
    // Inside a CFSprite, moves to the anchor's point of the sprite's frame box first.
    virtual void visit(void);
    virtual void draw(void);

private:
    cocos2d::CCPoint m_fAnchor;
    cocos2d::CCNode* m_pFNode;
};

} // namespace QZRM

#endif
