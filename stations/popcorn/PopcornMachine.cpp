/*
 * Runs a machine whose stock count and visible kernels move separately. A fill sets the stock at
 * once and queues one pop per portion; update works through the queue, and each pop drops kernels
 * into the static glass box. A grab takes its portion from the stock straight away and remembers
 * the kind until use ends the grab or giveBack returns the portion, which queues one more pop.
 */
#include "stations/popcorn/PopcornMachine.h"

#include <vector>

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "framework/managers/VQSoundManager.h"
#include "stations/StationDrawing.h"
#include "products/popcorn/PopcornSprite.h"

const int32_t PopcornMachine::_unlockPrices[2] = {0, 2500};

namespace {

constexpr int kLockedOpacity = 55;
const engine::Vec2 kBodyAt(0.2f, 0.f);
constexpr engine::PhysicsMaterial kGlassMaterial(100.f, 0.1f, 0.3f);
constexpr float kGlassWidth = 0.8f;
constexpr float kGlassHeight = 0.7f;
constexpr int kKernelZ = 4;

}  // namespace

PopcornMachine* PopcornMachine::createWithPopcornMachineName(POPCORNMACHINE_NAME name) {
    return engine::createWith<PopcornMachine>(&PopcornMachine::initWithPopcornMachineName, name);
}

bool PopcornMachine::initWithPopcornMachineName(POPCORNMACHINE_NAME name) {
    if (!Layer::init()) return false;
    popcornMachineName = name;
    engine::Sprite* background = addStationPicture(this, "pcm_bg.png", 1);
    bowlSprite = addStationPicture(this, "pcm_bowl.png", 2);
    cornLayer = engine::Layer::create();
    if (!background || !bowlSprite || !cornLayer) return false;
    background->setPosition(kBodyAt);
    bowlSprite->setPosition(kBodyAt);
    cornLayer->setPosition(kBodyAt);
    cornLayer->setContentSize(background->getContentSize());
    addChild(cornLayer, kKernelZ);
    glassSprite = addStationPicture(this, "pcm_glass.png", 5);
    upSprite = addStationPicture(this, "pcm_up.png", 10);
    if (!glassSprite || !upSprite) return false;
    upSprite->setPosition(kBodyAt);
    // addGlass and pop take their sizes from body, so it is set before the glass is built.
    body = background;
    if (!addGlass()) return false;
    if (!addBadges(background, kBodyAt)) return false;
    setLocked(true);
    setContentSize(background->getContentSize());
    scheduleUpdate();
    return true;
}

// The glass is a static box the kernels fall into; it and the kernels share
// the machine as their frame, so the pile rides along when the station slides.
bool PopcornMachine::addGlass() {
    const engine::Size& size = body->getContentSize();
    engine::PhysicsBody* glassBody = engine::PhysicsBody::createEdgeBox(
        engine::Size(kGlassWidth * size.width, kGlassHeight * size.height), kGlassMaterial, 1.f);
    glassHolder = addStationPicture(this, "fm_lcd_empty.png", kKernelZ);
    if (!glassBody || !glassHolder) return false;
    glassBody->setDynamic(false);
    glassHolder->setPosition(kBodyAt);
    glassHolder->setPhysicsBody(glassBody);
    return true;
}

void PopcornMachine::setLocked(bool isLocked) {
    Equipment::setLocked(isLocked);
    for (engine::Sprite* picture : {bowlSprite, upSprite, glassSprite, glassHolder})
        picture->setOpacity(isLocked ? kLockedOpacity : 255);
}

void PopcornMachine::update(float dt) {
    popTimer += dt;
    // At most one pop happens per update, and the timer restarts from zero, so time beyond the
    // interval is dropped. After a fill of 3 on an idle machine the first update only sets popDue;
    // a pop then follows each time more than 0.2 s has built up, until pendingPops reaches 0.
    if (popDue && popTimer > kPopInterval) {
        popTimer = 0.f;
        pop();
        --pendingPops;
        popDue = false;
    }
    if (pendingPops < 1) popTimer = 0.f;
    else popDue = true;
}

// Pops of an emptied machine go on with kernels of kind 0 until the next fill.
void PopcornMachine::pop() {
    // Kernels start inside the box: for a body 100 high its top edge lies 35 above the centre, and
    // they appear between 30 and 15 above it.
    const engine::Vec2 top(kBodyAt.x, kBodyAt.y + 0.3f * body->getContentSize().height);
    for (int i = 0; i < kKernelsPerPop; ++i) {
        PopcornSprite* kernel = PopcornSprite::createWithProductType(filledType, true);
        if (!kernel) continue;
        float x = top.x + float(engine::randomInt(-15, 15));
        float y = top.y - float(engine::randomInt(0, 15));
        kernel->setPosition(x, y);
        cornLayer->addChild(kernel, kKernelZ);
    }
    VQSoundManager::getInstance()->playSoundFX(SOUNDFX_POPCORN_POP);
}

void PopcornMachine::fill(PRODUCT_TYPE type, int16_t n) {
    cornLayer->removeAllChildren();
    fillStock(type, n);
    pendingPops = n;
}

void PopcornMachine::usePopcorn() {
    if (!takeStock()) return;
    // Works on a copy, because removing children changes the layer's own list. A pile still
    // popping may hold fewer than five.
    std::vector<engine::Node*> pile = cornLayer->getChildren();
    for (size_t i = 0; i < pile.size() && i < size_t(kKernelsPerPop); ++i) cornLayer->removeChild(pile[i]);
}

ProductPopcornPopcorn* PopcornMachine::makeProduct(PRODUCT_TYPE type) const {
    return ProductPopcornPopcorn::createWithProductType(type, true);
}

ProductPopcornPopcorn* PopcornMachine::grab() {
    if (!hasStock()) return nullptr;
    // The kind is kept before usePopcorn, which may empty the machine; both the product and a
    // later giveBack rely on it.
    grabbedType = filledType;
    usePopcorn();
    return makeProduct(grabbedType);
}

void PopcornMachine::giveBack() {
    if (grabbedType != PRODUCT_NONE) giveProductBack(grabbedType);
    // Cleared so that a second giveBack adds no further portion.
    grabbedType = PRODUCT_NONE;
}

void PopcornMachine::giveProductBack(PRODUCT_TYPE type) {
    // Uses fillStock because fill would clear the pile and restart the pops. With 4 in stock, a
    // grab leaves 3 and a return makes it 4 again, with five new kernels to come.
    fillStock(type, int16_t(filledAmount + 1));
    ++pendingPops;
}
