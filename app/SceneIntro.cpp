/*
 * Shows the splash while the music fades in, then replaces itself with the start menu. init()
 * builds the pictures, queues their fades and starts the theme at zero volume; from then on
 * update() drives both the volume and the countdown. Touches are received but never claimed.
 */
#include "app/SceneIntro.h"

#include "app/SceneStart.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Fade.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/managers/VQSoundManager.h"

using namespace engine;

Scene* SceneIntro::createScene() {
    Scene* scene = Scene::create();
    SceneIntro* layer = SceneIntro::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

SceneIntro* SceneIntro::create() { return createWithInit<SceneIntro>(); }

SceneIntro::~SceneIntro() = default;

// Fails just when the colour layer fails; a missing picture is left out and the splash goes on.
bool SceneIntro::init() {
    if (!initWithColor(Color4B(255, 255, 255, 255))) return false;
    // Empties the whole dispatcher, so it has to come before this layer adds its own listener
    // below.
    Director::getInstance().getEventDispatcher().removeAllEventListeners();
    visibleSize = Director::getInstance().getVisibleSize();
    // Read once: loaded already by the launch, here for a scene made on its own.
    SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture1.plist");

    const Vec2 centre(visibleSize.width * 0.5f, visibleSize.height * 0.5f - 10);
    logoImage = Sprite::createWithSpriteFrameName("si_logo_image.png");
    // Opacity 0 matters: FadeIn starts from the node's present opacity, so a picture added opaque
    // would show no fade.
    addPicture(logoImage, centre, 5, 0);
    logoText = Sprite::createWithSpriteFrameName("si_logo_text.png");
    addPicture(logoText, centre, 10, 0);
    if (logoImage) logoImage->runAction(FadeIn::create(1.5f));
    // The picture fades in from 0 to 1.5 s, the text from 1.5 to 4.5 s, which leaves half a second
    // before the menu takes over.
    if (logoText) logoText->runAction(Sequence::create({DelayTime::create(1.5f), FadeIn::create(3.0f)}));
    copySprite = Sprite::createWithSpriteFrameName("si_copy.png");
    if (copySprite)
        addPicture(copySprite, Vec2(visibleSize.width * 0.5f, copySprite->getContentSize().height * 0.5f), 15, 255);

    scheduleUpdate();
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);

    VQSoundManager* sound = VQSoundManager::getInstance();
    // Set before playback starts, so the theme is not heard at an earlier volume.
    sound->setMusicVolume(0);
    sound->playBackgroundMusic(MUSIC_START, true);
    return true;
}

void SceneIntro::addPicture(Sprite* sprite, const Vec2& position, int zOrder, int opacity) {
    if (!sprite) return;
    sprite->setPosition(position);
    sprite->setOpacity(opacity);
    addChild(sprite, zOrder);
}

void SceneIntro::update(float dt) {
    VQSoundManager* sound = VQSoundManager::getInstance();
    // From -1 the ramp needs about 100 frames to reach 0 and 50 more to reach 0.5. That is some
    // 2.5 s at 60 frames a second, but the whole 5 s at 30. Negative values are sent as 0.
    if (rampVolume < 0.5f) {
        rampVolume += 0.01f;
        sound->setMusicVolume(rampVolume < 0 ? 0.f : rampVolume);
    } else {
        sound->setMusicVolume(0.5f);
    }
    // The countdown uses real time, unlike the ramp, so the splash lasts as long at any frame
    // rate.
    remainingTime -= dt;
    if (remainingTime > 0) return;
    // Stopped before the menu is built, so the handover is tried once; if it fails, the splash
    // stays on screen.
    unscheduleUpdate();
    if (Scene* next = SceneStart::createScene())
        Director::getInstance().replaceScene(next);
    else
        engine::log("START MENU FAILED");
}

bool SceneIntro::onTouchBegan(Touch*) { return false; }

void SceneIntro::onTouchMoved(Touch*) {}

void SceneIntro::onTouchEnded(Touch*) {}
