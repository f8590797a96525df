/*
 * Assembles the hero's portrait from face parts and props, and plays idle shows and reactions on
 * it. A show is started by showIDLE and ended by hideIDLE, both going through runShow to the
 * method for that show, which is called with true to start and false to end. idleState tells
 * update which effects to emit and tells the looping animations whether to go on, while
 * idleRunning covers the time before a show has set its state. Ending a show also schedules a full
 * reset of the pose a second later.
 */
#include "people/hero/Hero.h"

#include "engine/actions/ActionBase.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "engine/actions/Rotate.h"
#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "people/hero/idle/HeroIdleFXLayer.h"
#include "people/hero/HeroPictures.h"

namespace {
using engine::Vec2;

// Props wait outside the portrait until a show brings them in.
const Vec2 kStickRest(7, -70);
const float kStickRestAngle = -50;
const Vec2 kStickWork(3, -33);
const float kStickWorkAngle = -18;
// Also the distance the head travels in runDuck.
const float kHeadphonesRestX = 100;
const float kHeadphonesRestAngle = 5;
const Vec2 kNewspaperRest(0, -100);
const Vec2 kNewspaperWork(0, -23);
// Headphones height by the current hero.
const float kHeadphonesY[] = {-5, -5, -2, 3};

// Effect offsets are added to the face's world position, so the hero's own scale or rotation does
// not change them.
const Vec2 kBubbleOffset(2, -22);
const Vec2 kRisingOffset(10, 22);
// Longer than the clean-up delay, so the pose is reset while the mouth still holds its reaction.
const float kReactionHold = 2;
const float kCleanUpDelay = 1;

struct ReactionFace {
    bool movesEyes;
    EYES_LOOK look;
    int mood;
};
// Indexed by HERO_REACTION_STATE; a failed order leaves the eyes alone.
const ReactionFace kReactionFaces[] = {
    {true, EYES_LOOK_CENTER, 3},
    {true, EYES_LOOK_DOWN, 4},
    {true, EYES_LOOK_DOWN, 5},
    {false, EYES_LOOK_CENTER, 0},
    {true, EYES_LOOK_UP, 5},
};

// The check keeps the index inside the four-row table; an unknown hero gets row 0.
float headphonesYOfCurrentHero() {
    const HERO hero = ManagerHeroes::getHero();
    return HeroPictures::isKnownHero(hero) ? kHeadphonesY[int(hero)] : kHeadphonesY[0];
}

void clearFXLayer() {
    if (HeroIdleFXLayer* layer = HeroIdleFXLayer::getInstance()) layer->removeAllChildren();
}
}  // namespace

Hero* Hero::create() { return engine::createWithInit<Hero>(); }

Hero* Hero::createWithHeroType(HERO hero, bool startScreen) {
    return engine::createWith<Hero>(&Hero::initWithHeroType, hero, startScreen);
}

bool Hero::init() { return initWithHeroType(ManagerHeroes::getHero(), false); }

bool Hero::initWithHeroType(HERO hero, bool startScreen) {
    // The hero is checked before any part is made, so an unknown one fails without adding
    // children.
    if (!engine::Layer::init() || !HeroPictures::isKnownHero(hero)) return false;
    if (!addParts(hero)) return false;
    setAnchorPoint(Vec2(0, 0));
    setContentSize(faceSprite->getContentSize());
    // The props are hidden, not left out, so the show methods can still use their pointers.
    if (startScreen) {
        stick->setVisible(false);
        headphones->setVisible(false);
        newspaper->setVisible(false);
    }
    scheduleUpdate();
    return true;
}

// Every part is checked before it is used, and a false return makes the whole init fail. The
// z-orders put the props (100 to 115) over the face, brows, eyes and mouth, with the hair at 150
// above them all.
bool Hero::addParts(HERO hero) {
    faceSprite = HeroPictures::addSprite(this, HeroPictures::name(hero, "_face.png"), 1);
    heroHair = HeroHair::createWithHeroType(hero);
    heroBrows = HeroBrow::createWithHeroType(hero);
    heroEyes = HeroEyes::createWithHeroType(hero);
    heroMouth = HeroMouth::createWithHeroType(hero);
    stick = engine::Layer::create();
    headphones = HeroHeadphones::create();
    newspaper = HeroNewspapper::create();
    if (!faceSprite || !heroHair || !heroBrows || !heroEyes || !heroMouth || !stick ||
        !headphones || !newspaper)
        return false;
    faceSprite->setPosition(0, -3);
    addChild(heroHair, 150);
    addChild(heroBrows, 10);
    addChild(heroEyes, 15);
    addChild(heroMouth, 20);

    stick->setAnchorPoint(Vec2(0, 0));
    stick->setPosition(kStickRest);
    stick->setRotation(kStickRestAngle);
    // The stick is a layer holding two sprites, so moving or turning it carries fill and outline
    // together.
    addChild(stick, 100);
    stickBg = HeroPictures::addSprite(stick, "hero_idle_0_stick_bg.png", 1);
    stickBorder = HeroPictures::addSprite(stick, "hero_idle_0_stick_border.png", 2);
    if (!stickBg || !stickBorder) return false;
    stickBg->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_1));
    stickBorder->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_0));

    addChild(headphones, 110);
    addChild(newspaper, 115);
    newspaper->setPosition(kNewspaperRest);
    headphones->setPosition(kHeadphonesRestX, headphonesYOfCurrentHero());
    return true;
}

