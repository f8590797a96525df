// The popcorn station: machines that pop kernels into their glass, sauce
// bowls, the stand cup, what can be ordered and what is saved.

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Move.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "framework/managers/VQColorManager.h"
#include "products/popcorn/ProductPopcorn.h"
#include "scene/SceneGame.h"
#include "scene/Table.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/popcorn/PopcornBowl.h"
#include "stations/popcorn/PopcornMachine.h"
#include "products/popcorn/PopcornSprite.h"
#include "tests/stations/StationsFixture.h"

namespace {

// Gives a running total of the pop sounds recorded so far, so a test has to compare the values
// before and after the part it measures. Without a recorder the total is 0.
int pops() {
    int count = 0;
    if (engine::AudioRecorder* recorder = engine::AudioEngine::getInstance().getRecorder())
        for (const auto& call : recorder->calls())
            if (call.what == "playEffect" && call.path.find("popcorn_pop_") != std::string::npos) ++count;
    return count;
}

// Counts the sprites in the corn layer, whether they are still falling or already at rest. A pop
// adds five, so this is not the number of portions.
size_t kernels(const PopcornMachine* machine) { return machine->getCornLayer()->getChildrenCount(); }

// Fixture for the popcorn tests. They work either on the shared station, reached through
// station(), machine() and bowl(), or on single machines and bowls created apart from it.
class PopcornStationTest : public StationsTest {
protected:
    // The parent check lets a test call this again and again: the station joins the scene on the
    // first call and is just returned afterwards. Stored values that the station should start from
    // must be written before the first call, and machine() and bowl() count as such calls.
    ActivityPopcorn* station() {
        ActivityPopcorn* popcorn = ActivityPopcorn::getInstance();
        if (popcorn && !popcorn->getParent()) add(popcorn);
        return popcorn;
    }
    PopcornMachine* machine(int m) { return station()->getPopcornMachine(m); }
    PopcornBowl* bowl(int k) { return station()->getPopcornBowl(k); }
    // Makes a machine that belongs to no station and unlocks it, so a test can fill and grab
    // without setting up storage first.
    PopcornMachine* looseMachine() {
        PopcornMachine* m = PopcornMachine::createWithPopcornMachineName(POPCORNMACHINE_RIGHT);
        if (m) {
            add(m);
            m->setLocked(false);
        }
        return m;
    }
};

// --- the machine ------------------------------------------------------------------

TEST_F(PopcornStationTest, AFillPopsFiveKernelsEveryFifthOfASecondOncePerPortion) {
    PopcornMachine* m = looseMachine();
    ASSERT_NE(m, nullptr);
    m->fillWithPopcorn(POPCORN_3, 10);
    // Ten pops at 13 frames take 130 frames, a little under 2.2 s, so after 3 s the pile is
    // complete: 10 portions of 5 kernels.
    harness->advance(3.f);
    ASSERT_EQ(kernels(m), 50u);
    // A new fill clears the pile and starts over.
    m->fillWithPopcorn(POPCORN_3, 10);
    EXPECT_EQ(kernels(m), 0u);
    // Taken after the first fill has finished popping, so the difference below counts the second
    // fill alone.
    int soundsBefore = pops();
    std::vector<int> popFrames;
    size_t seen = 0;
    // The tenth pop falls on frame 130. The 110 frames after it show that no further pop follows,
    // since an extra one would make popFrames longer than ten.
    for (int frame = 1; frame <= 240; ++frame) {
        harness->step();
        if (kernels(m) != seen) {
            // A pop drops its five kernels within a single frame, so the count never passes
            // through a value in between.
            EXPECT_EQ(kernels(m), seen + 5) << "frame " << frame;
            seen = kernels(m);
            popFrames.push_back(frame);
        }
    }
    ASSERT_EQ(popFrames.size(), 10u);
    // Just over 0.2 s apart at 60 frames a second: 13 frames.
    EXPECT_EQ(popFrames.front(), 13);
    for (size_t i = 1; i < popFrames.size(); ++i) EXPECT_EQ(popFrames[i] - popFrames[i - 1], 13);
    EXPECT_EQ(pops() - soundsBefore, 10);
    EXPECT_EQ(m->getPendingPops(), 0);
    for (engine::Node* node : m->getCornLayer()->getChildren()) {
        auto* kernel = dynamic_cast<PopcornSprite*>(node);
        ASSERT_NE(kernel, nullptr);
        ASSERT_NE(kernel->getPhysicsBody(), nullptr);
        EXPECT_FLOAT_EQ(kernel->getPhysicsBody()->getRadius(), 3.7f);
    }
}

TEST_F(PopcornStationTest, AGrabTakesTheMachinesPortionAtOnceWithFiveOfTheOldestKernels) {
    struct Case {
        int stock;
        int left;
    };
    // The three stocks cover a grab that leaves some, the grab of the last portion, and a grab
    // from a full machine.
    for (const Case& c : {Case{3, 2}, Case{1, 0}, Case{10, 9}}) {
        PopcornMachine* m = looseMachine();
        m->fillWithPopcorn(POPCORN_6, int16_t(c.stock));
        // 2.5 s is about 150 frames, enough for the 130 that a stock of ten needs, so no pop is
        // pending when the portion is grabbed.
        harness->advance(2.5f);
        // A copy of the child list, because the grab takes kernels out of the layer. The order of
        // the copy is the order in which they popped.
        std::vector<engine::Node*> pile = m->getCornLayer()->getChildren();
        ProductPopcornPopcorn* heap = m->getProduct();
        ASSERT_NE(heap, nullptr);
        EXPECT_EQ(heap->getProductType(), POPCORN_6);
        EXPECT_TRUE(heap->isOrderView()) << "the portion in hand is the compact heap";
        EXPECT_EQ(m->getFilledAmount(), c.left);
        EXPECT_EQ(m->isFilled(), c.left > 0);
        // The last portion clears the machine's type, while the heap in hand keeps its own.
        // Whoever returns that heap must therefore pass the type along.
        EXPECT_EQ(m->getFilledType(), c.left > 0 ? POPCORN_6 : PRODUCT_NONE);
        EXPECT_EQ(m->getBadgeFlipped()->isVisible(), c.left == 0);
        // A stock of 3 has popped 15 kernels and keeps 10; a stock of 1 has popped 5 and keeps
        // none.
        ASSERT_EQ(kernels(m), pile.size() - 5);
        if (pile.size() > 5) {
            EXPECT_EQ(m->getCornLayer()->getChildren().front(), pile[5]) << "the five oldest went";
        }
    }
    PopcornMachine* empty = looseMachine();
    EXPECT_EQ(empty->getProduct(), nullptr);
    // Using a portion of an empty machine must leave the amount at 0 and not take it to -1.
    empty->usePopcorn();
    EXPECT_EQ(empty->getFilledAmount(), 0);
}

TEST_F(PopcornStationTest, ACancelledGrabPutsThePortionBackWithOneMorePop) {
    PopcornMachine* m = looseMachine();
    m->fillWithPopcorn(POPCORN_6, 1);
    // Half a second is 30 frames, so the single pop at frame 13 has happened and the grab has five
    // kernels to remove.
    harness->advance(0.5f);
    ProductPopcornPopcorn* heap = m->getProduct();
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(kernels(m), 0u);
    // The type comes from the heap because the machine forgot it when its last portion was
    // grabbed. The kernels do not return at once: one pop is queued, and it brings the five back.
    m->giveProductBack(heap->getProductType());
    EXPECT_TRUE(m->isFilled());
    EXPECT_EQ(m->getFilledAmount(), 1);
    EXPECT_EQ(m->getFilledType(), POPCORN_6);
    EXPECT_EQ(m->getPendingPops(), 1);
    EXPECT_FALSE(m->getBadgeFlipped()->isVisible());
    harness->advance(0.5f);
    EXPECT_EQ(kernels(m), 5u);
}

// A grab lowers the stock but does not cancel queued pops. Two portions grabbed at once leave 2
// pops pending, and these still drop 2 * 5 = 10 kernels. By then the machine has no type, so the
// kernels take the colour of kind zero and not that of POPCORN_9.
TEST_F(PopcornStationTest, PopsStillPendingWhenTheMachineRunsEmptyDropKindZeroKernels) {
    PopcornMachine* m = looseMachine();
    m->fillWithPopcorn(POPCORN_9, 2);
    // Both portions grabbed before any pop: nothing to remove yet.
    ASSERT_NE(m->getProduct(), nullptr);
    ASSERT_NE(m->getProduct(), nullptr);
    EXPECT_FALSE(m->isFilled());
    EXPECT_EQ(m->getPendingPops(), 2);
    harness->advance(1.f);
    ASSERT_EQ(kernels(m), 10u);
    engine::Color3B kindZero = VQColorManager::getColor3B(VQCOLOR_POPCORN_0);
    for (engine::Node* kernel : m->getCornLayer()->getChildren()) {
        // The colour sits on the parts inside a kernel, so the test reads the first child and not
        // the kernel itself.
        const auto& parts = kernel->getChildren();
        ASSERT_FALSE(parts.empty());
        EXPECT_EQ(parts.front()->getColor(), kindZero);
    }
}

// A grab removes kernels that are already there, and here there are none yet. All ten pops still
// follow, giving 50 kernels for a stock of 9, that is 9 * 5 + 5. Five kernels per portion
// therefore holds just when the grab comes after the pops.
TEST_F(PopcornStationTest, AGrabBeforeThePopsLeavesFiveKernelsMoreThanTheStock) {
    PopcornMachine* m = looseMachine();
    m->fillWithPopcorn(POPCORN_1, 10);
    ASSERT_NE(m->getProduct(), nullptr);
    EXPECT_EQ(kernels(m), 0u);
    EXPECT_EQ(m->getFilledAmount(), 9);
    harness->advance(2.5f);
    EXPECT_EQ(kernels(m), 50u);
    EXPECT_EQ(size_t(m->getFilledAmount()) * 5 + 5, kernels(m));
}

TEST_F(PopcornStationTest, MachineLooksLockedEmptyAndFilled) {
    PopcornMachine* m = PopcornMachine::createWithPopcornMachineName(POPCORNMACHINE_LEFT);
    ASSERT_NE(m, nullptr);
    add(m);
    // A new machine starts locked and faded, and it shows the flipped badge because it is also
    // empty.
    EXPECT_TRUE(m->isLocked());
    EXPECT_EQ(m->getUpSprite()->getOpacity(), 55);
    EXPECT_EQ(m->getGlassHolder()->getOpacity(), 55);
    EXPECT_TRUE(m->getBadgeFlipped()->isVisible());
    EXPECT_EQ(m->getContentSize(), frameSize("pcm_bg.png"));
    ASSERT_NE(m->getGlassHolder()->getPhysicsBody(), nullptr);
    // The glass body is not dynamic, so falling kernels cannot push it away and it does not drop
    // under gravity.
    EXPECT_FALSE(m->getGlassHolder()->getPhysicsBody()->isDynamic());
    // The box covers 0.8 of the width and 0.7 of the height of the background. expectAtRestInGlass
    // uses half of these, 0.4 and 0.35, so a change to the box has to be made there too.
    EXPECT_EQ(m->getGlassHolder()->getPhysicsBody()->getBoxSize(),
              engine::Size(0.8f * frameSize("pcm_bg.png").width, 0.7f * frameSize("pcm_bg.png").height));
    m->setLocked(false);
    EXPECT_EQ(m->getUpSprite()->getOpacity(), 255);
    m->fillWithPopcorn(POPCORN_2, 4);
    harness->advance(1.f);
    EXPECT_FALSE(m->getBadgeFlipped()->isVisible());
    EXPECT_EQ(PopcornMachine::_unlockPrices[POPCORNMACHINE_RIGHT], 0);
    EXPECT_EQ(PopcornMachine::_unlockPrices[POPCORNMACHINE_LEFT], 2500);
    int before = clicks();
    m->badgeTap();
    // A second tap straight after the first makes no sound, so two taps count as one click.
    m->badgeTap();
    EXPECT_EQ(clicks(), before + 1);
}

// --- kernels in the physics world -------------------------------------------------------

class PopcornPhysicsTest : public PopcornStationTest {
protected:
    // Puts a scene with physics in place of the one from the base fixture, since kernels need a
    // physics world to fall and collide. The step lets the scene start running before the test
    // adds to it.
    void SetUp() override {
        PopcornStationTest::SetUp();
        physicsScene = engine::Scene::createWithPhysics();
        strip = engine::Layer::create();
        physicsScene->addChild(strip);
        harness->runScene(physicsScene);
        harness->step();
    }
    // Every kernel inside its glass and lying still.
    static void expectAtRestInGlass(const PopcornMachine* m, const char* when) {
        const engine::Size& size = m->getContentSize();
        engine::Vec2 glass = m->getGlassHolder()->getPosition();
        // Half of the glass box, measured from its centre: a machine 100 wide allows kernels up to
        // 40 to either side.
        float halfWidth = 0.4f * size.width, halfHeight = 0.35f * size.height;
        for (engine::Node* kernel : m->getCornLayer()->getChildren()) {
            // Kernel positions are in the corn layer, whose origin is the glass centre.
            engine::Vec2 p = kernel->getPosition() + m->getCornLayer()->getPosition() - glass;
            EXPECT_LT(std::fabs(p.x), halfWidth) << when;
            EXPECT_GT(p.y, -halfHeight) << when;
            EXPECT_LT(p.y, halfHeight) << when;
            // A pile in a physics world may keep trembling a little, so a speed below 2 counts as
            // lying still.
            EXPECT_LT(kernel->getPhysicsBody()->getVelocity().length(), 2.f) << when;
        }
    }
    engine::Scene* physicsScene = nullptr;
    // Plays the part of the carousel's moving layer: the station hangs on it, and the test moves
    // the strip rather than the station.
    engine::Layer* strip = nullptr;
};

TEST_F(PopcornPhysicsTest, KernelsFallIntoTheGlassAndStayThereWhileTheStationSlides) {
    storeBool("ActivityPopcorn_IsLocked", false);
    storeInt("ActivityPopcorn_MachineR_Type", 704);
    storeInt("ActivityPopcorn_MachineR_Num", 10);
    ActivityPopcorn* popcorn = ActivityPopcorn::getInstance();
    ASSERT_NE(popcorn, nullptr);
    strip->addChild(popcorn);
    PopcornMachine* m = popcorn->getPopcornMachine(POPCORNMACHINE_RIGHT);
    // The pops are over after about 2.2 s, which leaves almost 4 s for the last kernels to fall
    // and settle.
    harness->advance(6.f);
    ASSERT_EQ(kernels(m), 50u);
    expectAtRestInGlass(m, "before the slide");
    // These positions are relative to the corn layer, so the slide of the station does not change
    // them. What changes them is a kernel moving within its glass.
    std::vector<engine::Vec2> rest;
    for (engine::Node* kernel : m->getCornLayer()->getChildren()) rest.push_back(kernel->getPosition());

    // The carousel slides a station width in 0.2 s, and back.
    float w = popcorn->getContentSize().width;
    strip->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.2f, engine::Vec2(-w, 0)), engine::DelayTime::create(1.f),
         engine::MoveBy::create(0.2f, engine::Vec2(w, 0))}));
    // Halfway through the first slide of 0.2 s, when the glass is moving at full speed.
    harness->advance(0.1f);
    expectAtRestInGlass(m, "during the slide");
    // The whole sequence lasts 0.2 + 1 + 0.2 = 1.4 s, so after 3 s more the strip is back and the
    // pile has had time to settle.
    harness->advance(3.f);
    expectAtRestInGlass(m, "after the slides");
    size_t moved = 0;
    const auto& pile = m->getCornLayer()->getChildren();
    // Kernels are matched by index, which works because nothing pops or is grabbed between the two
    // readings. A shift of up to one unit does not count as movement.
    for (size_t i = 0; i < pile.size(); ++i) moved += (pile[i]->getPosition() - rest[i]).length() > 1.f ? 1 : 0;
    EXPECT_EQ(moved, 0u) << "the pile rides along with its glass";
}

