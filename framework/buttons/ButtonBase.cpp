/*
 * Assembles a button from a face, a shadow, an icon and a caption, and restyles it from a table
 * indexed by its type. init() makes the parts once; setButtonType() resets what is visible and
 * applyKind() then writes the table row's picture, colours and size. tap() plays the press and
 * switches tappable, which pressedBy() reads through canTap(), so a finger is refused during the
 * animation. The enabled flag shows up separately, through the opacity that update() sets.
 */
#include "framework/buttons/ButtonBase.h"

#include <optional>

#include "engine/actions/ActionBase.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "framework/managers/VQColorManager.h"
#include "framework/managers/VQSoundManager.h"

using namespace engine;

namespace {

const Color3B kGrey(166, 166, 166);
const Color3B kLight(245, 245, 245);
const Color3B kLightShadow(225, 225, 225);
const Vec2 kFace(0, 0);
// Also the resting place of the shadow, so a pressed face sinks onto it.
const Vec2 kPressed(0, -5);
const float kPressHalf = 0.1f;

// A colour either fixed or looked up in the palette.
struct Tint {
    // Negative means the fixed rgb is used. A palette colour is looked up when a type is applied,
    // not when the table is built, so a button keeps its colour until it is styled again.
    int paletteId;
    Color3B rgb;
    Color3B get() const { return paletteId < 0 ? rgb : VQColorManager::getColor3B(VQColor(paletteId)); }
};
Tint fixed(const Color3B& c) { return {-1, c}; }
Tint palette(int id) { return {id, Color3B()}; }

struct Kind {
    const char* iconFrame;
    std::optional<Color3B> iconTint;  // none: keep the tint of the kind before
    bool mirrored;
    bool caption;  // the label is shown instead of the icon
    Tint face;
    Tint shadow;
    Size size;
};

// The type is the index, so the rows must stay in the order of BUTTONBASE_TYPE: BUTTONBASE_NO is 4
// and picks the fifth row.
const Kind kKinds[] = {
    {"btn_base_home.png", kGrey, false, false, fixed(kLight), fixed(kLightShadow), {25, 25}},
    {"btn_base_arrow.png", kGrey, false, false, fixed(kLight), fixed(kLightShadow), {25, 25}},
    {"btn_base_arrow.png", kGrey, true, false, fixed(kLight), fixed(kLightShadow), {25, 25}},
    {"btn_yes.png", Color3B::WHITE, false, false, palette(VQCOLOR_BUTTON_2), palette(VQCOLOR_BUTTON_3), {50, 30}},
    {"btn_no.png", Color3B::WHITE, false, false, palette(VQCOLOR_BUTTON_0), palette(VQCOLOR_BUTTON_1), {50, 30}},
    {"btn_base_home.png", std::nullopt, false, true, fixed(kLight), fixed(kLightShadow), {50, 25}},
    {"ss_www.png", Color3B::WHITE, false, false, fixed(kLight), fixed(kLightShadow), {50, 30}},
    {"ss_rateus.png", Color3B::WHITE, false, false, fixed(kLight), fixed(kLightShadow), {50, 30}},
    {"btn_base_home.png", std::nullopt, false, true, fixed(kLight), fixed(kLightShadow), {50, 25}},
};
const int kKindCount = int(sizeof(kKinds) / sizeof(kKinds[0]));

// Down and back up in 0.2 s, landing exactly on the face position.
Sequence* dip(FiniteTimeAction* before, FiniteTimeAction* after) {
    // Both moves have absolute ends: a dip restarted at y = -3 still goes to -5 and returns to 0,
    // where relative moves would leave the part displaced.
    return Sequence::create({before, MoveTo::create(kPressHalf, kPressed), MoveTo::create(kPressHalf, kFace), after});
}

}  // namespace

ButtonBase::~ButtonBase() = default;

ButtonBase* ButtonBase::create() { return createWithInit<ButtonBase>(); }

