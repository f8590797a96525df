/*
 * Paints small opaque boxes in memory, puts them in the shared sprite frame cache under the names
 * of the hero's pictures, and remembers which name each frame got. A test can then ask a sprite
 * for its picture by name, without the art. HeroScene builds on this: it registers the frames
 * before a scene or head exists, runs a scene holding the effect layer, and counts frames from a
 * mark. Its destructor ends the harness and puts the current hero back.
 */
#include "tests/hero/HeroFrames.h"

#include <functional>
#include <vector>

#include "engine/scene/Texture.h"
#include "framework/managers/ManagerHeroes.h"

namespace herotest {

const engine::Size HeroFrames::kFace(50, 56);
const engine::Size HeroFrames::kBody(60, 90);
const engine::Size HeroFrames::kEyeBg(10, 8);
const engine::Size HeroFrames::kBubble(6, 7);
const engine::Size HeroFrames::kRising(9, 11);
const engine::Size HeroFrames::kHeadphones(70, 40);
const engine::Size HeroFrames::kNewspaper(40, 30);

void HeroFrames::add(const std::string& name, const engine::Size& size) {
    const int w = int(size.width), h = int(size.height);
    // A box in a colour of its own with a darker rim, so a rendered head
    // shows where each part sits.
    const size_t hash = std::hash<std::string>()(name);
    // Three bytes of the name's hash give the channels. Each lies between 80 and 239, so it fits a
    // byte, and the halved rim, 40 to 119, is still visible.
    const unsigned char fill[3] = {static_cast<unsigned char>(80 + hash % 160),
                                   static_cast<unsigned char>(80 + (hash >> 8) % 160),
                                   static_cast<unsigned char>(80 + (hash >> 16) % 160)};
    // Starts at 255 throughout because the loop below writes only three of the four channels,
    // which leaves alpha opaque.
    std::vector<unsigned char> rgba(size_t(w * h * 4), 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            unsigned char* p = &rgba[size_t((y * w + x) * 4)];
            for (int c = 0; c < 3; ++c) p[c] = rim ? fill[c] / 2 : fill[c];
        }
    auto* image = engine::createWith<engine::Image>(&engine::Image::initWithRawData, rgba.data(), w, h);
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image);
    engine::SpriteFrame* frame = engine::SpriteFrame::create(texture, engine::Rect(0, 0, size.width, size.height));
    engine::SpriteFrameCache::getInstance().addSpriteFrame(frame, name);
    // Keyed by the frame's address, so only frames made here can be named.
    _names[frame] = name;
}

void HeroFrames::registerAll() {
    const engine::Size small(6, 4);
    for (HERO hero = 0; hero < 4; ++hero) {
        const std::string h = "hero_" + ManagerHeroes::getFileTag(hero);
        const std::string s = "ss_" + ManagerHeroes::getFileTag(hero);
        add(h + "_face.png", kFace);
        add(h + "_brow.png", small);
        add(h + "_eye.png", engine::Size(4, 4));
        add(h + "_eye_bg.png", kEyeBg);
        add(h + "_eye_border.png", kEyeBg);
        for (int i = 0; i < 3; ++i) add(h + "_eye_lid_" + std::to_string(i) + ".png", kEyeBg);
        add(h + "_hair.png", engine::Size(30, 20));
        for (int i = 0; i < 6; ++i) add(h + "_mouth_" + std::to_string(i) + ".png", small);
        for (int i = 0; i < 5; ++i) add(h + "_blow_" + std::to_string(i) + ".png", small);
        add(s + "_body.png", kBody);
        add(s + "_elbow.png", engine::Size(20, 40));
        add(s + "_hand.png", engine::Size(12, 20));
    }
    add("hero_idle_0_stick_bg.png", engine::Size(8, 30));
    add("hero_idle_0_stick_border.png", engine::Size(8, 30));
    for (int i = 0; i < 4; ++i) add("hero_idle_0_bubble_" + std::to_string(i) + ".png", kBubble);
    add("hero_idle_1_z_bg.png", kRising);
    add("hero_idle_1_z_border.png", kRising);
    add("hero_idle_2_note_bg.png", kRising);
    add("hero_idle_2_note_border.png", kRising);
    for (const char* set : {"gb", "ft"})
        for (int i = 1; i <= 9; ++i)
            add(std::string("hero_idle_4_") + set + "_" + std::to_string(i) + ".png", kHeadphones);
    for (int i = 0; i < 5; ++i) add("hero_idle_3_" + std::to_string(i) + ".png", kNewspaper);
}

// Looks the frame up by identity, not by content; a frame that add() did not make gives "".
std::string HeroFrames::frameName(const engine::Sprite* sprite) const {
    if (!sprite || !sprite->getSpriteFrame()) return "";
    auto it = _names.find(sprite->getSpriteFrame());
    return it == _names.end() ? "" : it->second;
}

HeroScene::HeroScene() : _harness(std::make_unique<engine::testing::Harness>()) {
    _frames.registerAll();
    _scene = engine::Scene::create();
    _harness->runScene(_scene);
    _fx = HeroIdleFXLayer::getInstance();
    _scene->addChild(_fx, 3601);
}

// Rounds to the nearest frame: 0.033 s is 2 frames and 1.05 s is 63. A target already reached
// steps nothing, and frames run through advance() are not counted.
void HeroScene::runTo(float seconds) {
    const int target = int(seconds * 60.f + 0.5f);
    while (_framesSinceMark < target) {
        _harness->step(1);
        ++_framesSinceMark;
    }
}

// Resetting here ends the harness before the hero changes, instead of after this body with the
// other members.
HeroScene::~HeroScene() {
    _harness.reset();
    ManagerHeroes::setHero(HERO_G);
}

}  // namespace herotest