// --- shows: start and end --------------------------------------------------

void Hero::resetPose(bool resetNewspaper) {
    // Stops the actions of the hero, the stick, the headphones and the newspaper before placing
    // them, since a running move would pull them away again. The mouth is not touched, so a
    // reaction's mood survives.
    stopAllActions();
    setPosition(0, 0);
    setRotation(0);
    runAction(engine::MoveTo::create(0.05f, Vec2(0, 0)));
    runAction(engine::RotateTo::create(0.05f, 0));
    heroEyes->look(EYES_LOOK_CENTER);
    stick->stopAllActions();
    stick->setPosition(kStickRest);
    stick->setRotation(kStickRestAngle);
    clearEffects();
    headphones->stopAllActions();
    // Only x is reset; the height depends on the hero and was set in addParts.
    headphones->setPosition(kHeadphonesRestX, headphones->getPositionY());
    headphones->setRotation(kHeadphonesRestAngle);
    newspaper->stopAllActions();
    // The clean-up after a show puts the paper away at once, while showIDLE leaves it where it is.
    if (resetNewspaper) newspaper->setPosition(kNewspaperRest);
}

// The lists and the FX layer refer to the same effects, so both are emptied together. Clearing the
// layer removes all its children, whoever added them.
void Hero::clearEffects() {
    bubbles.clear();
    zzzs.clear();
    notes.clear();
    clearFXLayer();
}

void Hero::runShow(HERO_IDLE_STATE state, bool start) {
    switch (state) {
        case HERO_IDLE_BUBBLES: idleBubbles(start); break;
        case HERO_IDLE_SLEEP: idleSleep(start); break;
        case HERO_IDLE_READ: idleRead(start); break;
        case HERO_IDLE_MUSIC: idleMusic(start); break;
        case HERO_IDLE_WHISTLE: idleWhistle(start); break;
        default: break;
    }
}

// Relies on the five shows having the values 1 to 5; showIDLE would turn down anything else after
// resetting the pose.
void Hero::showIDLERandom() { showIDLE(HERO_IDLE_STATE(engine::randomInt(1, 5))); }

void Hero::showIDLE(HERO_IDLE_STATE state) {
    idleRunning = true;
    // A fresh timer makes the first effect wait its full interval.
    effectTimer = 0;
    resetPose(false);
    // An unknown state still gets the pose reset above, but no show starts.
    if (state < HERO_IDLE_BUBBLES || state > HERO_IDLE_WHISTLE) {
        idleRunning = false;
        return;
    }
    runShow(state, true);
}

void Hero::hideIDLE() {
    idleRunning = false;
    effectTimer = 0;
    // Also cancels a pending runDuck callback, so the music cannot start after the show was called
    // off.
    stopAllActions();
    heroEyes->stopAllActions();
    heroMouth->stopAllActions();
    // Set before runShow so that a show's own ending can override it, as sleep does with mood 5.
    heroMouth->setMood(3);
    // Does nothing if no show has set its state yet, such as while the wand is still rising; the
    // delayed clean-up then puts the props back.
    runShow(idleState, false);
    // Not cancelled by a later call: two calls within a second clean up twice.
    faceSprite->runAction(engine::Sequence::create({
        engine::DelayTime::create(kCleanUpDelay),
        engine::CallFunc::create([this] { afterIDLEclean(); }),
    }));
}

void Hero::afterIDLEclean() { resetPose(true); }

// --- reactions -------------------------------------------------------------

void Hero::showReaction(HERO_REACTION_STATE state) {
    // Comes first because it sets mood 3 and would otherwise overwrite the reaction's face.
    hideIDLE();
    heroMouth->stopAllActions();
    const bool known = state >= HERO_REACTION_SERVED && state <= HERO_REACTION_LEVEL_UP;
    // States outside the known range use row 0, the neutral face.
    const ReactionFace& face = kReactionFaces[known ? int(state) : 0];
    // This look lasts about a second, until the clean-up centres the eyes; the mood stays for 2
    // seconds.
    if (face.movesEyes) heroEyes->look(face.look);
    heroMouth->setMood(face.mood);
    // This return ends the chain: the callback below asks for the neutral state, which must lie
    // outside the known range or it would reschedule itself every 2 seconds.
    if (!known) return;
    // Run on the mouth, so a newer reaction cancels the pending return to neutral by stopping the
    // mouth's actions.
    heroMouth->runAction(engine::Sequence::create({
        engine::DelayTime::create(kReactionHold),
        engine::CallFunc::create([this] { showReaction(HERO_REACTION_NEUTRAL); }),
    }));
}

