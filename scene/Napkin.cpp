/*
 * Draws a checked cloth lying on its corner, with a shadow, coloured bands and an upright emblem.
 * createWithParams stores the band settings through the long init, which then calls the plain init
 * to build the pictures. Cloth and bands live in a holder turned by 45 degrees, so their layout is
 * worked out as for a straight square. The emblem and napkinShadow hang on the napkin itself and
 * do not turn.
 */
#include "scene/Napkin.h"

#include <new>

#include "framework/managers/VQColorManager.h"
#include "scene/ScenePictures.h"

namespace {

constexpr float kClothSize = 105.f;
constexpr float kBorder = 5.f;      // the inner square is this much smaller, half on each side
constexpr float kShadowGrow = 3.f;
constexpr int kShadowOpacity = 15;
constexpr float kEmblemAbove = 50.f;
constexpr int kBandZ = 5;

}  // namespace

// Returns an autoreleased napkin, which the caller must add to a parent or retain to keep; a
// failed init deletes it and gives null.
Napkin* Napkin::createWithParams(const engine::Color3B& columnColor, const engine::Color3B& rowColor,
                                 int columnCount, int rowCount, float columnThickness, float rowThickness,
                                 int columnOpacity, int rowOpacity) {
    Napkin* napkin = new (std::nothrow) Napkin();
    if (napkin && napkin->init(columnColor, rowColor, columnCount, rowCount, columnThickness, rowThickness,
                               columnOpacity, rowOpacity)) {
        napkin->autorelease();
        return napkin;
    }
    delete napkin;
    return nullptr;
}

bool Napkin::init(const engine::Color3B& columnColor, const engine::Color3B& rowColor, int columnCount,
                  int rowCount, float columnThickness, float rowThickness, int columnOpacity, int rowOpacity) {
    // Stored before init runs, because addColumns and addRows read them from there.
    this->columnColor = columnColor;
    this->rowColor = rowColor;
    this->columnCount = columnCount;
    this->rowCount = rowCount;
    this->columnThickness = columnThickness;
    this->rowThickness = rowThickness;
    this->columnOpacity = columnOpacity;
    this->rowOpacity = rowOpacity;
    return init();
}

bool Napkin::init() {
    if (!engine::Layer::init()) return false;
    holder = engine::Layer::create();
    if (!holder) return false;
    holder->setPosition(0.f, 0.f);
    holder->setAnchorPoint(engine::Vec2(0.f, 0.f));
    holder->setRotation(45.f);
    addChild(holder, 1);

    clothBase = ScenePictures::addRepeat(holder, "square.png", kClothSize, kClothSize, 1);
    clothInner = ScenePictures::addRepeat(holder, "square.png", kClothSize - kBorder, kClothSize - kBorder, 2);
    // Made last but given z 0, so it lies under the cloth.
    clothShadow =
        ScenePictures::addRepeat(holder, "square.png", kClothSize + kShadowGrow, kClothSize + kShadowGrow, 0);
    if (!clothBase || !clothInner || !clothShadow) return false;
    clothBase->setPosition(0.f, 0.f);
    clothBase->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_2));
    clothInner->setPosition(clothBase->getPosition());
    clothInner->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_1));
    // Pinned at the cloth's top-left corner, it sticks out right and below.
    const engine::Size base = clothBase->getContentSize();
    // The cloth's corner is at (-52.5, 52.5); a side of 108 takes the shadow to 55.5 and -55.5, 3
    // past the cloth. These are the holder's directions, before its turn.
    clothShadow->setAnchorPoint(engine::Vec2(0.f, 1.f));
    clothShadow->setPosition(clothBase->getPositionX() - base.width / 2.f,
                             clothBase->getPositionY() + base.height / 2.f);
    clothShadow->setColor(engine::Color3B(0, 0, 0));
    clothShadow->setOpacity(kShadowOpacity);
    // Both measure against clothInner and clothBase, so the cloth has to be sized and placed by
    // now.
    addColumns();
    addRows();

    // Z order counts among siblings only: 3 and 2 put these above the whole holder, bands
    // included, although the bands have z 5 inside it.
    emblem = ScenePictures::addSprite(this, ScenePictures::heroName("decor_", ".png"), 3);
    napkinShadow = ScenePictures::addSprite(this, "napkin_shadow.png", 2);
    if (!emblem || !napkinShadow) return false;
    // The turned cloth reaches about 74 above its centre (half the diagonal of 105), so 50 lies in
    // its upper corner.
    emblem->setPosition(holder->getPositionX(), holder->getPositionY() + kEmblemAbove);
    emblem->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_2));
    napkinShadow->setPosition(holder->getPosition());
    return true;
}

// Equal gaps before the first band, between bands and after the last; bands
// that do not fit give a negative gap and overlap.
void Napkin::addColumns() {
    // Also keeps the divisor below from being zero at a count of -1.
    if (columnCount <= 0) return;
    const engine::Size inner = clothInner->getContentSize();
    // Three columns of 10 in a width of 100 leave gaps of 17.5, with left edges at -32.5, -5 and
    // 22.5.
    const float gap = (inner.width - columnThickness * float(columnCount)) / float(columnCount + 1);
    for (int i = 0; i < columnCount; ++i) {
        engine::Sprite* band = ScenePictures::addRepeat(holder, "square.png", columnThickness, inner.height, kBandZ);
        if (!band) return;
        // Anchored at the left middle, so the x below is the band's left edge.
        band->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        band->setPosition(clothInner->getPositionX() - inner.width / 2.f + float(i + 1) * gap + columnThickness * float(i),
                          clothBase->getPositionY());
        band->setOpacity(columnOpacity);
        band->setColor(columnColor);
    }
}

void Napkin::addRows() {
    if (rowCount <= 0) return;
    const engine::Size inner = clothInner->getContentSize();
    // Counted from the top down: two rows of 20 in a height of 100 leave gaps of 20, with upper
    // edges at 30 and -10.
    const float gap = (inner.height - rowThickness * float(rowCount)) / float(rowCount + 1);
    for (int j = 0; j < rowCount; ++j) {
        engine::Sprite* band = ScenePictures::addRepeat(holder, "square.png", inner.width, rowThickness, kBandZ);
        // Ends the loop but not the napkin: init goes on with the rows already placed.
        if (!band) return;
        band->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        band->setPosition(clothBase->getPositionX(),
                          clothInner->getPositionY() + inner.height / 2.f - float(j + 1) * gap - rowThickness * float(j));
        band->setOpacity(rowOpacity);
        band->setColor(rowColor);
    }
}
