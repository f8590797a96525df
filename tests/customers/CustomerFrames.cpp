/*
 * Fills the sprite frame cache with white pictures under the names the customer parts ask for, and
 * remembers each frame's name so that a test can tell which picture a sprite shows. CustomerWorld
 * starts a harness, registers these frames and runs an empty scene, in that order, before a test
 * builds its customers.
 */
#include "tests/customers/CustomerFrames.h"

#include <vector>

#include "app/GameStatics.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "people/customers/CustomerManager.h"

namespace customertest {

// The buffer holds four bytes of 255 per pixel, opaque white, so a tint shows unchanged; 72 by 80
// takes 23040 bytes. Names are stored by frame pointer, so a lookup works only for sprites that
// use this very frame object.
void CustomerFrames::add(const std::string& name, float width, float height) {
    const int w = int(width), h = int(height);
    std::vector<unsigned char> white(size_t(w * h * 4), 255);
    engine::RefPtr<engine::Image> image(new engine::Image());
    // Drops the reference that came with new, leaving the RefPtr as the owner.
    image->release();
    image->initWithRawData(white.data(), w, h);
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image.get());
    engine::SpriteFrame* frame = engine::SpriteFrame::create(texture, engine::Rect(0, 0, width, height));
    engine::SpriteFrameCache::getInstance().addSpriteFrame(frame, name);
    _names[frame] = name;
}

void CustomerFrames::registerAll() {
    const auto n = [](const char* stem, int i) { return std::string("cst_") + stem + std::to_string(i) + ".png"; };
    for (int i = 0; i < 3; ++i) {
        add(n("face_", i), 72, 80);
        add(n("brow_", i), 18, 26);
        add(n("nose_", i), 16, 24);
        add(n("eye_bg_", i), 40, 16);
        add(n("eye_border_", i), 40, 16);
    }
    for (int t = 0; t < 8; ++t) {
        add("cst_hair_" + std::to_string(t) + "_m.png", 40, 96);
        add("cst_hair_" + std::to_string(t) + "_f.png", 40, 96);
    }
    for (int i = 0; i < 6; ++i) {
        add(n("mouth_", i), 24, 50);
        add(n("beard_", i), 72, 80);
    }
    add("cst_cheek.png", 30, 30);
    add("cst_eye_circle.png", 8, 8);
    add("cst_eye_dot.png", 6, 6);
}

// A frame that was not registered through add() also gives "", the same answer as no sprite or no
// frame.
std::string CustomerFrames::frameName(const engine::Sprite* sprite) const {
    if (!sprite || !sprite->getSpriteFrame()) return "";
    auto it = _names.find(sprite->getSpriteFrame());
    return it == _names.end() ? "" : it->second;
}

CustomerWorld::CustomerWorld() : _harness(std::make_unique<engine::testing::Harness>()) {
    _frames.registerAll();
    _scene = engine::Scene::create();
    _harness->runScene(_scene);
}

CustomerWorld::~CustomerWorld() {
    // Reset by hand so that the harness ends before the statics are cleared; as a plain member it
    // would be destroyed only after this body.
    _harness.reset();
    // The open flag outlives managers; every test starts closed.
    resetGameStatics();
}

}  // namespace customertest
