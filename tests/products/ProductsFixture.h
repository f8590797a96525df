#pragma once
// Products under test: a headless harness, a fresh settings store, and every
// sheet frame the products use cut from one small white texture.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "products/Product.h"

// Every sheet frame the products draw.
std::vector<std::string> productFrameNames();
// The size the fixture gives a frame, in points.
engine::Size productFrameSize(const std::string& name);

class ProductsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers every frame except those named.
    static void loadFrames(const std::set<std::string>& missing = {});
    static engine::Size frameSize(const std::string& name) { return productFrameSize(name); }

    // The scene products are added to when a test needs actions to run.
    engine::Scene* scene() const { return _scene; }
    void add(engine::Node* node) { _scene->addChild(node); }

    std::unique_ptr<engine::testing::Harness> harness;

private:
    engine::Scene* _scene = nullptr;
};

// Whether the sprite shows the named frame of the cache.
bool showsFrame(const engine::Sprite* sprite, const std::string& name);
// The name of the cached frame a sprite shows, or "".
std::string frameOf(const engine::Sprite* sprite);

// Direct sprite children of a node, in draw order.
std::vector<engine::Sprite*> spriteChildren(const engine::Node* node);
// Sprite children whose frame name begins with prefix.
std::vector<engine::Sprite*> spriteChildrenNamed(const engine::Node* node, const std::string& prefix);

// A product of any type and category, to stand for a product of another class.
class StubProduct : public Product {
public:
    static StubProduct* make(int type, PRODUCT_CATEGORY category);
    bool initWith(int type, PRODUCT_CATEGORY category);
};

// A list of parts made by a factory from types.
template <class T, class Make>
engine::RefVector<T> partsOf(std::initializer_list<int> types, Make make) {
    engine::RefVector<T> list;
    for (int type : types) list.pushBack(make(PRODUCT_TYPE(type)));
    return list;
}

template <class T>
std::vector<int> typesOf(const engine::RefVector<T>& parts) {
    std::vector<int> types;
    for (T* part : parts) types.push_back(part->getProductType());
    return types;
}
