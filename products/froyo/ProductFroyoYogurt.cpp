/*
 * Draws a two-step pour with three tinted layers: the first pour shows the base and its shade, the
 * second adds the top layer and enlarges the other two. fill() picks the step from the poured
 * flags and hands over to pourFirst() or pourSecond(), which either set the end state at once or
 * animate towards it. An animated pour sets its flag only when its action ends, so the next
 * flavour has to wait until fillingRighNow() is false.
 */
#include "products/froyo/ProductFroyoYogurt.h"

#include <functional>

#include "engine/actions/Composition.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Rotate.h"
#include "engine/actions/Scale.h"
#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "products/ProductDrawing.h"

namespace {

// Shared by growing, fading and spinning, so that they take equally long.
constexpr float kPourTime = 0.5f;

bool isFlavour(PRODUCT_TYPE type) { return type >= FROYO_YOGURT_0 && type <= FROYO_YOGURT_11; }

engine::Sprite* addSwirlPicture(engine::Node* parent, const char* frame, int zOrder, float scale) {
    engine::Sprite* sprite = addPicture(parent, frame, zOrder);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(0.f, 0.f);
    sprite->setScale(scale);
    // Layers start fully transparent, which is why an empty swirl shows nothing.
    sprite->setOpacity(0);
    return sprite;
}

// Grows, fades in and spins a swirl layer side by side; then runs done.
void spinInto(engine::Sprite* sprite, float scale, float spin, bool fadeIn, std::function<void()> done) {
    // Only the scaling carries the callback; it runs after the layer has reached its final size.
    if (done) {
        sprite->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(kPourTime, scale), engine::CallFunc::create(std::move(done))}));
    } else {
        sprite->runAction(engine::ScaleTo::create(kPourTime, scale));
    }
    if (fadeIn) sprite->runAction(engine::FadeIn::create(kPourTime));
    sprite->runAction(engine::RotateBy::create(kPourTime, spin));
}

}  // namespace

ProductFroyoYogurt* ProductFroyoYogurt::create() { return engine::createWith<ProductFroyoYogurt>(&ProductFroyoYogurt::init); }

ProductFroyoYogurt* ProductFroyoYogurt::createWithProductType(PRODUCT_TYPE first, PRODUCT_TYPE second, bool orderView) {
    if (!isFlavour(first) || (second != PRODUCT_NONE && !isFlavour(second))) return nullptr;
    return engine::createWith<ProductFroyoYogurt>(&ProductFroyoYogurt::initWithProductType, first, second, orderView);
}

bool ProductFroyoYogurt::init() {
    if (!Product::init()) return false;
    productCategory = CATEGORY_FROYO_YOGURT;
    orderView = false;
    swirlBase = addSwirlPicture(this, "fr_yo_0.png", 1, 0.05f);
    swirlShade = addSwirlPicture(this, "fr_yo_1.png", 1, 0.05f);
    // Starts at 0.9, the size the first pour ends with, so in the second pour all three layers
    // grow together from 0.9 to 1.
    swirlTop = addSwirlPicture(this, "fr_yo_1.png", 2, 0.9f);
    if (!swirlBase || !swirlShade || !swirlTop) return false;
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(swirlBase->getContentSize());
    return true;
}

bool ProductFroyoYogurt::initWithProductType(PRODUCT_TYPE first, PRODUCT_TYPE second, bool orderView_) {
    if (!init()) return false;
    productType = first;
    orderView = orderView_;
    fill(first, false);
    // Without a second flavour the first is poured twice, so the swirl still ends up full.
    fill(second != PRODUCT_NONE ? second : first, false);
    return true;
}

void ProductFroyoYogurt::fill(PRODUCT_TYPE type, bool animated) {
    if (!isFlavour(type) || (firstPoured && secondPoured)) return;
    pouring = true;
    // Holds the latest flavour poured; the two slots keep their own.
    productType = type;
    // Flavour 403 gives the colour three after VQCOLOR_FROYO_0.
    engine::Color3B color = VQColorManager::getColor3B(VQCOLOR_FROYO_0 + (type - FROYO_YOGURT_0));
    // Two to four full turns plus a random rest; one value serves all layers of a pour, so they
    // turn together.
    float spin = engine::randomFloat(720.f, 1440.f);
    if (!firstPoured) {
        firstFlavour = type;
        pourFirst(color, spin, animated);
    } else {
        secondFlavour = type;
        pourSecond(color, spin, animated);
    }
}

void ProductFroyoYogurt::pourFirst(const engine::Color3B& color, float spin, bool animated) {
    swirlBase->setColor(color);
    swirlShade->setColor(color);
    if (animated) {
        spinInto(swirlBase, 0.9f, spin, true, [this] { firstPoured = true; pouring = false; });
        spinInto(swirlShade, 0.9f, spin, true, nullptr);
        return;
    }
    // Sets the same scale and opacity that the animated pour ends with.
    for (engine::Sprite* layer : {swirlBase, swirlShade}) {
        layer->setScale(0.9f);
        layer->setRotation(spin);
        layer->setOpacity(255);
    }
    firstPoured = true;
    pouring = false;
}

void ProductFroyoYogurt::pourSecond(const engine::Color3B& color, float spin, bool animated) {
    swirlTop->setColor(color);
    if (animated) {
        spinInto(swirlTop, 1.f, spin, true, [this] { secondPoured = true; pouring = false; });
        // The lower layers are already opaque from the first pour, so they only grow and spin.
        spinInto(swirlBase, 1.f, spin, false, nullptr);
        spinInto(swirlShade, 1.f, spin, false, nullptr);
        return;
    }
    for (engine::Sprite* layer : {swirlBase, swirlShade, swirlTop}) {
        layer->setScale(1.f);
        layer->setRotation(spin);
    }
    swirlTop->setOpacity(255);
    secondPoured = true;
    pouring = false;
}

Product* ProductFroyoYogurt::createCopy() {
    // An empty swirl has no flavour to pour into the copy.
    if (firstFlavour == PRODUCT_NONE) return create();
    // With one flavour poured, the second is PRODUCT_NONE and the copy gets the first flavour
    // twice.
    return createWithProductType(firstFlavour, secondFlavour, false);
}
