/*
 * Recomputes its position from the parent sprite's current frame box on each visit, then lets the
 * engine apply the transform and call draw, which forwards to the followed node. The followed node
 * is retained, and setFNode rejects links that would close a loop of follow nodes.
 */
#include "world/animation/CFNode.h"

#include "world/animation/CFSprite.h"

USING_NS_CC;

namespace QZRM {

namespace {

float clampToUnit(float value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// Whether drawing `node` would come back to `follower`: a follow node draws the node it
// follows, so a chain of follow nodes that returns to its start would draw for ever.
bool leadsBackTo(CCNode* node, const CFNode* follower)
{
    // The walk ends at null or at the first node that is not a CFNode. It cannot circle, because
    // setFNode, the one place that sets the link, refuses loops.
    for (CCNode* followed = node; followed;)
    {
        if (followed == follower)
        {
            return true;
        }
        CFNode* next = dynamic_cast<CFNode*>(followed);
        followed = next ? next->getFNode() : NULL;
    }
    return false;
}

} // namespace

CFNode* CFNode::create(const CCPoint& anchor, CCNode* node)
{
    CFNode* followNode = new CFNode();
    if (!followNode->init())
    {
        delete followNode;
        return NULL;
    }
    followNode->setFAnchor(CCPoint(clampToUnit(anchor.x), clampToUnit(anchor.y)));
    followNode->setFNode(node);
    followNode->autorelease();
    return followNode;
}

CFNode::CFNode()
    : m_pFNode(NULL)
{}

CFNode::~CFNode()
{
    CC_SAFE_RELEASE(m_pFNode);
}

void CFNode::setFNode(CCNode* node)
{
    if (leadsBackTo(node, this))
    {
        CCLog("CFNode: refused to follow a node that leads back to this one; the followed node "
              "stays as it was");
        return;
    }
    if (node != m_pFNode)
    {
        CC_SAFE_RETAIN(node);
        CC_SAFE_RELEASE(m_pFNode);
        m_pFNode = node;
    }
}

void CFNode::addChild(CCNode* child) {}

void CFNode::visit(void)
{
    CFSprite* sprite = dynamic_cast<CFSprite*>(m_pParent);
    if (sprite)
    {
        CCRect box = sprite->getFrameRect();
        CCPoint position(box.origin.x + box.size.width * m_fAnchor.x,
                         box.origin.y + box.size.height * m_fAnchor.y);
        if (m_pFNode)
        {
            // Puts the followed node's own anchor on the point. A box (10, 20, 40, 60) with anchor
            // (0.5, 1) gives (30, 80); an anchor offset of (10, 5) moves that to (20, 75).
            position = position - m_pFNode->getAnchorPointInPoints();
        }
        setPosition(position);
    }
    CCNode::visit();
}

void CFNode::draw(void)
{
    if (m_pFNode)
    {
        m_pFNode->draw();
    }
}

} // namespace QZRM
