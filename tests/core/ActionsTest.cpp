#include <gtest/gtest.h>

#include "engine/actions/Action.h"
#include "engine/scene/Layer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct Fixture : ::testing::Test {
    engine::testing::Harness harness;
    Scene* scene = nullptr;
    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene);
    }
    Node* addNode(Vec2 at = Vec2::ZERO) {
        Node* node = Node::create();
        node->setPosition(at);
        scene->addChild(node);
        return node;
    }
};

using Moves = Fixture;

TEST_F(Moves, LoneMoveLandsExactly) {
    Node* node = addNode(Vec2(10.1f, 20.3f));
    node->runAction(MoveBy::create(0.5f, Vec2(33.7f, -12.9f)));
    harness.advance(1.f);
    EXPECT_EQ(node->getPosition(), Vec2(10.1f, 20.3f) + Vec2(33.7f, -12.9f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