// --- the five shows ----------------------------------------------------------

void Hero::idleBubbles(bool start) {
    // The state is set only when the wand arrives after 1 second, so update blows no bubbles for
    // this show before then. With no earlier show active, the first ones come about 3 seconds
    // after the start.
    if (start) {
        heroEyes->open();
        heroEyes->look(EYES_LOOK_DOWN);
        stick->stopAllActions();
        stick->runAction(engine::Sequence::create({
            engine::MoveTo::create(1, kStickWork),
            // The show may have ended while the wand was on its way.
            engine::CallFunc::create([this] {
                if (idleRunning) idleState = HERO_IDLE_BUBBLES;
            }),
        }));
        stick->runAction(engine::RotateTo::create(1, kStickWorkAngle));
        return;
    }
    idleState = HERO_IDLE_NONE;
    bubbles.clear();
    clearFXLayer();
    stick->stopAllActions();
    stick->runAction(engine::MoveTo::create(1, kStickRest));
    stick->runAction(engine::RotateTo::create(1, kStickRestAngle));
    heroEyes->look(EYES_LOOK_CENTER);
}

void Hero::idleSleep(bool start) {
    if (start) {
        idleState = HERO_IDLE_SLEEP;
        heroEyes->stopAllActions();
        heroEyes->shut();
        heroMouth->setMood(2);
        animSleep();
        return;
    }
    idleState = HERO_IDLE_NONE;
    zzzs.clear();
    clearFXLayer();
    // Stops the breathing loop, possibly halfway up, so the move below brings the head back to 0.
    stopAllActions();
    runAction(engine::MoveTo::create(0.2f, Vec2(0, 0)));
    heroEyes->open();
    heroMouth->setMood(5);
}

// One breath takes 6 seconds: 1.5 of rest, 1.5 up to y 1 and 3 back down. Each round ends where it
// began, so reading the position again does not drift.
void Hero::animSleep() {
    stopAllActions();
    const Vec2 p = getPosition();
    runAction(engine::Sequence::create({
        engine::DelayTime::create(1.5f),
        engine::MoveTo::create(1.5f, Vec2(p.x, 1)),
        engine::CallFunc::create([this] { heroHair->move(); }),
        engine::MoveTo::create(3, p),
        engine::CallFunc::create([this] {
            if (idleState == HERO_IDLE_SLEEP) animSleep();
        }),
    }));
}

void Hero::idleRead(bool start) {
    if (start) {
        heroEyes->open();
        stopAllActions();
        newspaper->stopAllActions();
        idleState = HERO_IDLE_READ;
        // Eyes and page turning wait for the paper to arrive after 0.4 seconds. Both run from the
        // newspaper's own action, so stopping that action also prevents them.
        newspaper->runAction(engine::Sequence::create({
            engine::EaseBackOut::create(engine::MoveTo::create(0.4f, kNewspaperWork)),
            engine::CallFunc::create([this] {
                heroEyes->read();
                animRead();
            }),
        }));
        return;
    }
    idleState = HERO_IDLE_NONE;
    newspaper->stopAllActions();
    newspaper->runAction(engine::EaseBackIn::create(engine::MoveTo::create(0.4f, kNewspaperRest)));
    heroEyes->look(EYES_LOOK_CENTER);
}

// Turns one page after a random 0.4 to 7 seconds, then calls itself for the next with a new pause.
// The state check ends the loop once the show is over.
void Hero::animRead() {
    const float pause = engine::randomFloat(0.4f, 7);
    newspaper->stopAllActions();
    newspaper->runAction(engine::Sequence::create({
        engine::DelayTime::create(pause),
        engine::CallFunc::create([this] {
            newspaper->nextPage();
            if (idleState == HERO_IDLE_READ) animRead();
        }),
    }));
}

// The head slides out of the portrait to the right and back; with the
// callback the music starts when it is back.
void Hero::runDuck(bool withCallback) {
    // The steps last 0.7 seconds in all, with the head fully out from 0.3 to 0.4 seconds.
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::RotateTo::create(0.1f, 5),
        engine::MoveTo::create(0.2f, Vec2(100, 0)),
        engine::DelayTime::create(0.1f),
        engine::MoveTo::create(0.2f, Vec2(0, 0)),
        engine::RotateTo::create(0.1f, 0),
    };
    if (withCallback) {
        // The state changes only here, so hideIDLE during the duck does not run the music ending.
        steps.push_back(engine::CallFunc::create([this] {
            idleState = HERO_IDLE_MUSIC;
            heroMouth->setMood(5);
            animMusic();
        }));
    }
    runAction(engine::Sequence::create(steps));
}

