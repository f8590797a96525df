/*
 * Assembles a static board of tiled cork, shadow, three nested frame rings, a note and three
 * randomly placed pins. The cork is made first because everything else is sized or placed from it.
 * Creation fails if any picture or pin cannot be made.
 */
#include "scene/CorkBoard.h"

#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "scene/ScenePictures.h"

namespace {

constexpr float kCorkWidth = 100.f;
constexpr float kCorkHeight = 113.f;
// Depths run from the shadow at 5 through the rings at 10 to 12, the cork, the note and its text,
// up to the pins at 23.
constexpr int kCorkZ = 15;
constexpr int kShadowZ = 5;
constexpr int kShadowOpacity = 12;
constexpr float kShadowOffset = 10.f;
constexpr int kNoteZ = 20;
constexpr int kNoteTextZ = 21;
constexpr int kPinZ = 23;

}  // namespace

CorkBoard* CorkBoard::create() { return engine::createWithInit<CorkBoard>(); }

bool CorkBoard::init() {
    if (!engine::Layer::init()) return false;
    frameInnerZ = 12.f;
    frameMiddleZ = 11.f;
    frameOuterZ = 10.f;
    frameInnerColor = VQColorManager::getColor3B(VQCOLOR_HERO_2);
    frameMiddleColor = VQColorManager::getColor3B(VQCOLOR_HERO_0);
    frameOuterColor = VQColorManager::getColor3B(VQCOLOR_HERO_1);

    cork = ScenePictures::addRepeat(this, "cork.png", kCorkWidth, kCorkHeight, kCorkZ);
    if (!cork) return false;
    cork->setPosition(0.f, 0.f);
    const engine::Size size = cork->getContentSize();
    const engine::Vec2 at = cork->getPosition();

    corkShadow = ScenePictures::addRepeat(this, "square.png", size.width, size.height, kShadowZ);
    if (!corkShadow) return false;
    // Shifted right and down, so the shadow shows along those two sides.
    corkShadow->setPosition(at.x + kShadowOffset, at.y - kShadowOffset);
    corkShadow->setColor(engine::Color3B(0, 0, 0));
    corkShadow->setOpacity(kShadowOpacity);

    // The growth is split between opposite sides: 3, 9 and 12 leave visible bands of 1.5, 3 and
    // 1.5 from the inside out.
    frameInner = addFrame(3.f, frameInnerColor, frameInnerZ);
    frameMiddle = addFrame(9.f, frameMiddleColor, frameMiddleZ);
    frameOuter = addFrame(12.f, frameOuterColor, frameOuterZ);
    boardNote = ScenePictures::addSprite(this, "note.png", kNoteZ);
    boardNoteText = ScenePictures::addSprite(this, ScenePictures::heroName("note_text_", ".png"), kNoteTextZ);
    if (!frameInner || !frameMiddle || !frameOuter || !boardNote || !boardNoteText) return false;
    // On a cork 100 wide the note's position is (40, -10), close to the right edge.
    boardNote->setPosition(at.x + size.width / 2.f - 10.f, at.y - 10.f);
    boardNoteText->setPosition(boardNote->getPosition());

    const float top = at.y + size.height / 2.f;
    // The outer pins start at the cork's side edges and move inward. On a cork 100 wide the three
    // ranges of x are about -50 to -21, -15 to 15 and 20 to 50, so the pins' positions cannot
    // coincide.
    pinLeft = addPin(at.x - size.width / 2.f, 1.f, 29.0f, top);
    pinCentre = addPin(at.x - 15.f, 1.f, 29.9f, top);
    pinRight = addPin(at.x + size.width / 2.f, -1.f, 29.9f, top);
    return pinLeft && pinCentre && pinRight;
}

// Reads the outer ring, so it needs a board whose init succeeded.
float CorkBoard::getWidth() const { return frameOuter->getContentSize().width; }

float CorkBoard::getHeight() const { return frameOuter->getContentSize().height; }

// The rings lie under the cork, so each shows only where it is wider than
// the one above it.
engine::Sprite* CorkBoard::addFrame(float grow, const engine::Color3B& color, float z) {
    const engine::Size size = cork->getContentSize();
    engine::Sprite* frame = ScenePictures::addRepeat(this, "square.png", size.width + grow, size.height + grow, int(z));
    if (!frame) return nullptr;
    frame->setPosition(cork->getPosition());
    frame->setColor(color);
    return frame;
}

// Each pin draws its own angle, then its sideways and downward offsets.
Pin* CorkBoard::addPin(float x, float side, float sideSpread, float top) {
    Pin* pin = Pin::create();
    if (!pin) return nullptr;
    const float dx = engine::randomFloat(0.f, sideSpread);
    const float dy = engine::randomFloat(0.f, 29.9f);
    // `side` is the sign of the sideways shift, 1 for right and -1 for left. The drop is always
    // downward from the top edge, by less than 30.
    pin->setPosition(x + side * dx, top - dy);
    addChild(pin, kPinZ);
    return pin;
}
