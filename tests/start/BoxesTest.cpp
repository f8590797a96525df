// The modal boxes: opening and closing timings, and the parent gate's
// question, answers and links.

#include <functional>
#include <set>
#include <string>

#include "engine/base/Random.h"
#include "framework/boxes/CookieEUBox.h"
#include "framework/boxes/InfoBox.h"
#include "framework/boxes/VQParentGate.h"
#include "platform/services/Deployment.h"
#include "tests/start/StartFixture.h"

using namespace engine;
using starttest::openedLinks;
using starttest::StartTest;

namespace {

// One way to fetch and open each box, so a single test can run through them all. Opening needs its
// own function because the gate's show() takes the target its answer unlocks, while the others
// take nothing.
struct BoxKind {
    const char* name;
    std::function<ModalBox*()> get;
    std::function<void(ModalBox*)> show;
};

// Tests below pick boxes by position, 0 the gate, 1 info, 2 eu, and cast entry 0 to VQParentGate,
// so a new box belongs at the end.
const BoxKind kBoxes[] = {
    {"gate", [] { return VQParentGate::getInstance(); },
     [](ModalBox* box) { static_cast<VQParentGate*>(box)->show(VQPG_ALLOW_RATE); }},
    {"info", [] { return InfoBox::getInstance(); }, [](ModalBox* box) { box->show(); }},
    {"eu", [] { return CookieEUBox::getInstance(); }, [](ModalBox* box) { box->show(); }},
};

class Boxes : public StartTest {
protected:
    ModalBox* stage(const BoxKind& kind) {
        ModalBox* box = kind.get();
        Layer* layer = Layer::create();
        layer->addChild(box);
        runLayer(layer);
        return box;
    }
};

// Answers every draw from the list in turn.
void drawInOrder(std::vector<int> values) {
    // The position is shared through a pointer, so copies of the source advance together. The
    // bounds of a draw are ignored while values last; once they run out each draw gives its lower
    // bound, until Random::clearSources() is called.
    auto next = std::make_shared<size_t>(0);
    Random::setIntSource([values, next](int low, int) { return *next < values.size() ? values[(*next)++] : low; });
}

}  // namespace

TEST_F(Boxes, OpenAfterGrowingInAndClosedAfterShrinkingOut) {
    for (const BoxKind& kind : kBoxes) {
        SCOPED_TRACE(kind.name);
        ModalBox* box = stage(kind);
        EXPECT_EQ(box->getOpacity(), 0);
        EXPECT_FALSE(box->getContainer()->isVisible());
        EXPECT_EQ(box->getPanel()->getContentSize(), Size(220, 200));

        kind.show(box);
        EXPECT_TRUE(box->getContainer()->isVisible());
        // Brackets the end of the opening: not yet after 11 steps, done by 13. The closing below
        // is held to the same window, and the box counts as opened until its shrinking ends.
        harness->step(11);
        EXPECT_FALSE(box->isOpened());
        harness->step(2);
        EXPECT_TRUE(box->isOpened());
        EXPECT_EQ(box->getOpacity(), 125);
        EXPECT_FLOAT_EQ(box->getContainer()->getScale(), 1.0f);

        box->hide();
        harness->step(11);
        EXPECT_TRUE(box->isOpened());
        harness->step(2);
        EXPECT_FALSE(box->isOpened());
        EXPECT_FALSE(box->getContainer()->isVisible());
        EXPECT_FLOAT_EQ(box->getContainer()->getScale(), 0.5f);
        // The fade outlasts the shrinking: the container is already hidden while the box's own
        // opacity is still on its way to 0.
        EXPECT_GT(box->getOpacity(), 0);
        harness->advance(0.25f);
        EXPECT_EQ(box->getOpacity(), 0);
        box->removeFromParent();
    }
}