// In the game scene: the real carousel slides the counter to the popcorn
// station and on to the cotton-candy one while the pile lies in its glass.
TEST_F(PopcornPhysicsTest, KernelsRestInTheGlassBeforeAndAfterTheCarouselSlides) {
    // The keys are written before the scene is created, because the station restores its machines
    // while the scene is being built.
    storeBool("ActivityPopcorn_IsLocked", false);
    storeInt("ActivityPopcorn_CurrentMachines", 2);
    storeBool("ActivityPopcorn_MachineL_Unlocked", true);
    storeInt("ActivityPopcorn_MachineL_Type", 708);
    storeInt("ActivityPopcorn_MachineL_Num", 10);
    harness->runScene(SceneGame::createScene());
    harness->step();
    ASSERT_NE(Table::existingInstance(), nullptr);
    ActivityContainer* carousel = Table::existingInstance()->getActivityContainer();
    ASSERT_NE(carousel, nullptr);
    // existingInstance is used here because the game scene has already made the station; the test
    // must look at that one.
    PopcornMachine* m = ActivityPopcorn::existingInstance()->getPopcornMachine(POPCORNMACHINE_LEFT);
    harness->advance(6.f);
    ASSERT_EQ(kernels(m), 50u);
    expectAtRestInGlass(m, "off screen");
    std::vector<engine::Vec2> rest;
    for (engine::Node* kernel : m->getCornLayer()->getChildren()) rest.push_back(kernel->getPosition());

    for (int i = 0; i < 5; ++i) {
        carousel->MoveRight();
        // The first four moves get 0.25 s each, longer than a slide of 0.2 s, so they finish and
        // the popcorn station stands in view. The fifth gets 0.1 s, so the checks that follow
        // catch the counter halfway to the next station.
        harness->advance(i == 4 ? 0.1f : 0.25f);
        if (i == 3) {
            EXPECT_EQ(carousel->GetCurrentActivityType(), ACTIVITY_POPCORN);
        }
    }
    // The current type names the target as soon as the move has begun, not when the slide ends.
    EXPECT_EQ(carousel->GetCurrentActivityType(), ACTIVITY_COTTONCANDY);
    expectAtRestInGlass(m, "while sliding on");
    harness->advance(2.f);
    expectAtRestInGlass(m, "after the slides");
    size_t moved = 0;
    const auto& pile = m->getCornLayer()->getChildren();
    for (size_t i = 0; i < pile.size(); ++i) moved += (pile[i]->getPosition() - rest[i]).length() > 1.f ? 1 : 0;
    EXPECT_EQ(moved, 0u);
}

