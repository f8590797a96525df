/*
 * Draws the small slot button as two stacked nine-slice panels with an icon on top, and pulses it
 * when pressed. The look comes from a table row picked by the button type, and choosing a type
 * passes through the colour and size setters. A tap runs as actions on the face and the icon, with
 * the face's sequence also closing and reopening the button to further taps.
 */
#include "scene/CatalogueButton.h"

#include "engine/actions/Composition.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Scale.h"
#include "framework/managers/VQColorManager.h"
#include "framework/managers/VQSoundManager.h"

using namespace engine;

namespace {

// The face is smaller than the shadow, which therefore shows as a rim: a 30 by 30 button gets a 27
// by 27 face.
const float kFaceScale = 0.9f;
const float kPressHalf = 0.1f;

struct TypeLook {
    const char* icon;
    VQColor face;
};

// Indexed by CATALOGUEBUTTONTYPE; every shadow is white.
const TypeLook kTypes[] = {
    {"badge_lock.png", VQCOLOR_BUTTON_2},
    {"badge_lock.png", VQCOLOR_BUTTON_0},
    {"badge_plus.png", VQCOLOR_BUTTON_2},
    {"badge_plus.png", VQCOLOR_BUTTON_0},
};
// Taken from the table, so the range check in setButtonType follows when a row is added.
const int kTypeCount = int(sizeof(kTypes) / sizeof(kTypes[0]));

}  // namespace

CatalogueButton* CatalogueButton::create() { return createWithInit<CatalogueButton>(); }

CatalogueButton::~CatalogueButton() = default;

bool CatalogueButton::init() {
    if (!VQButton::init()) return false;
    buttonShadow = NineSliceSprite::createWithSpriteFrameName("9slicebg.png");
    buttonFace = NineSliceSprite::createWithSpriteFrameName("9slicebg.png");
    buttonIcon = Sprite::createWithSpriteFrameName("btn_yes.png");
    if (!buttonShadow || !buttonFace || !buttonIcon) return false;

    buttonShadow->setContentSize(Size(50, 30));
    buttonShadow->setPosition(Vec2::ZERO);
    buttonShadow->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_3));
    addChild(buttonShadow, 10);

    buttonFace->setContentSize(buttonShadow->getContentSize());
    buttonFace->setPosition(buttonShadow->getPosition());
    buttonFace->setScale(kFaceScale);
    buttonFace->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_1));
    addChild(buttonFace, 11);

    buttonIcon->setPosition(buttonFace->getPosition());
    buttonIcon->setColor(Color3B(0, 255, 0));
    addChild(buttonIcon, 12);
    return true;
}

// Replaces colours and size along with the icon, so a caller's own setButtonColors or
// setButtonSize must come afterwards. A type outside the table is stored but leaves the look
// unchanged.
void CatalogueButton::setButtonType(CATALOGUEBUTTONTYPE type) {
    buttonType = type;
    if (type < 0 || type >= kTypeCount) return;
    buttonIcon->setSpriteFrame(kTypes[type].icon);
    buttonIcon->setColor(Color3B::WHITE);
    setButtonColors(VQColorManager::getColor3B(VQCOLOR_UI_2), VQColorManager::getColor3B(kTypes[type].face));
    setButtonSize(Size(30, 30));
}

void CatalogueButton::setButtonColors(const Color3B& shadow, const Color3B& face) {
    buttonShadow->setColor(shadow);
    buttonFace->setColor(face);
}

void CatalogueButton::setButtonSize(const Size& size) {
    buttonShadow->setContentSize(size);
    buttonFace->setContentSize(size);
    buttonFace->setScale(kFaceScale);
}

void CatalogueButton::tap() {
    // The flag returns only at the last step, 0.2 seconds on; stopping this sequence early would
    // leave the button untappable.
    buttonFace->runAction(Sequence::create({CallFunc::create([this] { tappable = false; }),
                                            ScaleTo::create(kPressHalf, 0.8f), ScaleTo::create(kPressHalf, kFaceScale),
                                            CallFunc::create([this] { tappable = true; })}));
    buttonIcon->runAction(Sequence::create({ScaleTo::create(kPressHalf, 0.9f), ScaleTo::create(kPressHalf, 1.0f)}));
    VQSoundManager::getInstance()->playSoundFX(SOUNDFX_BUTTONCLICK);
}
