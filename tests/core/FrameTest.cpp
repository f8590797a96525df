/*
 * Checks what one frame of the engine does and in which order: input, posted tasks, actions,
 * updates, the scene switch, drawing, and the draining of the autorelease pool. Recorder nodes
 * append their names to a log owned by the fixture, and the tests compare that log with the
 * expected sequence after stepping the harness or ticking the Director directly. A scheduled node
 * is updated only while it belongs to the running scene, so a test attaches its nodes before it
 * steps. The last tests cover object lifetime and physics bodies, which follow the same entry into
 * and exit from the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Renderer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// A node that writes down every update it gets.
struct Recorder : Node {
    // Borrowed from the fixture and may be null, in which case update() records only the dt.
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void()> onUpdate;
    std::vector<float> dts;
    // The result is autoreleased, so it has to gain a parent or a retain before the pool drains at
    // the end of the frame.
    static Recorder* make(std::vector<std::string>* log, const std::string& name) {
        auto* r = new Recorder();
        r->autorelease();
        r->log = log;
        r->name = name;
        return r;
    }
    // The dt and the name are stored before the callback runs, so a node that unschedules itself
    // in onUpdate still leaves its entry for that frame.
    void update(float dt) override {
        dts.push_back(dt);
        if (log) log->push_back(name);
        if (onUpdate) onUpdate();
    }
};

struct Frames : ::testing::Test {
    engine::testing::Harness harness;
    Scene* scene = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene);
    }
    Recorder* add(const std::string& name) {
        Recorder* r = Recorder::make(&log, name);
        scene->addChild(r);
        return r;
    }
};

TEST_F(Frames, UpdatesRunInTheOrderAsked) {
    Recorder* a = add("a");
    Recorder* b = add("b");
    Recorder* c = add("c");
    // The nodes are scheduled in another order than they were added, which tells scheduling order
    // apart from child order.
    c->scheduleUpdate();
    a->scheduleUpdate();
    b->scheduleUpdate();
    a->scheduleUpdate();  // asking twice changes nothing
    harness.step();
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(Frames, UnschedulingInsideAnUpdateIsSafe) {
    Recorder* a = add("a");
    Recorder* b = add("b");
    Recorder* c = add("c");
    // In frame one a logs itself, then cancels itself and b before b has had its turn; c still
    // runs. In frame two only c is left, which gives a, c, c.
    a->onUpdate = [&] {
        a->unscheduleUpdate();
        b->unscheduleUpdate();
    };
    for (Recorder* r : {a, b, c}) r->scheduleUpdate();
    harness.step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "c"}));
}

TEST_F(Frames, RemovingANodeDuringAnotherUpdateStopsIt) {
    Recorder* a = add("a");
    Recorder* b = add("b");
    bool bMovedAfterRemoval = false;
    // The action would fire after 0.5 s, well inside the 1 s advanced below, so the flag stays
    // false only if removal stops the node's actions as well as its updates.
    b->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { bMovedAfterRemoval = true; })}));
    a->onUpdate = [&] {
        if (b && b->getParent()) {
            b->removeFromParent();
            // The lambda holds b by reference and runs again on later frames; clearing it keeps
            // those calls from touching a node that may already be destroyed.
            b = nullptr;
        }
    };
    a->scheduleUpdate();
    b->scheduleUpdate();
    harness.advance(1.f);
    EXPECT_FALSE(bMovedAfterRemoval);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b"), 0);
}

TEST_F(Frames, HiddenAndOffstageNodes) {
    Recorder* hidden = add("hidden");
    hidden->setVisible(false);
    hidden->scheduleUpdate();
    Recorder* offstage = Recorder::make(&log, "offstage");
    // Without a parent the node would go when the pool drains at the end of the step, so the test
    // holds its own reference until the scene has taken one.
    offstage->retain();
    offstage->scheduleUpdate();
    harness.step();
    EXPECT_EQ(log, std::vector<std::string>{"hidden"});
    scene->addChild(offstage);
    offstage->release();
    // The node's earlier scheduleUpdate() still counts: once it is in the scene it is updated
    // without being scheduled again. Being hidden does not stop updates either.
    harness.step();
    EXPECT_EQ(log, (std::vector<std::string>{"hidden", "hidden", "offstage"}));
}

TEST_F(Frames, FrameOrderIsInputActionsUpdatesPhysicsSwitchDrawingDrain) {
    harness.runScene(Scene::createWithPhysics());
    scene = harness.scene();
    ASSERT_NE(scene->getPhysicsWorld(), nullptr);

    Recorder* r = add("update");
    r->scheduleUpdate();
    r->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(0.f), CallFunc::create([&] { log.push_back("action"); })})));
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*) {
        log.push_back("touch");
        return false;
    };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, r);
    // The task is posted before the touch is queued, yet the touch is expected first, so the phase
    // of the frame decides and not the order of these calls.
    Director::getInstance().postToMainThread([&] { log.push_back("task"); });
    Director::getInstance().queueTouchBegan(0, Vec2(1, 1));
    struct Draw : Renderer {
        std::vector<std::string>* log;
        void drawQuad(const Texture2D*, const QuadVertex[4], const Color4B&) override { log->push_back("draw"); }
        void beginStencil(bool, float) override {}
        void beginClippedContent() override {}
        void endClip() override {}
    } renderer;
    renderer.log = &log;
    // The renderer is a local object, so the Director must be given null again before this test
    // returns.
    Director::getInstance().setRenderer(&renderer);
    LayerColor* visible = LayerColor::create(Color4B(1, 2, 3, 255));
    scene->addChild(visible);
    // Drops whatever the setup logged, so that the comparison covers exactly one frame.
    log.clear();
    // The request comes from inside an update. The visible layer would log "draw" if the old scene
    // were still drawn in this frame.
    r->onUpdate = [&] { Director::getInstance().replaceScene(Scene::create()); };
    harness.step();
    Director::getInstance().setRenderer(nullptr);
    // The switch happened before drawing: the new, empty scene drew nothing,
    // and the old scene's action never ran again.
    EXPECT_EQ(log, (std::vector<std::string>{"touch", "task", "action", "update"}));
    // Only addresses are compared here; the old scene is not read after the switch.
    EXPECT_NE(harness.scene(), scene);
}

TEST_F(Frames, SceneSwitchWaitsForTheEndOfTheFrameAndFirstRequestWins) {
    Scene* first = Scene::create();
    Scene* second = Scene::create();
    int oldSceneCallbacks = 0;
    Node* n = Node::create();
    scene->addChild(n);
    // This needs 0.02 s, but the switch comes at the end of the first 0.01 s step. The ten later
    // steps would be long enough for it to fire if the old scene were still running.
    n->runAction(Sequence::create({DelayTime::create(0.02f), CallFunc::create([&] { ++oldSceneCallbacks; })}));
    Director::getInstance().replaceScene(first);
    Director::getInstance().replaceScene(second);
    EXPECT_TRUE(Log::captured("Director: a scene switch is already pending; the later request is dropped"));
    EXPECT_EQ(harness.scene(), scene);
    EXPECT_TRUE(n->isRunning());
    harness.step(1, 0.01f);
    EXPECT_EQ(harness.scene(), first);
    EXPECT_TRUE(first->isRunning());
    harness.step(10, 0.01f);
    EXPECT_EQ(oldSceneCallbacks, 0);
}

TEST_F(Frames, DtIsNeverClamped) {
    Recorder* r = add("r");
    r->scheduleUpdate();
    harness.step(1, 5.f);
    ASSERT_EQ(r->dts.size(), 1u);
    EXPECT_EQ(r->dts[0], 5.f);
}

TEST_F(Frames, StoppedTimeNeverArrivesAsOneLongDt) {
    Recorder* r = add("r");
    r->scheduleUpdate();
    Director& director = Director::getInstance();
    // Four updates are expected: ticks 100.0, 100.5, 160.0 and 160.25. The tick at 101.0 and the
    // drawFrame call fall in the stopped period and add none. After the restart dts[2] must be at
    // most 0.1, not the 59 or more seconds that passed on the clock.
    director.mainLoopTick(100.0);
    director.mainLoopTick(100.5);
    director.stopAnimation();
    director.mainLoopTick(101.0);  // stopped: nothing runs
    director.drawFrame(1.f);
    director.startAnimation();
    director.mainLoopTick(160.0);
    director.mainLoopTick(160.25);
    ASSERT_EQ(r->dts.size(), 4u);
    EXPECT_NEAR(r->dts[1], 0.5f, 1e-6f);
    EXPECT_LE(r->dts[2], 0.1f);
    EXPECT_NEAR(r->dts[3], 0.25f, 1e-6f);
}

TEST_F(Frames, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
    Node* loose = Node::create();
    // The count is now two, one for the pool and one for the test; the drain takes the pool's
    // share and leaves one.
    loose->retain();
    EXPECT_TRUE(AutoreleasePool::current().contains(loose));
    harness.step();
    EXPECT_FALSE(AutoreleasePool::current().contains(loose));
    EXPECT_EQ(loose->getReferenceCount(), 1u);
    loose->release();
}

TEST_F(Frames, FailingInitialiserDeletesAndReturnsNull) {
    struct Picky : Node {
        bool initPicky(int value) { return value > 0; }
    };
    EXPECT_EQ(createWith<Picky>(&Picky::initPicky, 0), nullptr);
    Picky* ok = createWith<Picky>(&Picky::initPicky, 3);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(AutoreleasePool::current().contains(ok));
}

TEST_F(Frames, PhysicsBodiesJoinAndLeaveTheWorldWithTheirNode) {
    harness.runScene(Scene::createWithPhysics());
    PhysicsWorld* world = harness.scene()->getPhysicsWorld();
    Node* node = Node::create();
    node->setPhysicsBody(PhysicsBody::createCircle(3, PhysicsMaterial()));
    // Setting a body on a node outside the scene does not register it; the world counts it only
    // between addChild and removeFromParent.
    EXPECT_EQ(world->getBodyCount(), 0u);
    harness.scene()->addChild(node);
    EXPECT_EQ(world->getBodyCount(), 1u);
    EXPECT_EQ(node->getPhysicsBody()->getNode(), node);
    node->removeFromParent();
    EXPECT_EQ(world->getBodyCount(), 0u);
}

}  // namespace