TEST_F(Boxes, ShowingWhileClosingOpensAgain) {
    ModalBox* box = stage(kBoxes[1]);
    box->show();
    harness->advance(0.3f);
    box->hide();
    // Partway through the closing. The later wait is long enough for that closing to have run out
    // as well, so one left running would show as a hidden container or a scale of 0.5.
    harness->advance(0.1f);
    box->show();
    harness->advance(0.5f);
    EXPECT_TRUE(box->isOpened());
    EXPECT_TRUE(box->getContainer()->isVisible());
    EXPECT_EQ(box->getOpacity(), 125);
    EXPECT_FLOAT_EQ(box->getContainer()->getScale(), 1.0f);
}

TEST_F(Boxes, OnlyTheFirstOpeningStartsAtFullSize) {
    ModalBox* box = stage(kBoxes[2]);
    // True only of a box that has never been closed, since closing leaves the container at 0.5.
    // The test therefore depends on not getting an instance that an earlier test has shown and
    // hidden.
    EXPECT_FLOAT_EQ(box->getContainer()->getScale(), 1.0f);
    box->show();
    harness->advance(0.3f);
    box->hide();
    harness->advance(0.5f);
    box->show();
    harness->step();
    // One frame into the second opening the container has grown only a little from 0.5; starting
    // from full size would fail here.
    EXPECT_LT(box->getContainer()->getScale(), 0.7f);
}

TEST_F(Boxes, TheGateAsksASumWithExactlyOneRightButton) {
    ModalBox* box = stage(kBoxes[0]);
    auto* gate = static_cast<VQParentGate*>(box);
    // The texts the gate carries before its first question is drawn.
    EXPECT_EQ(gate->getQuestionLabel()->getString(), "42 + 43 = ?");
    EXPECT_EQ(gate->getAnswerButton(1)->getTextLabel()->getString(), "1000");

    // 17 + 25; the first wrong value draws the sum and is drawn again.
    drawInOrder({17, 25, 42, 3, 4, 5, 6, 7, 8, 4});
    gate->show(VQPG_ALLOW_RATE);
    // With the list used up, each further draw would return its lower bound and the 200 rounds
    // below would keep asking one and the same question.
    Random::clearSources();
    EXPECT_EQ(gate->getQuestionLabel()->getString(), "17 + 25 = ?");
    // All six wrong values, 3 to 8, are drawn first; the last draw, 4, then names the button whose
    // value gives way to the sum, so 42 replaces the 6.
    const char* expected[] = {"3", "4", "5", "42", "7", "8"};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(gate->getAnswerButton(n)->getTextLabel()->getString(), expected[n - 1]);
    EXPECT_EQ(gate->getCorrectButton(), 4);

    // With random draws, the count catches both a sum missing from the buttons and a wrong value
    // that equals it.
    for (int round = 0; round < 200; ++round) {
        gate->generateQuestion();
        int holders = 0;
        for (int n = 1; n <= 6; ++n)
            holders += gate->getAnswerButton(n)->getTextLabel()->getString() == std::to_string(gate->getAnswer());
        ASSERT_EQ(holders, 1);
    }
}

TEST_F(Boxes, TheGateButtonsStandInTwoRowsOfThree) {
    auto* gate = static_cast<VQParentGate*>(stage(kBoxes[0]));
    const Vec2 centre = gate->getPanel()->getPosition();
    const Size size = gate->getAnswerButton(1)->getContentSize();
    // Numbers run down each column, then to the next: 1 above 2, 3 above 4, 5 above 6. The lower
    // row works out at centre.y - 30 whatever the button height, and 15 points separate the rows.
    // With a height of 50 the rows sit at +35 and -30.
    EXPECT_EQ(gate->getAnswerButton(1)->getPosition(), Vec2(centre.x - size.width - 10, centre.y + size.height - 15));
    EXPECT_EQ(gate->getAnswerButton(2)->getPosition(),
              Vec2(centre.x - size.width - 10, centre.y + size.height - 15 - 15 - size.height));
    EXPECT_EQ(gate->getAnswerButton(3)->getPositionX(), centre.x);
    EXPECT_EQ(gate->getAnswerButton(6)->getPosition(),
              Vec2(centre.x + size.width + 10, gate->getAnswerButton(2)->getPositionY()));
    // 100 is half the panel's height of 200, so the button sits 30 above the bottom edge.
    EXPECT_EQ(gate->getCloseButton()->getPosition(), Vec2(centre.x, centre.y - 100 + 30));
    EXPECT_EQ(gate->getCloseButton()->getButtonType(), BUTTONBASE_NO);
    EXPECT_EQ(gate->getAnswerButton(0), nullptr);
    EXPECT_EQ(gate->getAnswerButton(7), nullptr);
}

