#include "tests/orders/OrdersFixture.h"

#include <sstream>

#include "engine/base/Random.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"

bool loadGameSheet() {
    engine::FileSystem& files = engine::FileSystem::getInstance();
    files.setSearchPaths({std::string(PUDDLEMOOR_BINARY_DIR) + "/Resources"});
    files.setSearchResolutionsOrder({"Scale1", "audio"});
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.removeAll();
    return !files.fullPathForFilename("texture1.plist").empty() && cache.addSpriteFramesWithFile("texture1.plist");
}

ScriptedDraws::ScriptedDraws() {
    engine::Random::setIntSource([this](int low, int high) {
        seenInts.emplace_back(low, high);
        if (!ints.empty() && ints.front().low == low && ints.front().high == high) {
            int answer = ints.front().answer;
            ints.pop_front();
            return answer;
        }
        return std::uniform_int_distribution<int>(low, high)(fallback);
    });
    engine::Random::setFloatSource([this](float low, float high) {
        ++floatCount;
        if (!floats.empty() && floats.front().low == low && floats.front().high == high) {
            float answer = floats.front().answer;
            floats.pop_front();
            return answer;
        }
        return low + (high - low) * std::uniform_real_distribution<float>(0.f, 0.999f)(fallback);
    });
}

ScriptedDraws::~ScriptedDraws() { engine::Random::clearSources(); }

ScriptedDraws& ScriptedDraws::then(int low, int high, int answer) {
    ints.push_back({low, high, answer});
    return *this;
}

ScriptedDraws& ScriptedDraws::thenFloat(float low, float high, float answer) {
    floats.push_back({low, high, answer});
    return *this;
}

std::string ScriptedDraws::left() const {
    std::ostringstream out;
    for (const IntAnswer& a : ints) out << "[" << a.low << "," << a.high << "]->" << a.answer << " ";
    for (const FloatAnswer& a : floats) out << "[" << a.low << "," << a.high << ")->" << a.answer << " ";
    return out.str();
}

void OrdersTest::SetUp() {
    harness = std::make_unique<engine::testing::Harness>();
    Product::savedDataInited = false;
    ASSERT_TRUE(loadGameSheet()) << "the built sprite sheet is missing: build the assets target";
    Order::_status = ORDER_STATUS_5;
    Order::statusNeedShow = Order::statusNeedHide = false;
    Order::_timerStarted = Order::_orderFailed = false;
    newScene();
    ASSERT_NE(_note, nullptr);
}

void OrdersTest::TearDown() {
    // The manager outlives the test; its order goes with this scene.
    if (manager()->isOrderPlaced()) manager()->removeOrder();
    harness.reset();
}

void OrdersTest::endScene() {
    harness->runScene(engine::Scene::create());
    harness->step();
    _scene = nullptr;
    _note = nullptr;
}

Order* OrdersTest::newScene() {
    _scene = engine::Scene::create();
    harness->runScene(_scene);
    _note = Order::getInstance();
    if (_note) _scene->addChild(_note, 150);
    return _note;
}

bool showsFrame(const engine::Sprite* sprite, const std::string& name) {
    return sprite && sprite->getSpriteFrame() &&
           sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}
