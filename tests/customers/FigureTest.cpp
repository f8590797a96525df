// The customer figure: random assembly from a seed, the parts and their
// pictures, colours, the hair mirror rule, the male-only beard, the moods.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "people/customers/Customer.h"
#include "tests/customers/CustomerFrames.h"

using customertest::CustomerWorld;
using engine::Vec2;

namespace {

// What a seed should give, drawn in the order the figure draws it.
struct Draws {
    bool male;
    // The numbers are used directly as picture indices, and as offsets from a base id for the
    // colours. Only beard can exceed its pictures.
    int hairColor, faceShape, skin, eyeType, eyeColor, nose, brow, hair, beard;
};

// Seeds the shared generator and uses it up, so a caller has to seed again before it builds the
// figure. Each draw moves the generator on; swapping two lines here would change the values of
// both parts and break the match with createRandom().
Draws drawFor(uint32_t seed) {
    engine::Random::seed(seed);
    Draws d{};
    // Exactly 0 counts as female.
    d.male = engine::randomMinus1To1() > 0;
    d.hairColor = engine::randomInt(0, 4);
    d.faceShape = engine::randomInt(0, 2);
    d.skin = engine::randomInt(0, 2);
    d.eyeType = engine::randomInt(0, 2);
    d.eyeColor = engine::randomInt(0, 4);
    d.nose = engine::randomInt(0, 2);
    d.brow = engine::randomInt(0, 2);
    d.hair = engine::randomInt(0, 7);
    // Only 0 to 5 name a beard; the other 20 of the 26 values mean shaven.
    d.beard = engine::randomInt(0, 25);
    return d;
}

std::string frame(const char* stem, int n) { return std::string("cst_") + stem + std::to_string(n) + ".png"; }

class FigureTest : public ::testing::Test {
protected:
    CustomerWorld world;
    // Passes a null customer through after recording the failure, so callers still have to check
    // the result before using it.
    Customer* add(Customer* customer) {
        EXPECT_NE(customer, nullptr);
        if (customer) world.scene()->addChild(customer);
        return customer;
    }
    // Sex, beard and hair style vary and the other parts are fixed. A beard is built for women
    // too, so that a test can see the figure turn it down.
    Customer* assemble(bool male, CUSTOMER_BEARD_TYPE beard, CUSTOMER_HAIR_TYPE hair = CUSTOMER_HAIR_0) {
        return add(Customer::createWithParts(
            CustomerFace::createWithFace(CUSTOMER_FACE_1, CUSTOMER_FACE_COLOR_2),
            CustomerEyes::createWithEyes(CUSTOMER_EYES_2, CUSTOMER_EYES_COLOR_3),
            CustomerNose::createWithNose(CUSTOMER_NOSE_0),
            CustomerBrows::createWithBrows(CUSTOMER_BROW_1, CUSTOMER_HAIR_COLOR_4),
            CustomerHair::createWithHair(hair, CUSTOMER_HAIR_COLOR_4, male),
            CustomerBeard::createWithBeard(beard, CUSTOMER_HAIR_COLOR_4), male));
    }
};

TEST_F(FigureTest, ASeedGivesTheFigureOfItsDraws) {
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Draws d = drawFor(seed);
        // Starts the same sequence again, as drawFor() has already used it.
        engine::Random::seed(seed);
        Customer* c = add(Customer::createRandom());
        ASSERT_NE(c, nullptr);
        // Colour ids are a base plus the draw: 600 for skin, 610 for eyes and 620 for hair. Hair
        // colour 3 is therefore 623, shared by hair, brows and beard.
        const engine::Color3B hairTint = VQColorManager::getColor3B(620 + d.hairColor);
        const engine::Color3B skinTint = VQColorManager::getColor3B(600 + d.skin);

        EXPECT_EQ(c->isMale(), d.male);
        EXPECT_EQ(world.frameName(c->getFace()->getFacePicture()), frame("face_", d.faceShape));
        EXPECT_EQ(c->getFace()->getFaceColor(), d.skin);
        EXPECT_EQ(c->getFace()->getFacePicture()->getColor(), skinTint);
        EXPECT_EQ(c->getFace()->getFaceMirror()->getColor(), skinTint);
        // The lid uses the same picture as the white of the eye, so it reveals the eye type.
        EXPECT_EQ(world.frameName(c->getEyes()->getLidLeft()), frame("eye_bg_", d.eyeType));
        EXPECT_EQ(c->getEyes()->getIrisLeft()->getColor(), VQColorManager::getColor3B(610 + d.eyeColor));
        EXPECT_EQ(c->getEyes()->getLidRight()->getColor(), skinTint);
        EXPECT_EQ(world.frameName(c->getNose()->getNoseSprite()), frame("nose_", d.nose));
        EXPECT_EQ(c->getNose()->getNoseSprite()->getColor(), skinTint);
        EXPECT_EQ(world.frameName(c->getBrows()->getBrow()), frame("brow_", d.brow));
        EXPECT_EQ(c->getBrows()->getBrowMirror()->getColor(), hairTint);
        const std::string hairName =
            "cst_hair_" + std::to_string(d.hair) + (d.male ? "_m.png" : "_f.png");
        EXPECT_EQ(world.frameName(c->getHair()->getHairPiece()), hairName);
        EXPECT_EQ(c->getHair()->getHairColor(), d.hairColor);
        EXPECT_EQ(c->getHair()->getHairPiece()->getColor(), hairTint);
        // The mouth is not drawn at random: a new figure starts at mood 5.
        EXPECT_EQ(world.frameName(c->getMouth()->getMouthSprite()), "cst_mouth_5.png");

        if (!d.male) {
            EXPECT_EQ(c->getBeard(), nullptr);
            seen.insert("female");
            // A woman has no beard to look at, and the checks below would read through a null
            // pointer.
            continue;
        }
        ASSERT_NE(c->getBeard(), nullptr);
        engine::Sprite* beard = c->getBeard()->getBeardSprite();
        EXPECT_EQ(beard->getColor(), hairTint);
        EXPECT_EQ(beard->isVisible(), d.beard <= 5);
        // A shaven man still has a beard sprite, hidden and showing picture 0. A draw of 12, for
        // example, gives an invisible "cst_beard_0.png".
        EXPECT_EQ(world.frameName(beard), frame("beard_", d.beard <= 5 ? d.beard : 0));
        seen.insert(d.beard <= 5 ? "bearded" : "shaven");
    }
    // The seeds cover every kind of figure, so each branch above was checked.
    EXPECT_EQ(seen, (std::set<std::string>{"female", "bearded", "shaven"}));
}