void Hero::idleMusic(bool start) {
    // Read once and reused so that the headphones slide sideways at their own height.
    const float y = headphones->getPositionY();
    if (start) {
        heroEyes->open();
        heroEyes->look(EYES_LOOK_CENTER);
        stopAllActions();
        headphones->stopAllActions();
        runDuck(true);
        headphones->setPosition(kHeadphonesRestX, y);
        headphones->setRotation(kHeadphonesRestAngle);
        // Timed to the duck: the headphones set off at 0.4 seconds, as the head starts back, and
        // both settle at 0.7.
        headphones->runAction(engine::Sequence::create({
            engine::DelayTime::create(0.4f),
            engine::MoveTo::create(0.2f, Vec2(0, y)),
            engine::RotateTo::create(0.1f, 0),
        }));
        return;
    }
    idleState = HERO_IDLE_NONE;
    notes.clear();
    clearFXLayer();
    stopAllActions();
    headphones->stopAllActions();
    runDuck(false);
    // The headphones are off after 0.3 seconds, just when the head is fully out.
    headphones->runAction(engine::Sequence::create({
        engine::RotateTo::create(0.1f, kHeadphonesRestAngle),
        engine::MoveTo::create(0.2f, Vec2(kHeadphonesRestX, y)),
    }));
}

// A nod of 0.8 seconds, 0.3 up and 0.5 down, repeated while the music state lasts. The hair moves
// at the top of each nod.
void Hero::animMusic() {
    stopAllActions();
    const Vec2 p = getPosition();
    runAction(engine::Sequence::create({
        engine::MoveTo::create(0.3f, Vec2(p.x, 1)),
        engine::CallFunc::create([this] { heroHair->move(); }),
        engine::MoveTo::create(0.5f, p),
        engine::CallFunc::create([this] {
            if (idleState == HERO_IDLE_MUSIC) animMusic();
        }),
    }));
}

void Hero::idleWhistle(bool start) {
    if (start) {
        heroEyes->open();
        idleState = HERO_IDLE_WHISTLE;
        heroEyes->look(EYES_LOOK_UP);
        heroMouth->whistle(true);
        return;
    }
    // The notes keep drifting until the clean-up a second later.
    idleState = HERO_IDLE_NONE;
    heroEyes->look(EYES_LOOK_CENTER);
    heroMouth->whistle(false);
}

// --- effects -------------------------------------------------------------------

Vec2 Hero::faceInWorld() const { return convertToWorldSpace(faceSprite->getPosition()); }

template <class T>
void Hero::emit(engine::RefVector<T>& list, const Vec2& offset) {
    // Without the FX layer nothing is shown or added to the list.
    HeroIdleFXLayer* layer = HeroIdleFXLayer::getInstance();
    T* effect = T::create();
    if (!layer || !effect) return;
    // A world position is used as a position inside the layer, which matches as long as the layer
    // sits unscaled at the world origin.
    effect->setPosition(faceInWorld() + offset);
    layer->addChild(effect, 100);
    list.pushBack(effect);
}

template <class T>
void Hero::sweep(engine::RefVector<T>& list) {
    // Goes backwards so that an erase shifts only entries already checked. With three entries i
    // takes 2, 1, 0; an empty list skips the body.
    for (size_t i = list.size(); i-- > 0;) {
        T* effect = list.at(i);
        if (!effect->shoudBeRemoved()) continue;
        effect->removeFromParentAndCleanup(true);
        list.erase(i);
    }
}

void Hero::update(float dt) {
    // Time counts only while a show has its state set. Reading and music emit nothing here.
    if (idleState != HERO_IDLE_NONE) effectTimer += dt;
    if (idleState == HERO_IDLE_BUBBLES && effectTimer >= 2) {
        heroMouth->blow();
        // Each blow makes 1 to 10 bubbles, and finished ones are swept in the same step, so the
        // list is pruned as often as it grows.
        const int count = engine::randomInt(1, 10);
        for (int i = 0; i < count; ++i) emit(bubbles, kBubbleOffset);
        effectTimer = 0;
        sweep(bubbles);
    } else if (idleState == HERO_IDLE_SLEEP && effectTimer > 1) {
        emit(zzzs, kRisingOffset);
        effectTimer = 0;
        sweep(zzzs);
    } else if (idleState == HERO_IDLE_WHISTLE && effectTimer > 1) {
        emit(notes, kRisingOffset);
        effectTimer = 0;
        sweep(notes);
    }
}