TEST_F(PopcornPhysicsTest, TheGameSceneCopiesTheNewStationsCountsEveryFrame) {
    storeInt("FroyoMachine_CurrentTrays", 2);
    storeInt("ActivityFroyo_CurrentTrays", 7);
    storeInt("ActivityPopcorn_CurrentMachines", 2);
    storeInt("ActivityPopcorn_CurrentTrays", 3);
    // Tampered counts read as the one piece every station owns.
    storeInt("ActivityCottonCandy_CurrentTrays", 40);
    harness->runScene(SceneGame::createScene());
    // The counts are copied during a frame, so one step has to pass before they can be read. The
    // same holds after the purchases below.
    harness->step();
    EXPECT_EQ(Product::_A_FROYO_MACHINE_CONTAINERS, 2);
    EXPECT_EQ(Product::_A_FROYO_TOPPING_CONTAINERS, 7);
    EXPECT_EQ(Product::_A_POPCORN_MACHINE_CONTAINERS, 2);
    EXPECT_EQ(Product::_A_POPCORN_TOPPING_CONTAINERS, 3);
    EXPECT_EQ(Product::_A_COTTONCANDY_CONTAINERS, 1);
    // Pieces count from 0: tray 1 is the second cotton-candy tray and takes the count from 1 to 2,
    // and froyo tray 7 is the eighth and takes it from 7 to 8.
    ActivityCottonCandy::existingInstance()->unlockCottonCandyTray(ActivityCottonCandy::existingInstance()->getCottonCandyTray(1));
    ActivityFroyo::existingInstance()->unlockFroyoTopTray(ActivityFroyo::existingInstance()->getFroyoTopTray(7));
    harness->step();
    EXPECT_EQ(Product::_A_COTTONCANDY_CONTAINERS, 2);
    EXPECT_EQ(Product::_A_FROYO_TOPPING_CONTAINERS, 8);
}

