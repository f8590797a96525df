// The modal boxes: opening and closing timings, and the parent gate's
// question, answers and links.

#include <functional>
#include <set>
#include <string>

#include "engine/base/Random.h"
#include "framework/CookieEUBox.h"
#include "framework/InfoBox.h"
#include "platform/services/Deployment.h"
#include "tests/start/StartFixture.h"

using namespace engine;
using starttest::openedLinks;
using starttest::StartTest;

namespace {

struct BoxKind {
    const char* name;
    std::function<ModalBox*()> get;
    std::function<void(ModalBox*)> show;
};

const BoxKind kBoxes[] = {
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
        EXPECT_GT(box->getOpacity(), 0);
        harness->advance(0.25f);
        EXPECT_EQ(box->getOpacity(), 0);
        box->removeFromParent();
    }
}

TEST_F(Boxes, ShowingWhileClosingOpensAgain) {
    ModalBox* box = stage(kBoxes[0]);
    box->show();
    harness->advance(0.3f);
    box->hide();
    harness->advance(0.1f);
    box->show();
    harness->advance(0.5f);
    EXPECT_TRUE(box->isOpened());
    EXPECT_TRUE(box->getContainer()->isVisible());
    EXPECT_EQ(box->getOpacity(), 125);
    EXPECT_FLOAT_EQ(box->getContainer()->getScale(), 1.0f);
}

TEST_F(Boxes, OnlyTheFirstOpeningStartsAtFullSize) {
    ModalBox* box = stage(kBoxes[1]);
    EXPECT_FLOAT_EQ(box->getContainer()->getScale(), 1.0f);
    box->show();
    harness->advance(0.3f);
    box->hide();
    harness->advance(0.5f);
    box->show();
    harness->step();
    EXPECT_LT(box->getContainer()->getScale(), 0.7f);
}