TEST_F(Boxes, OnlyTheRightAnswerOpensTheTarget) {
    auto* gate = static_cast<VQParentGate*>(stage(kBoxes[0]));
    const struct {
        VQPG_ALLOW target;
        std::string link;
    } targets[] = {
        {VQPG_ALLOW_WEBSITE, platform::Deployment::webSiteUrl()},
        {VQPG_ALLOW_RATE, platform::Deployment::appDetailsUrl("com.brindlewick.puddlemoor")},
        {VQPG_ALLOW_HD, platform::Deployment::appDetailsUrl("com.brindlewick.puddlemoorhd")},
        {VQPG_ALLOW_HOUSE_AD, platform::Deployment::developerPageUrl()},
    };
    for (const auto& t : targets) {
        SCOPED_TRACE(t.link);
        gate->show(t.target);
        harness->advance(0.3f);
        // The next button, with 6 wrapping to 1, so it never equals the right one: 4 gives 5, 6
        // gives 1.
        const int wrong = gate->getCorrectButton() % 6 + 1;
        gate->checkAnswer(int16_t(wrong));
        EXPECT_TRUE(openedLinks().empty());
        harness->advance(0.5f);
        EXPECT_FALSE(gate->isOpened());

        gate->show(t.target);
        harness->advance(0.3f);
        // Read again after the second show(), which has drawn a new question and may have moved
        // the right button.
        gate->checkAnswer(gate->getCorrectButton());
        ASSERT_EQ(openedLinks().size(), 1u);
        EXPECT_EQ(openedLinks()[0], t.link);
        harness->advance(0.5f);
        EXPECT_FALSE(gate->isOpened());
        // The list of links outlasts the round; left filled, it would break the next target's
        // check that a wrong answer opens nothing.
        openedLinks().clear();
    }
    // The details path must start exactly where the store address ends, with nothing in between.
    EXPECT_EQ(platform::Deployment::appDetailsUrl("com.brindlewick.puddlemoor").find("/store/apps/details"),
              platform::Deployment::getStoreUrl().size());
}

TEST_F(Boxes, AnAnswerCountsOnceAndNeverBeforeAQuestion) {
    auto* gate = static_cast<VQParentGate*>(stage(kBoxes[0]));
    // All six are tried, so a right button left at some valid number before the first question
    // would be caught.
    for (int n = 1; n <= 6; ++n) gate->checkAnswer(int16_t(n));
    EXPECT_TRUE(openedLinks().empty());

    gate->show(VQPG_ALLOW_RATE);
    harness->advance(0.3f);
    const int16_t right = gate->getCorrectButton();
    gate->checkAnswer(right);
    gate->checkAnswer(right);
    EXPECT_EQ(openedLinks().size(), 1u);

    // A new opening asks anew; the old answer only counts if it is right again.
    drawInOrder({1, 1, 3, 3, 3, 3, 3, 3, right % 6 + 1});
    // No frame has passed since the answer, so the gate is shown again before its closing can
    // finish, and must still draw a new question.
    gate->show(VQPG_ALLOW_RATE);
    Random::clearSources();
    gate->checkAnswer(right);
    EXPECT_EQ(openedLinks().size(), 1u);
}
