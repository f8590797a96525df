/*
 * Gives a box its dimming veil, its panel and its opening and closing animations. The layer itself
 * is the veil and fades by opacity; the contents sit in container, so they scale and hide as one.
 * A derived init() calls initBox() first, adds its nodes through addToContainer() and ends with
 * startClosed(). The opened flag changes only when an animation has run through.
 */
#include "framework/boxes/ModalBox.h"

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Scale.h"
#include "engine/app/Director.h"

using namespace engine;

namespace {

const int kDimmed = 125;
const float kAnimation = 0.2f;
const float kClosedScale = 0.5f;

}  // namespace

const Color3B ModalBox::kBodyText(70, 62, 60);

ModalBox::~ModalBox() = default;

bool ModalBox::initVeil() {
    if (!initWithColor(Color4B(0, 0, 0, kDimmed))) return false;
    visibleSize = Director::getInstance().getVisibleSize();
    container = Layer::create();
    if (!container) return false;
    container->setPosition(Vec2::ZERO);
    addChild(container, 10);
    return true;
}

bool ModalBox::initBox() {
    if (!initVeil()) return false;
    panel = NineSliceSprite::createWithSpriteFrameName("9slicebg.png");
    if (!panel) return false;
    panel->setContentSize(Size(220, 200));
    panel->setColor(Color3B::WHITE);
    panel->setOpacity(250);
    return addToContainer(panel, Vec2(visibleSize.width * 0.5f, visibleSize.height * 0.5f), 10);
}

void ModalBox::startClosed() {
    setOpacity(0);
    container->setVisible(false);
}

// Accepts null and reports it as false, so callers can hand over a freshly created node unchecked
// and decide whether its absence matters.
bool ModalBox::addToContainer(Node* node, const Vec2& position, int zOrder) {
    if (!node) return false;
    node->setPosition(position);
    container->addChild(node, zOrder);
    return true;
}

Vec2 ModalBox::panelTop() const {
    const Vec2& centre = panel->getPosition();
    return Vec2(centre.x, centre.y + panel->getContentSize().height * 0.5f);
}

float ModalBox::bottomRowY(float buttonHeight) const {
    // Puts the row's centre one button height above the panel's lower edge: a 200-high panel
    // centred at y 160 with a 40-high button gives 160 - 100 + 40 = 100.
    return panel->getPositionY() - panel->getContentSize().height * 0.5f + buttonHeight;
}

Label* ModalBox::boxText(const char* text, const Color3B& color, float scale) {
    Label* label = Label::createWithBMFont("default_comic.fnt", text, TextHAlignment::CENTER);
    if (label) {
        label->setColor(color);
        label->setScale(scale);
    }
    return label;
}

ButtonBase* ModalBox::boxButton(BUTTONBASE_TYPE kind) {
    ButtonBase* button = ButtonBase::create();
    if (button) button->setButtonType(kind);
    return button;
}

void ModalBox::show() {
    stopAllActions();
    // Without this, a show() during a closing animation would still be followed by that
    // animation's Hide and its opened = false.
    container->stopAllActions();
    runAction(FadeTo::create(kAnimation, kDimmed));
    container->runAction(Sequence::create({Show::create(), EaseBackOut::create(ScaleTo::create(kAnimation, 1.0f)),
                                           CallFunc::create([this] { opened = true; })}));
}

void ModalBox::hide() {
    stopAllActions();
    container->stopAllActions();
    // The veil waits 0.2 s while the container shrinks, then fades for 0.2 s, so opened turns
    // false with the veil still fading.
    runAction(Sequence::create({DelayTime::create(kAnimation), FadeTo::create(kAnimation, 0)}));
    container->runAction(Sequence::create({EaseBackIn::create(ScaleTo::create(kAnimation, kClosedScale)),
                                           Hide::create(), CallFunc::create([this] { opened = false; })}));
}
