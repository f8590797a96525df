/*
 * Gives each product test a new harness, reset game statics, a full set of picture frames and a
 * running scene, and lets it read back what a sprite shows. loadFrames() fills the engine's frame
 * cache and a table of names by frame; frameOf() and the child filters look pictures up in that
 * table. Both are shared by the whole test program, so they are always rebuilt together.
 */
#include "tests/products/ProductsFixture.h"

#include <map>

#include "app/GameStatics.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "tests/support/StationFrames.h"

namespace {

// Distinct sizes where a product's layout depends on its picture.
const std::map<std::string, engine::Size> kSizedFrames = {
    {"sc_waffle_0.png", {40, 50}}, {"sc_waffle_1.png", {42, 52}}, {"sc_scoop.png", {36, 30}},
    {"cn_bag.png", {60, 70}},      {"fr_yo_cup.png", {64, 48}},   {"fr_yo_0.png", {50, 40}},
    {"fr_yo_1.png", {50, 40}},     {"pc_cup.png", {60, 64}},      {"pc_cup_mask.png", {58, 60}},
    {"cc_stick.png", {10, 80}},    {"cc_0.png", {50, 40}},        {"cc_1.png", {48, 42}},
    {"cc_sugar.png", {30, 20}},    {"pc_bowl_fill.png", {30, 16}}, {"pc_corn_0.png", {9, 8}},
};

}  // namespace

std::vector<std::string> productFrameNames() { return testframes::productFrames(); }

namespace {

// Frame names by frame, for reading back what a sprite shows.
std::map<const engine::SpriteFrame*, std::string> gFrameNames;

}  // namespace

void ProductsTest::SetUp() {
    harness = std::make_unique<engine::testing::Harness>();
    resetGameStatics();
    loadFrames();
    _scene = engine::Scene::create();
    harness->runScene(_scene);
}

void ProductsTest::TearDown() {
    // The frame cache is a singleton that outlives the harness, so it is emptied separately.
    harness.reset();
    engine::SpriteFrameCache::getInstance().removeAll();
}

void ProductsTest::loadFrames(const std::set<std::string>& missing) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.removeAll();
    gFrameNames.clear();
    // Four bytes of 255 per pixel make an opaque white image. Frames are cut from its corner, so
    // no size in the table may exceed 64 by 128; the tallest now is 80.
    std::vector<unsigned char> white(64 * 128 * 4, 255);
    auto* image = engine::createWith<engine::Image>(&engine::Image::initWithRawData, white.data(), 64, 128);
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image);
    for (const std::string& name : productFrameNames()) {
        // A skipped name is absent from both the cache and the name table.
        if (missing.count(name)) continue;
        engine::Size size = frameSize(name);
        engine::SpriteFrame* frame = engine::SpriteFrame::create(texture, engine::Rect(0, 0, size.width, size.height));
        cache.addSpriteFrame(frame, name);
        gFrameNames[frame] = name;
    }
}

engine::Size productFrameSize(const std::string& name) {
    // Icons get 40 by 60 whatever the table says, and a name without an entry gets 8 by 8.
    if (name.rfind("ic_", 0) == 0) return engine::Size(40, 60);
    auto it = kSizedFrames.find(name);
    return it == kSizedFrames.end() ? engine::Size(8, 8) : it->second;
}

bool showsFrame(const engine::Sprite* sprite, const std::string& name) {
    // Compares frame objects, not names. A null sprite, or one without a frame, never matches.
    return sprite && sprite->getSpriteFrame() &&
           sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}

std::string frameOf(const engine::Sprite* sprite) {
    if (!sprite) return "";
    auto it = gFrameNames.find(sprite->getSpriteFrame());
    return it == gFrameNames.end() ? "" : it->second;
}

std::vector<engine::Sprite*> spriteChildren(const engine::Node* node) {
    std::vector<engine::Sprite*> out;
    for (engine::Node* child : node->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) out.push_back(sprite);
    return out;
}

std::vector<engine::Sprite*> spriteChildrenNamed(const engine::Node* node, const std::string& prefix) {
    std::vector<engine::Sprite*> out;
    for (engine::Sprite* sprite : spriteChildren(node))
        if (frameOf(sprite).rfind(prefix, 0) == 0) out.push_back(sprite);
    return out;
}

StubProduct* StubProduct::make(int type, PRODUCT_CATEGORY category) {
    return engine::createWith<StubProduct>(&StubProduct::initWith, type, category);
}

bool StubProduct::initWith(int type, PRODUCT_CATEGORY category) {
    // The base set-up runs first, so nothing it assigns can replace the type and category set
    // below.
    if (!Product::init()) return false;
    productType = PRODUCT_TYPE(type);
    productCategory = category;
    return true;
}
