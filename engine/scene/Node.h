#pragma once
// The scene graph's node: transform, children, actions, per-frame update.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class PhysicsBody;

class Node : public Ref {
public:
    Node();
    ~Node() override;
    static Node* create();
    virtual bool init() { return true; }

    // --- transform -------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    // Fractions of the content size; the pivot of scale and rotation.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    // Layers place their origin at their position whatever their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // getScale() is the X scale.
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees; positive turns clockwise on screen.
    void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    // --- look (never cascaded to children) ------------------------------
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    // Keeps the low 8 bits of the value.
    virtual void setOpacity(int opacity);
    uint8_t getOpacity() const { return _opacity; }
    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }

    // --- tree ------------------------------------------------------------
    // A child that already has a parent is refused with a log line.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // cleanup stops the child's actions and updates (and its subtree's).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return _localZOrder; }
    // Children in draw order: by z-order, ties in the order they were added.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    Node* getChildByTag(int tag) const;
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    Node* getChildByName(const std::string& name) const;
    // The scene this node is in, or null.
    Scene* getScene() const;

    // --- geometry --------------------------------------------------------
    // Axis-aligned box of the transformed content rectangle in the parent's
    // space, whether or not the node is visible.
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the content's lower left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // --- life in the running scene --------------------------------------
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and updates of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // --- actions ---------------------------------------------------------
    // Applies the action's state at time 0 at once when the node is running;
    // otherwise the action waits until the node enters.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // Stops every running action of this node that moves it (a move, or a
    // sequence, repeat or ease holding one).
    void stopMoveActions();
    size_t getNumberOfRunningActions() const;

    // --- per-frame update -----------------------------------------------
    // Updates run in the order nodes asked for them; hidden nodes update too.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return _updateScheduled; }
    virtual void update(float dt) { (void)dt; }

    // --- physics -----------------------------------------------------------
    // The body sits on the node's anchor point plus its offset; registered
    // when the node enters a scene with a physics world.
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return _physicsBody; }

    // --- drawing ---------------------------------------------------------
    // Draws this node's own content with the node-to-world transform. This
    // empty one marks the node as drawing nothing, so the draw walk spends
    // no transform on it while it has no children; overrides do not call it.
    virtual void draw(Renderer& renderer, const AffineTransform& toWorld);
    // Children below z 0, itself, then the rest; skipped when hidden.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);

protected:
    void markTransformDirty();
    // Where the engine keeps the node's running move actions informed of
    // positions written from outside.
    friend class ActionManager;
    friend class PhysicsWorld;

    // What every frame reads or writes (the actions' writes, the draw
    // walk's tests) comes first, so a node costs the frame one cache line.
    Vec2 _position;
    float _rotation = 0.f;
    int _localZOrder = 0;
    bool _visible = true;
    uint8_t _opacity = 255;

private:
    mutable bool _transformDirty = true;
    bool _drawsNothing = false;
    mutable std::vector<Node*> _children;
    // Where the action manager keeps this node's actions, or -1.
    int _actionEntry = -1;

protected:
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    Vec2 _anchorPoint;
    Size _contentSize;
    bool _ignoreAnchorPointForPosition = false;
    Color3B _color;
    int _tag = -1;
    std::string _name;

private:
    void sortChildren() const;
    void detachChild(Node* child, bool cleanup);
    // Asks the memory for what the draw walk reads of this node and, for a
    // subclass, what its draw reads right after (the fields that follow).
    void prefetchFrameFields() const {
        __builtin_prefetch(&_position);
        __builtin_prefetch(&_transform);
        if (!_drawsNothing) __builtin_prefetch(reinterpret_cast<const char*>(this) + sizeof(Node));
    }

    Node* _parent = nullptr;
    mutable bool _childrenSorted = true;
    unsigned _orderOfArrival = 0;
    unsigned _nextArrival = 0;
    bool _running = false;
    bool _updateScheduled = false;
    PhysicsBody* _physicsBody = nullptr;
    // The rotation's cosine and sine, kept while the rotation holds.
    mutable float _trigRotation = 0.f, _cosRotation = 1.f, _sinRotation = 0.f;
    mutable AffineTransform _transform;
};

}  // namespace engine