// --- the bowl ------------------------------------------------------------------------------

TEST_F(PopcornStationTest, BowlSauceLevelSinksWithTheShownStock) {
    struct Case {
        int stock;
        float filled;
        float grabbed;
        bool shownWhileGrabbed;
    };
    // A fill shows the full scale of 1 whatever the stock. A grab then shows the stock less the
    // portion in hand, as 0.9 + 0.01 per portion: 4 in stock shows 3, so 0.93. At 1 nothing is
    // left to show, so the sauce and its bubbles are hidden.
    const Case cases[] = {{10, 1.f, 0.99f, true}, {4, 1.f, 0.93f, true}, {3, 1.f, 0.92f, true}, {1, 1.f, 0.9f, false}};
    for (const Case& c : cases) {
        PopcornBowl* b = PopcornBowl::createWithPopcornBowlName(0);
        ASSERT_NE(b, nullptr);
        add(b);
        b->setLocked(false);
        b->fillWithPopcornTop(POPCORN_TOPPING_5, int16_t(c.stock));
        EXPECT_FLOAT_EQ(b->getFillSprite()->getScale(), c.filled) << c.stock;
        ProductPopcornTopping* sauce = b->getProduct();
        ASSERT_NE(sauce, nullptr);
        EXPECT_EQ(sauce->getProductType(), POPCORN_TOPPING_5);
        EXPECT_FALSE(sauce->isOrderView());
        // The grab changes the look alone. The stock goes down when the portion is used, which is
        // why a cancelled grab has nothing to add back.
        EXPECT_EQ(b->getFilledAmount(), c.stock);
        EXPECT_NEAR(b->getFillSprite()->getScale(), c.grabbed, 1e-5f) << c.stock;
        EXPECT_FLOAT_EQ(b->getShineSprite()->getScale(), b->getFillSprite()->getScale());
        EXPECT_EQ(b->getFillSprite()->isVisible(), c.shownWhileGrabbed) << c.stock;
        for (engine::Sprite* bubble : b->getBubbles()) EXPECT_EQ(bubble->isVisible(), c.shownWhileGrabbed);
        b->giveProductBack();
        // After giving back, the scale follows the stock instead of returning to the full 1 of a
        // fill: a stock of 4 shows 0.94.
        EXPECT_NEAR(b->getFillSprite()->getScale(), 0.9f + 0.01f * float(c.stock), 1e-5f);
        EXPECT_TRUE(b->getFillSprite()->isVisible());
        // Grabbing and then using is the order of a served portion. The use takes one off the
        // stock, and with a stock of 1 it empties the bowl and brings the flipped badge up.
        b->getProduct();
        b->usePopcornTop();
        EXPECT_EQ(b->getFilledAmount(), c.stock - 1);
        EXPECT_EQ(b->isFilled(), c.stock > 1);
        EXPECT_EQ(b->getFillSprite()->isVisible(), c.stock > 1);
        EXPECT_EQ(b->getBadgeFlipped()->isVisible(), c.stock == 1);
    }
}

