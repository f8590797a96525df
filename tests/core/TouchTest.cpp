/*
 * Plays simulated taps and drags through the event dispatcher and compares what the listeners
 * logged with an expected list of strings. The fixture starts a scene on a harness, listen() ties
 * a logging listener to a node, and the handlers append to one shared vector that a test reads
 * after the gesture. Because whole vectors are compared, a wrong order fails just as a missing or
 * extra call does. The last test leaves listeners aside and checks how frame pixels turn into
 * design points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct Touches : ::testing::Test {
    engine::testing::Harness harness;
    Scene* scene = nullptr;
    std::vector<std::string> events;
    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene);
    }
    // The handlers capture this and write to events, so they must not be called once the fixture
    // is gone. The x coordinate is cut to an int, which gives entries such as "a began 10". The
    // claims flag is simply what onTouchBegan returns.
    TouchListener* listen(Node* node, const std::string& name, bool claims) {
        auto* l = TouchListener::create();
        l->onTouchBegan = [this, name, claims](Touch* t) {
            events.push_back(name + " began " + std::to_string(int(t->getLocation().x)));
            return claims;
        };
        l->onTouchMoved = [this, name](Touch* t) {
            events.push_back(name + " moved " + std::to_string(int(t->getLocation().x)));
        };
        l->onTouchEnded = [this, name](Touch*) { events.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*) { events.push_back(name + " cancelled"); };
        Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
};

TEST_F(Touches, OnlyAClaimedTouchGetsMovedAndEnded) {
    Node* a = Node::create();
    scene->addChild(a);
    listen(a, "a", false);
    // Two steps from x 10 to 30 give moves at 20 and 30. Listener a refuses the touch, so neither
    // of them is logged for it.
    harness.drag(Vec2(10, 0), Vec2(30, 0), 2);
    EXPECT_EQ(events, std::vector<std::string>{"a began 10"});
    events.clear();
    Node* b = Node::create();
    // Order -1 puts b behind a, so a is still asked first, and its refusal lets the touch go on to
    // b.
    scene->addChild(b, -1);
    listen(b, "b", true);
    harness.drag(Vec2(10, 0), Vec2(30, 0), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"a began 10", "b began 10", "b moved 20", "b moved 30", "b ended"}));
}

TEST_F(Touches, FrontMostNodeIsAskedFirst) {
    Node* back = Node::create();
    Node* front = Node::create();
    Node* frontChild = Node::create();
    Node* behindParent = Node::create();
    scene->addChild(front, 5);
    scene->addChild(back, 1);
    front->addChild(frontChild);
    front->addChild(behindParent, -1);
    for (auto [node, name] : std::vector<std::pair<Node*, std::string>>{
             {back, "back"}, {front, "front"}, {frontChild, "frontChild"}, {behindParent, "behindParent"}})
        listen(node, name, false);
    // The nodes were registered back first, so registration order cannot explain the result. The
    // subtree of front (5) comes before back (1), and inside it the child at 0 lies over its
    // parent while the one at -1 lies under it.
    harness.tap(Vec2(1, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"frontChild began 1", "front began 1", "behindParent began 1",
                                                "back began 1"}));
}

TEST_F(Touches, SwallowingStopsTheOffer) {
    Node* back = Node::create();
    Node* front = Node::create();
    scene->addChild(back);
    scene->addChild(front);
    // Both nodes have the same order, so the one added later is in front. The back listener would
    // claim the touch, which makes its silence the proof that it was not asked.
    listen(back, "back", true);
    listen(front, "front", true)->setSwallowTouches(true);
    harness.tap(Vec2(1, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"front began 1", "front ended"}));
}

TEST_F(Touches, ListenersOfNodesOutsideTheSceneAreNotAsked) {
    Node* offstage = Node::create();
    // This reference keeps the node alive without a parent while the tap is played. It must be
    // balanced by the release below, after which the listener count has to fall to zero.
    offstage->retain();
    listen(offstage, "offstage", true);
    harness.tap(Vec2(1, 1));
    EXPECT_TRUE(events.empty());
    offstage->release();
    harness.step();
    EXPECT_EQ(Director::getInstance().getEventDispatcher().getListenerCount(), 0u);
}

TEST_F(Touches, RemovingAllListenersSparesTheEngines) {
    Node* a = Node::create();
    scene->addChild(a);
    listen(a, "a", false);
    auto* own = TouchListener::create();
    own->onTouchBegan = [this](Touch*) {
        events.push_back("engine");
        return false;
    };
    Director::getInstance().getEventDispatcher().addEngineListener(own, -10);
    Director::getInstance().getEventDispatcher().removeAllEventListeners();
    harness.tap(Vec2(1, 1));
    EXPECT_EQ(events, std::vector<std::string>{"engine"});
    // The listener has no node and outlives removeAllEventListeners(), so it is taken out by hand
    // before the fixture its handler writes to is destroyed.
    Director::getInstance().getEventDispatcher().removeEventListener(own);
}

TEST_F(Touches, AHandlerMayRemoveListenersAndNodesMidTouch) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    auto* l = listen(b, "b", true);
    // Replaces the handler listen() installed, hence an entry without a coordinate. It claims the
    // touch, but its own listener is already removed by then, so no "b ended" follows and a is not
    // asked.
    l->onTouchBegan = [&](Touch*) {
        events.push_back("b began");
        Director::getInstance().getEventDispatcher().removeAllEventListeners();
        a->removeFromParent();
        return true;
    };
    listen(a, "a", true);
    harness.tap(Vec2(1, 1));
    EXPECT_EQ(events, std::vector<std::string>{"b began"});
}

TEST_F(Touches, FramePixelsMapToDesignPointsYUp) {
    // A second harness beside the fixture's own. Its frame is twice the design size, so 1280 by
    // 640 pixels cover 640 by 320 points, and the top left pixel (0, 0) lands at (0, 320).
    engine::testing::Harness big(Size(1280, 640));
    GLView* view = Director::getInstance().getOpenGLView();
    Vec2 p = view->frameToDesign(Vec2(0, 0));
    EXPECT_EQ(p, Vec2(0, 320));
    p = view->frameToDesign(Vec2(1280, 640));
    EXPECT_EQ(p, Vec2(640, 0));
    EXPECT_FLOAT_EQ(view->getScaleX(), 2.f);
}

}  // namespace