bool ButtonBase::init() {
    if (!Layer::init()) return false;
    buttonType = BUTTONBASE_NONE;
    shadowSlice = NineSliceSprite::createWithSpriteFrameName("9slicebg.png");
    faceSlice = NineSliceSprite::createWithSpriteFrameName("9slicebg.png");
    icon = Sprite::createWithSpriteFrameName("btn_yes.png");
    textLabel = Label::createWithBMFont("default_comic.fnt", "", TextHAlignment::LEFT);
    // Checked before the first use, because the code below and update() use all four parts without
    // testing them.
    if (!shadowSlice || !faceSlice || !icon || !textLabel) return false;

    shadowSlice->setContentSize(Size(50, 30));
    shadowSlice->setPosition(kPressed);
    shadowSlice->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_3));
    addChild(shadowSlice, 10);

    // The face is half a unit wider than the shadow; setButtonSize() keeps the same difference.
    faceSlice->setContentSize(Size(shadowSlice->getContentSize().width + 0.5f, shadowSlice->getContentSize().height));
    faceSlice->setPosition(kFace);
    faceSlice->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_1));
    addChild(faceSlice, 11);

    icon->setPosition(kFace);
    icon->setColor(Color3B(0, 255, 0));
    addChild(icon, 12);

    textLabel->setPosition(kFace);
    textLabel->setColor(kGrey);
    textLabel->setVisible(false);
    addChild(textLabel, 13);

    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setContentSize(faceSlice->getContentSize());
    // Without this update() would not run and a disabled button would look enabled.
    scheduleUpdate();
    return true;
}

void ButtonBase::update(float) {
    // Written on each update, so enable() and disable() need only set the flag, and an opacity set
    // on these parts from elsewhere does not last. The caption is left alone.
    const int opacity = enabled ? 255 : 50;
    shadowSlice->setOpacity(opacity);
    faceSlice->setOpacity(opacity);
    icon->setOpacity(opacity);
}

void ButtonBase::setButtonType(BUTTONBASE_TYPE type) {
    buttonType = type;
    icon->setFlippedX(false);
    icon->setVisible(true);
    textLabel->setVisible(false);
    // BUTTONBASE_NONE and unknown types skip the table: picture, colours and size stay, with the
    // icon shown unflipped and the caption hidden.
    if (type >= 0 && type < kKindCount) applyKind(type);
}

void ButtonBase::applyKind(BUTTONBASE_TYPE type) {
    const Kind& kind = kKinds[type];
    // When the frame is not found the icon keeps its previous picture.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(kind.iconFrame))
        icon->setSpriteFrame(frame);
    icon->setFlippedX(kind.mirrored);
    if (kind.iconTint) icon->setColor(*kind.iconTint);
    icon->setVisible(!kind.caption);
    textLabel->setVisible(kind.caption);
    setButtonColors(kind.face.get(), kind.shadow.get());
    setButtonSize(kind.size.width, kind.size.height);
}

void ButtonBase::setButtonColors(const Color3B& face, const Color3B& shadow) {
    faceSlice->setColor(face);
    shadowSlice->setColor(shadow);
}

void ButtonBase::setButtonSize(float width, float height) {
    shadowSlice->setContentSize(Size(width, height));
    faceSlice->setContentSize(Size(width + 0.5f, height));
    // Keeps the layer's size in step with the face, since owners place buttons by it: a width of
    // 50 gives 50.5.
    setContentSize(faceSlice->getContentSize());
}

// Sets the text only; whether it is seen depends on the caption flag of the kind.
void ButtonBase::setButtonText(const std::string& text) { textLabel->setString(text); }

void ButtonBase::tap() {
    // Moves stack in the engine: a quick second press must not add its dip
    // to the first one's, so the parts start again from where they are.
    faceSlice->stopMoveActions();
    icon->stopMoveActions();
    textLabel->stopMoveActions();
    // Only the face's dip carries the callbacks; the icon and caption run the same moves beside
    // it. The shadow stays still, which makes the press visible.
    faceSlice->runAction(dip(CallFunc::create([this] { tappable = false; }),
                             CallFunc::create([this] { tappable = true; })));
    icon->runAction(dip(nullptr, nullptr));
    textLabel->runAction(dip(nullptr, nullptr));
    VQSoundManager::getInstance()->playSoundFX(SOUNDFX_BUTTONCLICK);
}

bool ButtonBase::pressedBy(const engine::Vec2& finger) const {
    // The box is in the parent's space and the finger is relative to the face's anchor; the two
    // agree because the face rests at (0, 0). During a dip it does not, but canTap() is false
    // then.
    return faceSlice && faceSlice->getBoundingBox().containsPoint(faceSlice->convertToNodeSpaceAR(finger)) && canTap();
}