TEST_F(PopcornStationTest, BowlFillTintsTheSauceAndBlowsNewBubbles) {
    PopcornBowl* b = PopcornBowl::createWithPopcornBowlName(1);
    add(b);
    EXPECT_EQ(b->getBowlSprite()->getOpacity(), 55);
    EXPECT_FALSE(b->getFillSprite()->isVisible());
    b->setLocked(false);
    EXPECT_FALSE(b->getBadgeFlipped()->getParent() == nullptr);
    engine::Log::clearCaptured();
    b->fillWithPopcornTop(POPCORN_TOPPING_3, 10);
    EXPECT_TRUE(engine::Log::captured("FILL WITH POPCORN TOPPING! TYPE = 603, AMOUNT = 10"));
    // Sauce colours follow the kind in steps of one: kind 3 reads colour 173 and kind 0, further
    // down, reads 170.
    EXPECT_EQ(b->getFillSprite()->getColor(), VQColorManager::getColor3B(173));
    // The sauce is anchored at the middle of its lower edge and placed half its height below the
    // centre. When its scale shrinks the bottom stays put, so the level sinks from the top.
    EXPECT_EQ(b->getFillSprite()->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
    EXPECT_EQ(b->getFillSprite()->getPosition(), engine::Vec2(0.f, -frameSize("pc_bowl_fill.png").height / 2));
    std::vector<engine::Sprite*> first(b->getBubbles().begin(), b->getBubbles().end());
    // The number, place and size of the bubbles are checked against ranges and not exact values:
    // one to five bubbles, at most 6 from the centre along either axis.
    ASSERT_GE(first.size(), 1u);
    ASSERT_LE(first.size(), 5u);
    for (engine::Sprite* bubble : first) {
        EXPECT_LE(std::fabs(bubble->getPositionX()), 6.f);
        EXPECT_LE(std::fabs(bubble->getPositionY()), 6.f);
        EXPECT_GE(bubble->getScale(), 0.7f);
        EXPECT_LE(bubble->getScale(), 1.2f);
    }
    b->fillWithPopcornTop(POPCORN_TOPPING_0, 10);
    EXPECT_EQ(b->getFillSprite()->getColor(), VQColorManager::getColor3B(170));
    for (engine::Sprite* bubble : first) EXPECT_EQ(bubble->getParent(), nullptr) << "old bubbles are gone";
    size_t bubblesOnBowl = 0;
    // Bubbles are found by their z order of 7 among the bowl's children. Comparing that count with
    // getBubbles shows that a refill leaves no bubble on the bowl that the list does not know.
    for (engine::Node* child : b->getChildren()) bubblesOnBowl += child->getLocalZOrder() == 7 ? 1 : 0;
    EXPECT_EQ(bubblesOnBowl, b->getBubbles().size());
    PopcornBowl* empty = PopcornBowl::createWithPopcornBowlName(2);
    EXPECT_EQ(empty->getProduct(), nullptr);
    // Giving back to or using from an empty bowl must change nothing: the amount stays 0 and the
    // sauce stays hidden.
    empty->giveProductBack();
    empty->usePopcornTop();
    EXPECT_FALSE(empty->getFillSprite()->isVisible());
    EXPECT_EQ(empty->getFilledAmount(), 0);
    const int prices[] = {0, 500, 1000, 1500};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(PopcornBowl::_unlockPrices[k], prices[k]);
}

// --- the station --------------------------------------------------------------------------

TEST_F(PopcornStationTest, FirstStartIsLockedAndOpensWithTheRightMachineAndTheFirstBowl) {
    ActivityPopcorn* popcorn = station();
    ASSERT_NE(popcorn, nullptr);
    EXPECT_EQ(popcorn->getActivityType(), ACTIVITY_POPCORN);
    EXPECT_TRUE(popcorn->isLocked());
    EXPECT_EQ(popcorn->getUnlockPrice(), 15000);
    EXPECT_EQ(popcorn->getUnlockLevel(), 10);
    EXPECT_FALSE(machine(0)->isVisible());
    EXPECT_FALSE(bowl(0)->isVisible());
    EXPECT_FALSE(popcorn->getStandProduct()->isVisible());

    // The rows of machines and bowls and their keys on opening are the
    // contract's (StationStockTest).
    popcorn->unlockActivity();
    EXPECT_TRUE(machine(0)->isVisible());
    EXPECT_TRUE(bowl(0)->isVisible());
    EXPECT_TRUE(popcorn->getStandProduct()->isVisible());
    EXPECT_FALSE(popcorn->getStandProduct()->isFilled());

    float w = popcorn->getContentSize().width;
    engine::Size machineSize = frameSize("pcm_bg.png"), bowlSize = frameSize("pc_bowl.png");
    EXPECT_EQ(machine(0)->getPosition(), engine::Vec2(w / 2 + 165, 101.5f));
    // Machine 1 stands to the left of machine 0, one machine width and a gap of 5 away, on the
    // same line.
    EXPECT_EQ(machine(1)->getPosition(), engine::Vec2(w / 2 + 165 - machineSize.width - 5, 101.5f));
    EXPECT_EQ(bowl(0)->getPosition(), engine::Vec2(w / 2 - 1.1f * bowlSize.width, 101.5f + 0.6f * bowlSize.height));
    // Bowl 3 is diagonally opposite bowl 0: one bowl width and a gap of 5 to the right, and as far
    // below the line at 101.5 as bowl 0 is above it.
    EXPECT_EQ(bowl(3)->getPosition(), engine::Vec2(w / 2 - 1.1f * bowlSize.width + bowlSize.width + 5,
                                                   101.5f - 0.6f * bowlSize.height));
    EXPECT_EQ(popcorn->getStandProduct()->getPosition(), engine::Vec2(w / 2 - 165, 41.5f));
}

// Offers run by piece index and not by type or side: the right machine has index 0, so its two
// portions of 701 come before the one of 709. Trays 1 and 2 are open but empty and add nothing
// between 602 and the two of 611.
TEST_F(PopcornStationTest, OffersFollowThePieceOrderOnePerPortion) {
    storeInt("ActivityPopcorn_CurrentMachines", 2);
    storeBool("ActivityPopcorn_MachineL_Unlocked", true);
    storeInt("ActivityPopcorn_MachineR_Type", 701);
    storeInt("ActivityPopcorn_MachineR_Num", 2);
    storeInt("ActivityPopcorn_MachineL_Type", 709);
    storeInt("ActivityPopcorn_MachineL_Num", 1);
    storeInt("ActivityPopcorn_CurrentTrays", 4);
    // Starts at 1 because the first bowl needs no key of its own; the check at the end shows that
    // it is open all the same.
    for (int k = 1; k < 4; ++k) storeBool("ActivityPopcorn_Tray" + std::to_string(k) + "_Unlocked", true);
    storeInt("ActivityPopcorn_Tray0_Type", 602);
    storeInt("ActivityPopcorn_Tray0_Num", 1);
    storeInt("ActivityPopcorn_Tray3_Type", 611);
    storeInt("ActivityPopcorn_Tray3_Num", 2);
    ProductList heaps = station()->getAvailableProducts();
    EXPECT_EQ(typesOf(heaps), (std::vector<int>{701, 701, 709}));
    // Offered heaps are the full kind, unlike the compact heap that a grab from a machine returns.
    for (Product* heap : heaps) EXPECT_FALSE(dynamic_cast<ProductPopcornPopcorn*>(heap)->isOrderView());
    EXPECT_EQ(typesOf(station()->getAvailableToppings()), (std::vector<int>{602, 611, 611}));
    // An offered heap still has its hundred kernels once anyone looks.
    EXPECT_EQ(dynamic_cast<ProductPopcornPopcorn*>(heaps.front())->getKernels().size(), 100u);
    EXPECT_FALSE(bowl(0)->isLocked());
    EXPECT_FALSE(bowl(3)->isLocked());
}

// What a saved store restores is the contract's (StationStockTest); a
// restored machine pops its stock again.
TEST_F(PopcornStationTest, ARestoredMachinePopsItsStockAgain) {
    storeBool("ActivityPopcorn_IsLocked", false);
    storeInt("ActivityPopcorn_CurrentMachines", 2);
    storeBool("ActivityPopcorn_MachineL_Unlocked", true);
    storeInt("ActivityPopcorn_MachineL_Type", 706);
    storeInt("ActivityPopcorn_MachineL_Num", 4);
    // This first call to machine() builds the station, so the keys above have to be in storage by
    // now.
    EXPECT_EQ(machine(1)->getFilledAmount(), 4);
    EXPECT_EQ(machine(1)->getPendingPops(), 4);
    // Four pops take 4 * 13 = 52 frames, well within the 90 frames of 1.5 s, and drop 20 kernels.
    harness->advance(1.5f);
    EXPECT_EQ(kernels(machine(1)), 20u);
}

TEST_F(PopcornStationTest, TheCupIsGrabbedGivenBackAndReplaced) {
    ActivityPopcorn* popcorn = station();
    popcorn->unlockActivity();
    ProductPopcorn* cup = popcorn->getStandProduct();
    cup->fillPopcorn(POPCORN_10);
    ProductPopcornTopping* sauce = ProductPopcornTopping::createWithProductType(POPCORN_TOPPING_4, false, -1);
    cup->addTopping(sauce);
    // The grab hands out a second cup carrying the same popcorn and toppings, and the cup on the
    // stand is hidden, not removed. That is why giving back needs no argument: it shows the old
    // cup again.
    ProductPopcorn* dragged = popcorn->getProduct();
    ASSERT_NE(dragged, nullptr);
    EXPECT_FALSE(cup->isVisible());
    EXPECT_EQ(dragged->getPopcorn()->getProductType(), POPCORN_10);
    EXPECT_EQ(typesOf(dragged->getToppings()), (std::vector<int>{604}));
    popcorn->giveProductBack();
    EXPECT_TRUE(cup->isVisible());
    popcorn->getProduct();
    // Using the grabbed cup puts a new, empty one on the stand at the same place, so a pointer
    // from getStandProduct has to be fetched again afterwards.
    popcorn->useProduct();
    EXPECT_NE(popcorn->getStandProduct(), cup);
    EXPECT_FALSE(popcorn->getStandProduct()->isFilled());
    float w = popcorn->getContentSize().width;
    EXPECT_EQ(popcorn->getStandProduct()->getPosition(), engine::Vec2(w / 2 - 165, 41.5f));
}

// Its stock restores while it is locked (StationStockTest); its pieces hide.
TEST_F(PopcornStationTest, ALockedStationHidesItsPiecesAndGoesWithItsScene) {
    ActivityPopcorn* popcorn = station();
    EXPECT_TRUE(popcorn->isLocked());
    EXPECT_FALSE(machine(0)->isVisible());
    EXPECT_FALSE(bowl(0)->isVisible());
    endScene();
    // existingInstance reports the station without creating one. getInstance would not do here,
    // since it could build a new station and hide that the old one went with its scene.
    EXPECT_EQ(ActivityPopcorn::existingInstance(), nullptr);
}

}  // namespace
