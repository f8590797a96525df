/*
 * Implements the scene graph: transforms, child ownership, entering and leaving the running scene,
 * and the draw walk. Setters only mark the transform dirty, and the matrix is rebuilt when next
 * asked for; child order is likewise sorted on demand. A parent holds one reference to each child,
 * while the child's _parent is a plain pointer. Adding a child to a running node enters it at
 * once, and removal exits it before unlinking. Actions, updates, events and physics live in the
 * Stage services, which know the node by its address.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Walks a snapshot of the children, each kept alive through its turn, so a
// callback may change the tree under the walk.
template <class Visit>
void forEachKept(std::vector<Node*> children, Visit visit) {
    // All are retained before the first visit, since one child's callback may remove a sibling
    // whose turn is still to come.
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        visit(child);
        child->release();
    }
}

// The anchor point in the node's own points.
Vec2 pivotOf(const Vec2& anchor, const Size& size) { return Vec2(anchor.x * size.width, anchor.y * size.height); }

}  // namespace

Node::Node() = default;

Node::~Node() {
    StageServices& services = Stage::services();
    // The services refer to this node by pointer, so it has to be withdrawn from them before its
    // memory goes.
    services.removeAllActionsFromTarget(this);
    services.unscheduleUpdate(this);
    services.removeEventListenersForTarget(this);
    if (_physicsBody) services.dropPhysicsBody(this);
    for (Node* child : _children) {
        // A child may outlive this node through other references, so its link to the parent is
        // cleared before the release.
        child->_parent = nullptr;
        child->release();
    }
}

Node* Node::create() { return createWithInit<Node>(); }

// --- transform -------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    _position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, _scaleY); }
void Node::setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

void Node::setRotation(float degrees) {
    _rotation = degrees;
    markTransformDirty();
}

// Values wrap rather than clamp: 256 becomes 0 and -1 becomes 255.
void Node::setOpacity(int opacity) { _opacity = uint8_t(opacity & 0xFF); }

void Node::markTransformDirty() { _transformDirty = true; }

AffineTransform Node::getNodeToParentTransform() const {
    if (!_transformDirty) return _transform;
    // Sine and cosine are cached apart from the matrix, so a node that only moves or scales does
    // not recompute them. The initial 0, 1 and 0 already match an unrotated node.
    if (_rotation != _trigRotation) {
        const float radians = _rotation * float(M_PI) / 180.f;
        _cosRotation = std::cos(radians);
        _sinRotation = std::sin(radians);
        _trigRotation = _rotation;
    }
    const float cosR = _cosRotation, sinR = _sinRotation;
    const Vec2 pivot = pivotOf(_anchorPoint, _contentSize);
    // Positive degrees turn clockwise with y up.
    AffineTransform t;
    // At 90 degrees and scale 1 this gives a = 0 and b = -1, so the point (1, 0) goes to (0, -1),
    // a clockwise quarter turn.
    t.a = cosR * _scaleX;
    t.b = -sinR * _scaleX;
    t.c = sinR * _scaleY;
    t.d = cosR * _scaleY;
    Vec2 origin = _ignoreAnchorPointForPosition ? _position + pivot : _position;
    // The translation makes the pivot land on origin. With size 100 x 50, anchor 0.5, position
    // (200, 200) and no rotation or scale, the lower left corner lands at (150, 175); when the
    // anchor is ignored, origin gains the pivot and the corner lands at (200, 200).
    t.tx = origin.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = origin.y - (t.b * pivot.x + t.d * pivot.y);
    _transform = t;
    _transformDirty = false;
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Concatenates from the node outwards, so its own transform applies first and the root's last.
    for (const Node* p = _parent; p; p = p->_parent) t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2::ZERO, _contentSize));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - pivotOf(_anchorPoint, _contentSize);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + pivotOf(_anchorPoint, _contentSize));
}

// --- tree ------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

// The null tests here only avoid reading through a null pointer; the refusal and its log line come
// from the three-argument overload, where both shorter forms end.
void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->_tag : -1); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("Node: refused to add a null child");
        return;
    }
    if (child->_parent) {
        log("Node: refused to add a child that already has a parent");
        return;
    }
    // Starting at this node also refuses adding a node to itself. A root has no parent and passes
    // the test above, and a cycle would make upward walks such as getScene endless.
    for (const Node* p = this; p; p = p->_parent) {
        if (p == child) {
            log("Node: refused to add a node to its own subtree");
            return;
        }
    }
    // This is the parent's reference, given back in detachChild or in the destructor.
    child->retain();
    child->_parent = this;
    child->_localZOrder = localZOrder;
    child->_tag = tag;
    child->_orderOfArrival = _nextArrival++;
    _children.push_back(child);
    _childrenSorted = false;
    // Entering comes last, so that onEnter finds the child fully linked, with its order and tag
    // set.
    if (_running) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // A temporary reference keeps the child alive through its callbacks and the unlinking, even if
    // the parent held the last one.
    child->retain();
    if (child->_running) child->onExit();
    if (cleanup) child->cleanup();
    // Looked up only now, after the callbacks, because onExit or cleanup may have changed the list
    // or already removed the child.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        _children.erase(it);
        child->_parent = nullptr;
        child->release();
    }
    child->release();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    forEachKept(_children, [&](Node* child) {
        // An earlier child's callback may have taken this one out of the tree, so its parent is
        // checked again.
        if (child->_parent == this) detachChild(child, cleanup);
    });
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    // A reordered child counts as the newest among its z ties.
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = _nextArrival++;
    _childrenSorted = false;
}

void Node::setLocalZOrder(int localZOrder) {
    if (_parent) {
        // An unchanged order is ignored here, so the node keeps its place among ties, whereas
        // calling reorderChild directly moves it behind them. Going through the parent also flags
        // the list for sorting.
        if (localZOrder != _localZOrder) _parent->reorderChild(this, localZOrder);
    } else {
        _localZOrder = localZOrder;
    }
}

void Node::sortChildren() const {
    if (_childrenSorted) return;
    // std::sort is not stable, so the arrival number settles ties and keeps the draw order
    // repeatable.
    std::sort(_children.begin(), _children.end(), [](const Node* l, const Node* r) {
        if (l->_localZOrder != r->_localZOrder) return l->_localZOrder < r->_localZOrder;
        return l->_orderOfArrival < r->_orderOfArrival;
    });
    _childrenSorted = true;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return _children;
}

Node* Node::getChildByTag(int tag) const {
    // When tags repeat, the first child in draw order wins.
    for (Node* child : getChildren())
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren())
        if (child->_name == name) return child;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    // The topmost ancestor counts only if it is a Scene; a detached subtree yields null.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// --- life in the running scene ---------------------------------------------

void Node::onEnter() {
    // Set before any callback, so a child added during the walk below is entered by addChild
    // itself.
    _running = true;
    if (_physicsBody) Stage::services().bodyEntered(this);
    // Pending actions start now; a leading call may change the tree.
    Stage::services().resumeTarget(this);
    forEachKept(getChildren(), [&](Node* child) {
        // By this child's turn a callback may have removed it, stopped this node or entered the
        // child already; the three tests cover these cases and prevent a second onEnter.
        if (child->_parent == this && _running && !child->_running) child->onEnter();
    });
}

void Node::onExit() {
    // Cleared first, so a child added while the node is leaving is not entered.
    _running = false;
    Stage::services().pauseTarget(this);
    if (_physicsBody) Stage::services().bodyLeft(this);
    forEachKept(getChildren(), [](Node* child) {
        if (child->_running) child->onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    forEachKept(_children, [](Node* child) { child->cleanup(); });
}

// --- actions ---------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node: refused to run a null action");
        return nullptr;
    }
    // The last argument is true while the node is outside a running scene; onEnter later resumes
    // the target.
    Stage::services().addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { Stage::services().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action) Stage::services().removeAction(action, this);
}

void Node::stopMoveActions() { Stage::services().removeMoveActionsFromTarget(this); }

size_t Node::getNumberOfRunningActions() const {
    return Stage::services().getNumberOfRunningActionsInTarget(this);
}

// --- per-frame update ------------------------------------------------------

void Node::scheduleUpdate() {
    _updateScheduled = true;
    Stage::services().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    _updateScheduled = false;
    Stage::services().unscheduleUpdate(this);
}

// --- physics ---------------------------------------------------------------

void Node::setPhysicsBody(PhysicsBody* body) {
    // Setting the same body again does nothing; otherwise the service carries out the change, and
    // _physicsBody is not written here.
    if (body != _physicsBody) Stage::services().setPhysicsBody(this, body);
}

// --- drawing ---------------------------------------------------------------

void Node::draw(Renderer&, const AffineTransform&) { _drawsNothing = true; }

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Hiding a node skips its whole subtree, as the children are reached only from here.
    if (!_visible) return;
    // The flag is set by the base draw, so a plain node has to pass through here once before it
    // can be skipped.
    if (_drawsNothing && _children.empty()) return;
    const AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    // Sorted before the walk, because the split around z 0 below relies on ascending order. The
    // child list must then stay unchanged until the walk ends, since count is fixed and children
    // are reached by index.
    sortChildren();
    // Children lie apart on the heap: each one's frame fields are asked for
    // two children ahead, so the walk waits for memory less.
    const size_t count = _children.size();
    const auto visitChild = [&](size_t c) {
        if (c + 2 < count) _children[c + 2]->prefetchFrameFields();
        _children[c]->visit(renderer, toWorld);
    };
    // The first two have no earlier sibling to request them, so they are fetched up front.
    for (size_t c = 0; c < 2 && c < count; ++c) _children[c]->prefetchFrameFields();
    size_t i = 0;
    // For children at z -1, 0 and 2, this loop draws the first, then the node draws itself, and
    // the last loop carries on from the same index with the other two.
    for (; i < count && _children[i]->_localZOrder < 0; ++i) visitChild(i);
    draw(renderer, toWorld);
    for (; i < count; ++i) visitChild(i);
}

}  // namespace engine
