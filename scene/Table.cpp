/*
 * Builds the counter in init(): the repeated background first, then screws, glare, scratch,
 * napkin, decorations and finally the station carousel. The later steps take their positions from
 * the background's size, so none of them may run before it exists. Only a failing layer or
 * background makes init() return false; the other pictures may be missing and the counter still
 * comes up. Depth is set by the z constants, not by the order of the calls.
 */
#include "scene/Table.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "scene/ScenePictures.h"
#include "stations/StationList.h"

namespace {

// The same 203 as Activity::kHeight: the stations lay themselves out on that height over this
// face, so the two must change together.
constexpr float kCounterHeight = 203.f;
constexpr float kScrewFirstX = 10.f;
constexpr float kScrewStep = 25.f;
constexpr float kScrewBelowTop = 15.f;
// Glare (3) lies under the screws (5), the scratch (32) over napkin and decorations, and the
// carousel (100) over them all.
constexpr int kScrewZ = 5;
constexpr int kGlareZ = 3;
constexpr int kScratchZ = 32;
constexpr int kNapkinZ = 30;
constexpr int kDecorationZ = 31;
constexpr int kCarouselZ = 100;

// Glare streaks along the counter's top edge, x from the counter's middle.
struct Glare {
    const char* frame;
    float x;
};
const Glare kGlares[] = {
    {"table_blik1.png", -15.f}, {"table_blik2.png", 140.f}, {"table_blik3.png", -35.f},
    {"table_blik4.png", -140.f}, {"table_blik4.png", 300.f},
};

// Scattered decorations, far out from the middle: they show only on screens
// wider than 426 points. x = middle + x0 + sign * r(0, xSpread), y = y0 +
// ySign * r(0, ySpread), y0 measured from the counter's top (fromTop) or
// its middle.
struct Decoration {
    const char* frame;
    float x0;
    float xSign;
    int xSpread;
    bool fromTop;
    float y0;
    float ySign;
    int ySpread;
};
// On a 568 point screen the middle is 284, so decor_1 starts at x = 34 and moves left by up to 9,
// while decor_0 starts at 544 and moves right by up to 19. The three decor_1 rows share one
// starting point, 173 above the counter's foot, and differ only in how far down they may fall.
const Decoration kDecorations[] = {
    {"decor_1.png", -250.f, -1.f, 9, true, -30.f, -1.f, 49},
    {"decor_1.png", -250.f, -1.f, 9, true, -30.f, -1.f, 99},
    {"decor_1.png", -250.f, -1.f, 9, true, -30.f, -1.f, 149},
    {"decor_0.png", 260.f, 1.f, 19, false, 0.f, 1.f, 79},
    {"decor_0.png", 260.f, 1.f, 19, false, 0.f, -1.f, 79},
};

}  // namespace

bool Table::init() {
    if (!engine::Layer::init()) return false;
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();

    background = ScenePictures::addRepeat(this, "square.png", visible.width, kCounterHeight, 1);
    if (!background) return false;
    // With the lower left anchor the position is the face's corner, so position y plus height is
    // the top edge that screws and glare are placed from.
    background->setAnchorPoint(engine::Vec2(0.f, 0.f));
    background->setPosition(origin);
    background->setColor(VQColorManager::getColor3B(VQCOLOR_UI_1));
    engine::log("BG HEIGHT = %f", getHeight());

    addScrews(visible.width);
    addGlare();
    const float bw = getWidth(), bh = getHeight();
    if (engine::Sprite* scratch = ScenePictures::addSprite(this, "table_scratch.png", kScratchZ)) {
        scratch->setPosition(bw / 2.f, bh / 2.f);
        scratch->setRotation(-45.f);
    }
    const engine::Color3B band = VQColorManager::getColor3B(VQCOLOR_HERO_0);
    // A napkin or carousel that can't be made is logged and left out; its getter then returns
    // null.
    napkin = Napkin::createWithParams(band, band, 7, 7, 5.f, 5.f, 128, 128);
    if (napkin) {
        napkin->setPosition(bw / 2.f - 190.f, bh / 2.f - 70.f);
        addChild(napkin, kNapkinZ);
    } else {
        engine::log("Table: no napkin");
    }
    addDecorations();
    addCarousel();
    return true;
}

float Table::getWidth() const { return background->getContentSize().width; }

float Table::getHeight() const { return background->getContentSize().height; }

// Never at x equal to the width: 17 screws, 10 to 410, on 426 points.
void Table::addScrews(float width) {
    const float y = background->getPositionY() + getHeight() - kScrewBelowTop;
    for (float x = kScrewFirstX; x < width; x += kScrewStep) {
        engine::Sprite* screw = ScenePictures::addSprite(this, "table_screw.png", kScrewZ);
        if (!screw) return;
        screw->setPosition(x, y);
        screw->setRotation(engine::randomFloat(0.f, 360.f));
    }
}

void Table::addGlare() {
    const float top = background->getPositionY() + getHeight();
    for (const Glare& glare : kGlares) {
        engine::Sprite* streak = ScenePictures::addSprite(this, glare.frame, kGlareZ);
        if (!streak) return;
        // The streak is held by its top right corner on the top edge; x = 300 lies past the right
        // end of a counter narrower than 600 points.
        streak->setAnchorPoint(engine::Vec2(1.f, 1.f));
        streak->setRotation(45.f);
        streak->setPosition(getWidth() / 2.f + glare.x, top);
    }
}

// Drawn anew on every visit, each decoration's x offset, y offset and
// rotation in that order.
void Table::addDecorations() {
    const float bw = getWidth(), bh = getHeight(), y = background->getPositionY();
    for (const Decoration& d : kDecorations) {
        // Each draw has its own statement because C++ leaves the order open among the arguments of
        // one call.
        const float x = bw / 2.f + d.x0 + d.xSign * float(engine::randomInt(0, d.xSpread));
        const float y0 = y + (d.fromTop ? bh : bh / 2.f) + d.y0;
        const float dy = d.ySign * float(engine::randomInt(0, d.ySpread));
        const float rotation = engine::randomFloat(0.f, 360.f);
        engine::Sprite* decoration = ScenePictures::addSprite(this, d.frame, kDecorationZ);
        if (!decoration) return;
        decoration->setPosition(x, y0 + dy);
        decoration->setRotation(rotation);
    }
}

void Table::addCarousel() {
    engine::RefVector<Activity> list;
    for (const StationEntry& entry : stationList()) {
        // A station that can't be built is skipped and the rest close up, so a carousel index need
        // not match the place in stationList(). With none left, the container is refused as well.
        if (Activity* station = entry.getInstance()) list.pushBack(station);
        else engine::log("Table: a station could not be built");
    }
    activityContainer = ActivityContainer::createWithActivities(list);
    if (activityContainer) {
        activityContainer->setPosition(0.f, 0.f);
        addChild(activityContainer, kCarouselZ);
    } else {
        engine::log("Table: no station carousel");
    }
}
