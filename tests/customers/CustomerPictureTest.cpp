// A picture of a dozen random customers with their moods, for a person to
// look at. Written to the build folder as "customers_contact.png".

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Random.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "engine/testing/Harness.h"
#include "tests/support/GameSheet.h"
#include "framework/managers/VQColorManager.h"
#include "people/customers/Customer.h"
#include "tests/customers/CustomerFrames.h"

TEST(CustomerPicture, ADozenRandomCustomersForALook) {
    engine::testing::Harness harness(engine::Size(852, 640), 2);
    customertest::CustomerFrames standIns;
    if (!testframes::loadGameSheet("Scale2")) standIns.registerAll();
    std::unique_ptr<engine::OffscreenContext> gl = engine::OffscreenContext::create(852, 640);
    if (!gl) GTEST_SKIP() << "no offscreen GL context";

    engine::Scene* scene = engine::Scene::create();
    harness.runScene(scene);
    scene->addChild(engine::LayerColor::create(VQColorManager::getColor4B(VQCOLOR_UI_4)), -10);
    // A seed whose dozen shows both sexes, several beards and most hair styles.
    engine::Random::seed(164);
    for (int i = 0; i < 12; ++i) {
        Customer* customer = Customer::createRandom();
        ASSERT_NE(customer, nullptr);
        customer->setPosition(63 + 100 * (i % 4), 265 - 105 * (i / 4));
        customer->setCustomerMood(CUSTOMER_MOOD(5 - i % 6));
        scene->addChild(customer, 10);
    }
    harness.advance(0.6f);

    engine::RefPtr<engine::Image> picture(gl->renderNode(scene));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->saveToPNG(std::string(PUDDLEMOOR_BINARY_DIR) + "/customers_contact.png"));
}
