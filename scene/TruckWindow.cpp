#include "scene/TruckWindow.h"

#include "engine/actions/ReplacingMoveTo.h"
#include "scene/ScenePictures.h"

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kOpenY = 50.f;
constexpr float kSignAboveGlass = 42.f;

}  // namespace

bool TruckWindow::init() {
    if (!engine::Layer::init()) return false;
    windowSideLeft = ScenePictures::addSprite(this, "window_side.png", 100);
    windowMid = ScenePictures::addSprite(this, "window_mid.png", 90);
    windowDown = ScenePictures::addSprite(this, "window_down.png", 90);
    windowSideRight = ScenePictures::addSprite(this, "window_side.png", 100);
    glassUpper = ScenePictures::addSprite(this, "window_glass.png", 80);
    pane = engine::Layer::create();
    if (!windowSideLeft || !windowMid || !windowDown || !windowSideRight || !glassUpper || !pane) return false;
    // Its right half is clear: the mirrored copy draws it.
    ScenePictures::showLeftHalfOnly(windowSideLeft);
    ScenePictures::showLeftHalfOnly(windowSideRight);
    windowSideRight->setFlippedX(true);
    const float glassHeight = glassUpper->getContentSize().height;
    glassUpper->setPosition(0.f, glassHeight / 2.f);
    // One below the upper glass, so the lower glass slides up behind it.
    pane->setPosition(0.f, 0.f);
    addChild(pane, 79);

    glassLower = ScenePictures::addSprite(pane, "window_glass.png", 80);
    windowHandle = ScenePictures::addSprite(pane, "window_handle.png", 81);
    openCloseBadge = OpenCloseBadge::create();
    if (!glassLower || !windowHandle || !openCloseBadge) return false;
    glassLower->setFlippedX(true);
    glassLower->setFlippedY(true);
    glassLower->setPosition(0.f, -glassHeight / 2.f);
    windowHandle->setPosition(0.f, glassLower->getPositionY() - glassHeight / 2.f + 10.f);
    // On the window, not the pane: the sign stays while the pane moves.
    openCloseBadge->setPosition(glassLower->getPositionX(), glassLower->getPositionY() + kSignAboveGlass);
    addChild(openCloseBadge, 102);
    return true;
}

float TruckWindow::getWidth() const { return windowSideLeft->getContentSize().width; }

float TruckWindow::getHeight() const { return windowSideLeft->getContentSize().height; }

void TruckWindow::open() { slidePane(kOpenY); }

void TruckWindow::close() { slidePane(0.f); }

// Neither call stops a slide already running: the replacing move started last
// writes last and so decides where the pane ends.
void TruckWindow::slidePane(float y) { pane->runAction(engine::ReplacingMoveTo::create(kSlideSeconds, engine::Vec2(0.f, y))); }
