/*
 * Builds the start menu and turns touches into delayed actions. init() adds scenery, heroes and
 * controls in layers, then decides on the ad and the notice. Each touch goes either to the topmost
 * open box or to the menu below. The control hit plays its tap at once, and its effect runs a
 * moment later as an action on that same node. The modal boxes are shared singletons that each new
 * menu takes over, while justLaunched and appInfoCountdown carry over from one menu to the next.
 */
#include "app/SceneStart.h"

#include "app/GameApplication.h"
#include "engine/actions/ActionBase.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "engine/actions/Rotate.h"
#include "engine/actions/Scale.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/SheetSprite.h"
#include "engine/net/Links.h"
#include "engine/store/Settings.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQColorManager.h"
#include "framework/ads/VQNewAppInfo.h"
#include "framework/managers/VQSoundManager.h"
#include "people/hero/HeroBody.h"
#include "platform/services/Deployment.h"
#include "platform/services/GameServices.h"
#include "scene/SceneGame.h"

using namespace engine;

namespace {

// Time between a button's tap and its effect, so that the press is seen before a box closes or the
// scene changes.
const float kButtonDelay = 0.2f;
const float kPictureDelay = 0.4f;

// Left to right the heroes stand 2, 3, 1, 0; x is measured from the middle.
const float kHeroOffsets[SceneStart::kHeroCount] = {160, 70, -160, -50};
// Later heroes are drawn over earlier ones. All stand behind the fence at 150, and the play
// buttons at 160 lie in front of it.
const int kHeroZOrders[SceneStart::kHeroCount] = {110, 111, 112, 113};
// Small shifts added to the hero's own x: hero 0 stands at middle + 160, its button at middle +
// 157.
const float kPlayButtonOffsets[SceneStart::kHeroCount] = {-3, 2, 3, 1};
const float kHeroFeetY = 10;
const float kPlayButtonY = 25;

// The hit test of every control: the point, in the part's parent's space,
// lies in the part's bounding box, edges included.
bool hits(const Node* part, const Vec2& p) {
    // Accepts null and detached parts, so callers may pass a picture that failed to load.
    if (!part || !part->getParent()) return false;
    return part->getBoundingBox().containsPoint(part->getParent()->convertToNodeSpace(p));
}

// The boxes are singletons: a menu built while an older one still holds
// them takes them over, so no menu keeps a box that another one frees.
template <class Box>
Box* adopt(Node* menu, Box* box, int zOrder) {
    if (!box) return nullptr;
    // The old parent may hold the last reference. This one keeps the box alive between
    // removeFromParent() and addChild(), and the release below balances it.
    box->retain();
    box->removeFromParent();
    menu->addChild(box, zOrder);
    box->release();
    return box;
}

void later(Node* node, float delay, std::function<void()> action) {
    // The wait is an action on the node itself, so the effect depends on that node still running
    // its actions.
    node->runAction(Sequence::create({DelayTime::create(delay), CallFunc::create(std::move(action))}));
}

void click() { VQSoundManager::getInstance()->playSoundFX(SOUNDFX_BUTTONCLICK); }

// A picture control's wiggle or pulse and its action, as one sequence.
void pressPicture(Sprite* picture, FiniteTimeAction* out, FiniteTimeAction* back, std::function<void()> action) {
    click();
    // The two moves must last 0.2 s together: 0.1 + 0.1 + (0.4 - 0.2) makes the effect come after
    // kPictureDelay.
    picture->runAction(Sequence::create({out, back, DelayTime::create(kPictureDelay - 0.2f),
                                         CallFunc::create(std::move(action))}));
}

}  // namespace

bool SceneStart::justLaunched = true;
float SceneStart::appInfoCountdown = 2.0f;