TEST_F(FigureTest, PartsAreStackedAtTheCentre) {
    Customer* c = assemble(true, CUSTOMER_BEARD_2);
    ASSERT_NE(c, nullptr);
    // Later parts cover earlier ones, from the face at 5 up to the beard at 40.
    const std::pair<engine::Node*, int> stack[] = {
        {c->getFace(), 5},    {c->getEyes(), 10},  {c->getNose(), 15},  {c->getCheeks(), 20},
        {c->getMouth(), 25},  {c->getBrows(), 30}, {c->getHair(), 35},  {c->getBeard(), 40},
    };
    for (const auto& [part, z] : stack) {
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getParent(), c);
        EXPECT_EQ(part->getLocalZOrder(), z);
        EXPECT_EQ(part->getPosition(), Vec2(0, 0));
    }
    // Equal to the number of parts listed above, so the figure has no further children.
    EXPECT_EQ(c->getChildrenCount(), 8u);
    EXPECT_EQ(c->getCustomerMood(), CUSTOMER_MOOD_5);

    // The halves meet at the centre line; the right one is the mirror.
    const std::pair<engine::Sprite*, engine::Sprite*> halves[] = {
        {c->getBrows()->getBrow(), c->getBrows()->getBrowMirror()},
        {c->getCheeks()->getCheek(), c->getCheeks()->getCheekMirror()},
    };
    for (const auto& [left, right] : halves) {
        // An anchor x of 1 puts the right edge of the left half at its position, and an anchor x
        // of 0 does the same for the left edge of the other half.
        EXPECT_EQ(left->getAnchorPoint(), Vec2(1, 0.5f));
        EXPECT_EQ(right->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_FALSE(left->isFlippedX());
        EXPECT_TRUE(right->isFlippedX());
    }
    EXPECT_TRUE(c->getFace()->getFaceMirror()->isFlippedX());
    EXPECT_FALSE(c->getFace()->getFacePicture()->isFlippedX());
    // Where the two face halves touch, the mirror is drawn on top.
    EXPECT_GT(c->getFace()->getFaceMirror()->getLocalZOrder(), c->getFace()->getFacePicture()->getLocalZOrder());
    // White means untinted: the cheeks do not take the skin colour.
    EXPECT_EQ(c->getCheeks()->getCheek()->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(FigureTest, HairIsOneCentredPieceOnlyForTheWholeStyles) {
    // The same style can differ by sex: type 2 is one piece on a man and two halves on a woman.
    // Only type 5 is whole for both.
    const std::set<int> wholeForMale = {2, 5, 6, 7}, wholeForFemale = {5};
    for (bool male : {false, true})
        for (int type = 0; type < 8; ++type) {
            SCOPED_TRACE(std::string(male ? "male " : "female ") + std::to_string(type));
            CustomerHair* hair = CustomerHair::createWithHair(CUSTOMER_HAIR_TYPE(type), CUSTOMER_HAIR_COLOR_1, male);
            ASSERT_NE(hair, nullptr);
            const bool whole = (male ? wholeForMale : wholeForFemale).count(type) == 1;
            engine::Sprite* piece = hair->getHairPiece();
            engine::Sprite* mirror = hair->getHairMirror();
            EXPECT_EQ(hair->isMirrored(), !whole);
            // The mirror sprite exists for whole styles as well, hidden and unflipped, so the
            // getter can be used without a null check in each of these cases.
            EXPECT_EQ(mirror->isVisible(), !whole);
            EXPECT_EQ(mirror->isFlippedX(), !whole);
            EXPECT_EQ(piece->getAnchorPoint(), whole ? Vec2(0.5f, 0.5f) : Vec2(1, 0.5f));
            EXPECT_EQ(mirror->getAnchorPoint(), whole ? Vec2(0.5f, 0.5f) : Vec2(0, 0.5f));
            // Mirrored halves overlap by 0.4 points across the centre line.
            EXPECT_EQ(piece->getPosition(), whole ? Vec2(0, 0) : Vec2(0.2f, 0));
            EXPECT_EQ(mirror->getPosition(), whole ? Vec2(0, 0) : Vec2(-0.2f, 0));
            // Hair colour 1 gives 620 + 1. The tint is set on the mirror even while it is hidden.
            EXPECT_EQ(mirror->getColor(), VQColorManager::getColor3B(621));
        }
}

TEST_F(FigureTest, OnlyMaleFiguresWearABeard) {
    Customer* woman = assemble(false, CUSTOMER_BEARD_3);
    ASSERT_NE(woman, nullptr);
    EXPECT_EQ(woman->getBeard(), nullptr);
    // Searches for the beard by type, so one attached somewhere other than the figure's own beard
    // slot would be found too.
    EXPECT_TRUE(world.harness().findAll<CustomerBeard>().empty());
    world.step();  // the unused beard goes with the frame's autorelease

    Customer* shaven = assemble(true, CUSTOMER_BEARD_NONE);
    ASSERT_NE(shaven, nullptr);
    // Unlike a woman, a shaven man has a beard part and only its sprite is hidden. Code that asks
    // whether a beard shows must therefore test both the pointer and the visibility.
    ASSERT_NE(shaven->getBeard(), nullptr);
    EXPECT_EQ(shaven->getBeard()->getParent(), shaven);
    EXPECT_FALSE(shaven->getBeard()->getBeardSprite()->isVisible());
    EXPECT_EQ(world.frameName(shaven->getBeard()->getBeardSprite()), "cst_beard_0.png");
}

TEST_F(FigureTest, MoodShowsItsMouth) {
    Customer* c = assemble(false, CUSTOMER_BEARD_NONE);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(world.frameName(c->getMouth()->getMouthSprite()), "cst_mouth_5.png");
    // Shuffled so that each mood differs from the one before, beginning with a change away from
    // the starting mood 5. A call that did nothing would be noticed at every step.
    for (int mood : {0, 3, 1, 4, 2, 5}) {
        c->setCustomerMood(CUSTOMER_MOOD(mood));
        EXPECT_EQ(c->getCustomerMood(), mood);
        EXPECT_EQ(c->getMouth()->getMouthMood(), mood);
        EXPECT_EQ(world.frameName(c->getMouth()->getMouthSprite()), frame("mouth_", mood));
    }
    c->setCustomerMood(CUSTOMER_MOOD_2);
    // Outside the scale the value is kept but the face stays as it was.
    c->setCustomerMood(CUSTOMER_MOOD(7));
    // From here the two getters disagree: the figure reports 7 while the mouth stays at 2.
    EXPECT_EQ(c->getCustomerMood(), 7);
    EXPECT_EQ(c->getMouth()->getMouthMood(), MOUTH_MOOD_2);
    EXPECT_EQ(world.frameName(c->getMouth()->getMouthSprite()), "cst_mouth_2.png");
}

TEST_F(FigureTest, SkinTintsReachOnlyKnownSkins) {
    CustomerNose* nose = CustomerNose::createWithNose(CUSTOMER_NOSE_1);
    ASSERT_NE(nose, nullptr);
    // Skin 3 comes before any tint and leaves the sprite white. The later -1 comes after skin 1
    // and leaves 601, which shows that an unknown skin changes nothing. The eyelids behave
    // differently and fall back to 600.
    nose->setNoseColor(CUSTOMER_FACE_COLOR(3));
    EXPECT_EQ(nose->getNoseSprite()->getColor(), engine::Color3B(255, 255, 255));
    nose->setNoseColor(CUSTOMER_FACE_COLOR_1);
    EXPECT_EQ(nose->getNoseSprite()->getColor(), VQColorManager::getColor3B(601));
    nose->setNoseColor(CUSTOMER_FACE_COLOR(-1));
    EXPECT_EQ(nose->getNoseSprite()->getColor(), VQColorManager::getColor3B(601));
}

TEST_F(FigureTest, AFigureIsNotMadeWithAMissingPart) {
    // Only the eyes are null and the other parts are created as usual, so the refusal is down to
    // that one argument.
    Customer* c = Customer::createWithParts(
        CustomerFace::createWithFace(CUSTOMER_FACE_0, CUSTOMER_FACE_COLOR_0), nullptr,
        CustomerNose::createWithNose(CUSTOMER_NOSE_0), CustomerBrows::createWithBrows(CUSTOMER_BROW_0, CUSTOMER_HAIR_COLOR_0),
        CustomerHair::createWithHair(CUSTOMER_HAIR_0, CUSTOMER_HAIR_COLOR_0, true),
        CustomerBeard::createWithBeard(CUSTOMER_BEARD_0, CUSTOMER_HAIR_COLOR_0), true);
    EXPECT_EQ(c, nullptr);
    // Runs a frame so that the parts, which no figure took over, go with its autorelease while the
    // world still exists.
    world.step();
}

}  // namespace
