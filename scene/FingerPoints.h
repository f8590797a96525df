#pragma once
// Where the finger has to be for a move on the play screen to work. The
// touch handlers test a finger with these, and the hints ask them for the
// point that passes the same test, so a hint never shows a move the touch
// code refuses. Points are scene points, the finger's own, not the raised
// point where a held product hangs.

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"
#include "stations/Activity.h"

class CottonCandyMachine;
class TrashCan;

struct FingerPoints {
    // A held product and the left hand hang this far above the finger.
    static constexpr float kFingerOffset = 50.f;

    // A child's rectangle, in its parent `space`, under the finger (edges
    // count); and the finger on the middle of it.
    static bool on(const engine::Node* space, const engine::Node* child, const engine::Vec2& finger);
    static engine::Vec2 onPoint(const engine::Node* space, const engine::Node* child);
    // The same for a rectangle in `space`.
    static engine::Vec2 onPoint(const engine::Node* space, const engine::Rect& box);
    // A sprite tested relative to its own anchor (the scene's buttons, the
    // sign's rim, the cheque); and the finger that passes that test.
    static bool onAnchored(const engine::Node* sprite, const engine::Node* box, const engine::Vec2& finger);
    // `at` picks the point inside the box: (0.5, 0.5) its middle, (0, 0) its
    // lower left corner.
    static engine::Vec2 onAnchoredPoint(const engine::Node* sprite, const engine::Node* box,
                                        const engine::Vec2& at = engine::Vec2(0.5f, 0.5f));

    // Where a station's stand product is taken from: a child and the space
    // it is tested in (the cotton-candy stick also answers on its own
    // picture); none for a station without a stand product.
    using Area = Activity::StandArea;
    static Area standGrabArea(Activity* station);

    // The floss on the cotton-candy machine circles with the spinner: it is
    // taken on its picture or anywhere inside the circle it runs on, so the
    // spinner's middle always takes it.
    static bool onFloss(const CottonCandyMachine* machine, const engine::Vec2& finger);
    static engine::Vec2 onFlossPoint(const CottonCandyMachine* machine);

    // The stand row that takes a held part of this category at the station,
    // as the drop tests it: the target's rectangle (the target's place in
    // its station, compared unconverted with scene points). None when no row
    // takes it now (a topping while the cup stands at the machine, a heap
    // into a filled cup, sugar while floss is on the machine).
    static std::optional<engine::Rect> standTarget(Activity* station, PRODUCT_CATEGORY held);
    // What a held product is tested with, hanging at its own position.
    static engine::Rect heldRect(const Product* held);
    // The finger that hangs a held part's middle on the target's middle.
    static engine::Vec2 onStandPoint(Activity* station, PRODUCT_CATEGORY held);

    // The held product (the finger raised) on the customer's face picture.
    static bool onFace(const engine::Sprite* face, const engine::Vec2& finger);
    static engine::Vec2 onFacePoint(const engine::Sprite* face);

    // The finger itself on the trash can's tag, the can where it stands now;
    // and, for a can that will peek in from `from` and slide to `to` while a
    // product is held, a finger on the tag at both places when there is one.
    static bool onTrashTag(const TrashCan* can, const engine::Vec2& finger);
    static engine::Vec2 onTrashTagPoint(const TrashCan* can, const engine::Vec2& from, const engine::Vec2& to);
};