Scene* SceneStart::createScene() {
    Scene* scene = Scene::create();
    SceneStart* layer = SceneStart::create();
    // Either part may be null, and a scene without its menu is not handed out. SceneIntro and the
    // game's home button both rely on this null.
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

SceneStart* SceneStart::create() { return createWithInit<SceneStart>(); }

SceneStart::~SceneStart() = default;

bool SceneStart::init() {
    // The sky; id 8 of the palette.
    if (!initWithColor(VQColorManager::getColor4B(8))) return false;
    // Clears the listeners left by the scene before; it must run before this menu registers its
    // own at the end.
    Director::getInstance().getEventDispatcher().removeAllEventListeners();
    visibleSize = Director::getInstance().getVisibleSize();

    addScenery();
    addHeroes();
    addControls();

    // The first menu of a run skips the full-screen ad and leaves the edition button hidden. Runs
    // after addControls(), which creates that button.
    if (justLaunched) {
        justLaunched = false;
    } else {
        if (editionButton) editionButton->setVisible(true);
        GameApplication::showAdFullscreen();
    }

    // The notice is recorded as seen when it is shown, not when OK is tapped. If the box is
    // missing nothing is stored, so a later menu tries again.
    if (!GameApplication::EU_COOKIE && euNoticeBox) {
        euNoticeBox->show();
        Settings::getInstance().setBoolForKey("PuddlemoorEuCookie", true);
        GameApplication::EU_COOKIE = true;
    }

    scheduleUpdate();
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

Sprite* SceneStart::addPicture(const char* frame, const Vec2& position, int zOrder) {
    Sprite* sprite = createSheetSprite(frame, MissingFrame::Null);
    // A missing frame gives null and adds nothing, so callers test the result before they use it.
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    addChild(sprite, zOrder);
    return sprite;
}

void SceneStart::addScenery() {
    const float w = visibleSize.width, h = visibleSize.height;
    ground = VQSpriteRepeat::createWithFileNameWidthHeight("ground.png", int(w), 65, 0, 0);
    if (ground) {
        ground->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        ground->setPosition(Vec2(0, 20));
        addChild(ground, 10);
    }
    fence = VQSpriteRepeat::createWithFileNameWidthHeight("fence.png", int(w), 63, 0, 1);
    if (fence) {
        fence->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        fence->setPosition(Vec2::ZERO);
        addChild(fence, 150);
    }
    newAppInfo = VQNewAppInfo::create();
    if (newAppInfo) {
        const Size tile = newAppInfo->getContentSize();
        // Parked just past the right edge, its left side touching it, until showAppInfo() slides
        // it in.
        newAppInfo->setPosition(Vec2(w + tile.width * 0.5f, h - tile.height * 0.5f - 5));
        addChild(newAppInfo, 200);
    }
    // The boxes lie far above the menu's own layers, which end at 200. Their order (gate 6000,
    // info 6100, notice 6200) must agree with touchedGroup().
    parentGate = adopt(this, VQParentGate::getInstance(), 6000);
    infoBox = adopt(this, InfoBox::getInstance(), 6100);

    truck = addPicture("ss_truck.png", Vec2(w * 0.5f + 1, 140), 11);
    truckMirrored = addPicture("ss_truck.png", Vec2(w * 0.5f, 140), 11);
    if (truckMirrored) truckMirrored->setFlippedX(true);
    truckPlate = addPicture("ss_truck_plate.png", Vec2(w * 0.5f + 1, 140), 12);
    logo = addPicture("ss_logo.png", Vec2(w * 0.5f, 280), 15);
    logoSmall = addPicture("ss_logo_wex.png", Vec2(w * 0.5f, 280), 16);
    tree = addPicture("ss_tree.png", Vec2(-1, h + 1), 100);
    // With the anchor in the top left corner, the position above is that corner; addControls()
    // places its buttons from the same point.
    if (tree) tree->setAnchorPoint(Vec2(0, 1));
    bush = addPicture("ss_bush.png", Vec2(w - 50, 100), 9);
}

void SceneStart::addHeroes() {
    const float middle = visibleSize.width * 0.5f;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        Vec2 feet(middle + kHeroOffsets[hero], kHeroFeetY);
        if (HeroBody* figure = HeroBody::createWithHeroType(HERO(hero))) {
            figure->setPosition(feet);
            addChild(figure, kHeroZOrders[hero]);
            heroFigures[hero] = figure;
            // Read back from the figure, so the button follows where it really stands. Without a
            // figure the planned spot is used, and the hero can still be chosen.
            feet = figure->getPosition();
        }
        if (ButtonPlay* button = ButtonPlay::create()) {
            button->setPosition(Vec2(feet.x + kPlayButtonOffsets[hero], kPlayButtonY));
            addChild(button, 160);
            playButtons[hero] = button;
        }
    }
}

void SceneStart::addControls() {
    const float w = visibleSize.width, h = visibleSize.height;
    // Placed on the tree, whose top left corner is at (-1, h + 1).
    const Vec2 treeCorner(-1, h + 1);
    soundButton = ButtonSoundMusic::createWithButtonType(BUTTONSOUNDMUSIC_SOUND);
    if (soundButton) {
        soundButton->setPosition(treeCorner + Vec2(40, -25));
        addChild(soundButton, 110);
    }
    musicButton = ButtonSoundMusic::createWithButtonType(BUTTONSOUNDMUSIC_MUSIC);
    if (musicButton) {
        musicButton->setPosition(treeCorner + Vec2(72, -45));
        addChild(musicButton, 110);
    }
    infoButton = addPicture("ss_info.png", treeCorner + Vec2(32, -107), 110);
    if (infoButton) infoButton->setAnchorPoint(Vec2(0, 0.5f));
    // Adopted here because init() looks at euNoticeBox right after the controls are added.
    euNoticeBox = adopt(this, CookieEUBox::getInstance(), 6200);
    achievementsButton = addPicture("ss_achi.png", treeCorner + Vec2(45, -80), 109);
    editionButton = addPicture("ss_ads.png", Vec2(w * 0.5f, h - 20), 109);
    // Hidden until init() finds that this is not the run's first menu.
    if (editionButton) editionButton->setVisible(false);
}

void SceneStart::update(float dt) {
    // The countdown is shared by all menus. If the first is left after 1.5 s, the next waits the
    // remaining 0.5 s; once it has run out, a new menu shows the tile on its first update.
    appInfoCountdown -= dt;
    if (appInfoCountdown > 0) return;
    showAppInfo();
    // Nothing else in update() is needed after the tile has been sent in.
    unscheduleUpdate();
}

void SceneStart::showAppInfo() {
    if (!newAppInfo) return;
    // Leaves a gap of 5 at the right. For a width of 426 and a tile 60 wide, the centre moves from
    // 456 to 391.
    const float x = visibleSize.width - newAppInfo->getContentSize().width * 0.5f - 5;
    newAppInfo->runAction(MoveTo::create(0.2f, Vec2(x, newAppInfo->getPositionY())));
}

// A box counts only while it alone is open; two open at once (one closing
// while another has just opened) take no touch at all.
SceneStart::Group SceneStart::touchedGroup() const {
    // Asked in drawing order from the top down: notice, info box, gate. The menu gets the touch
    // when all three are closed, so nothing behind an open box reacts.
    const bool gate = parentGate && parentGate->isOpened();
    const bool info = infoBox && infoBox->isOpened();
    const bool eu = euNoticeBox && euNoticeBox->isOpened();
    // Two menu taps in quick succession can leave two boxes open for good;
    // the one on top takes the touch, so the player can always close it.
    if (eu) return Group::Eu;
    if (info) return Group::Info;
    if (gate) return Group::Gate;
    return Group::Menu;
}

// Everything is decided when the finger goes down. Returning false leaves the touch unclaimed,
// which is why the move and end handlers are empty.
bool SceneStart::onTouchBegan(Touch* touch) {
    const Vec2 p = touch->getLocation();
    switch (touchedGroup()) {
        case Group::Gate: touchGate(p); break;
        case Group::Info: touchInfoBox(p); break;
        case Group::Eu: touchEuBox(p); break;
        case Group::Menu: touchMenu(p); break;
    }
    return false;
}

void SceneStart::onTouchMoved(Touch*) {}

void SceneStart::onTouchEnded(Touch*) {}

void SceneStart::touchGate(const Vec2& p) {
    VQParentGate* gate = parentGate;
    // Answers are numbered from 1. canAnswer() is asked before each button and again before the
    // close button, so the touch stops counting as soon as the gate refuses more.
    for (int number = 1; number <= VQParentGate::kAnswerCount && gate->canAnswer(); ++number) {
        ButtonBase* button = gate->getAnswerButton(number);
        if (!hits(button->getFaceSlice(), p)) continue;
        // Called at the tap and not in the delayed call, so the gate knows of the answer during
        // the 0.2 s before it is checked.
        gate->takeAnswer();
        button->tap();
        later(button, kButtonDelay, [gate, number] { gate->checkAnswer(int16_t(number)); });
    }
    ButtonBase* close = gate->getCloseButton();
    if (gate->canAnswer() && hits(close->getFaceSlice(), p)) {
        gate->takeAnswer();
        close->tap();
        later(close, kButtonDelay, [gate] { gate->hide(); });
    }
}

void SceneStart::touchInfoBox(const Vec2& p) {
    InfoBox* box = infoBox;
    VQParentGate* gate = parentGate;
    if (ButtonBase* ok = box->getOkButton(); hits(ok->getFaceSlice(), p)) {
        ok->tap();
        later(ok, kButtonDelay, [box] { box->hide(); });
    }
    // Both links lead to the gate rather than straight out; the target tells it what to open up.
    const struct { ButtonBase* button; VQPG_ALLOW target; } links[] = {
        {box->getWebButton(), VQPG_ALLOW_WEBSITE},
        {box->getRateButton(), VQPG_ALLOW_RATE},
    };
    for (const auto& link : links) {
        if (!hits(link.button->getFaceSlice(), p)) continue;
        link.button->tap();
        // Copied by value, because the links array is gone when the delayed call runs.
        const VQPG_ALLOW target = link.target;
        later(link.button, kButtonDelay, [box, gate, target] {
            // The info box ranks above the gate in touchedGroup(), so it has to close for the gate
            // to receive touches.
            box->hide();
            if (gate) gate->show(target);
        });
    }
}

void SceneStart::touchEuBox(const Vec2& p) {
    CookieEUBox* box = euNoticeBox;
    if (ButtonBase* ok = box->getOkButton(); hits(ok->getFaceSlice(), p)) {
        ok->tap();
        later(ok, kButtonDelay, [box] { box->hide(); });
    }
    if (ButtonBase* more = box->getMoreButton(); hits(more->getFaceSlice(), p)) {
        more->tap();
        // The page opens after the delay, once the notice has been told to hide.
        later(more, kButtonDelay, [box] {
            box->hide();
            Links::openURL(platform::Deployment::privacyPageUrl());
        });
    }
}

void SceneStart::touchMenu(const Vec2& p) {
    VQParentGate* gate = parentGate;
    // The tests here are independent, not a chain: if two controls overlapped at p, both would
    // react.
    if (newAppInfo && hits(newAppInfo->getPicture(), p)) {
        newAppInfo->tap();
        click();
        later(newAppInfo, kPictureDelay, [gate] {
            if (gate) gate->show(VQPG_ALLOW_HOUSE_AD);
        });
    }
    for (int hero = 0; hero < kHeroCount; ++hero) {
        ButtonPlay* button = playButtons[hero];
        if (!button || !hits(button->getBadge(), p)) continue;
        button->tap();
        // The tap only queues startGame(), so two different heroes tapped within 0.2 s both reach
        // it; gameChosen lets the first through.
        later(button, kButtonDelay, [this, hero] { startGame(hero); });
    }
    VQSoundManager* sound = VQSoundManager::getInstance();
    if (ButtonSoundMusic* music = musicButton; music && hits(music->getPictureSprite(), p)) {
        music->tap();
        later(music, kButtonDelay, [sound, music] {
            // Flipped when the delay ends, then read back, so that the picture shows the manager's
            // real state rather than a guess made at the tap.
            sound->setMusicOff(!sound->isMusicOff());
            music->setOffState(sound->isMusicOff());
        });
    }
    if (ButtonSoundMusic* effects = soundButton; effects && hits(effects->getPictureSprite(), p)) {
        effects->tap();
        later(effects, kButtonDelay, [sound, effects] {
            sound->setSoundOff(!sound->isSoundOff());
            effects->setOffState(sound->isSoundOff());
        });
    }
    touchPictureControls(p);
}

void SceneStart::touchPictureControls(const Vec2& p) {
    InfoBox* box = infoBox;
    VQParentGate* gate = parentGate;
    // hits() is false for null, so pressPicture() never receives a missing picture here.
    if (hits(infoButton, p)) {
        pressPicture(infoButton, RotateTo::create(0.1f, -5), RotateTo::create(0.1f, 0), [box] {
            if (box) box->show();
        });
    }
    // hits() looks at the box alone, so without the visibility test the hidden button would still
    // answer on the first menu.
    if (editionButton && editionButton->isVisible() && hits(editionButton, p)) {
        pressPicture(editionButton, RotateTo::create(0.1f, -5), RotateTo::create(0.1f, 0), [gate] {
            if (gate) gate->show(VQPG_ALLOW_HD);
        });
    }
    if (hits(achievementsButton, p)) {
        pressPicture(achievementsButton, ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1.0f), [] {
            // The sign-in state is checked when the delay ends; a player who is not signed in gets
            // the sign-in instead of the list.
            if (platform::GameServices::isSignedIn())
                platform::GameServices::showAchievements();
            else
                platform::GameServices::signIn();
        });
    }
}

void SceneStart::startGame(int hero) {
    // Also covers a repeated tap on one button: the later call returns before it can change the
    // hero or build a second scene.
    if (gameChosen) return;
    gameChosen = true;
    // The game scene is built for the hero chosen just before.
    ManagerHeroes::setHero(HERO(hero));
    // The game's home button comes back here.
    SceneGame::setHomeScene(&SceneStart::createScene);
    // Must follow setHero() and setHomeScene(), as the scene is built from what they have set.
    Scene* game = SceneGame::createScene();
    if (!game) {
        engine::log("GAME SCENE FAILED");
        return;
    }
    Director::getInstance().replaceScene(game);
}
