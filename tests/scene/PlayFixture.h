#pragma once
// The game scene played by touch: where things are on screen, going to a
// station, buying it open, filling its pieces, and opening the truck.

#include "engine/scene/Node.h"
#include "scene/Catalogue.h"
#include "scene/PopUpBox.h"
#include "stations/Activity.h"
#include "tests/scene/GameSceneFixture.h"

class PlayTest : public GameSceneTest {
protected:
    // The scene point at the middle of a node's rectangle.
    static engine::Vec2 centreOf(const engine::Node* n);
    ActivityContainer* carousel() const;
    // Slides to the station and lets the slide end; false when it is not reached.
    bool goTo(ACTIVITY_TYPE type);
    void coins(unsigned amount);
    // Lets an overlay's opening or closing end, and the full-screen ad that
    // closing the catalogue may announce.
    void settle();
    // The sign opened and time run until the first customer orders.
    bool openUntilOrdered(float seconds = 40.f);
    // The finger at `at` (the product then hangs 50 above it).
    void dragTo(const engine::Vec2& from, const engine::Vec2& at);
    PopUpBox* popUp() const { return PopUpBox::getInstance(); }
    Catalogue* book() const { return Catalogue::getInstance(); }
};
