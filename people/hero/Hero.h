/*
 * Declares the layer that assembles a hero's head from face, hair, brow, eye and mouth parts and
 * switches it between reactions and idle shows. A show is named by a HERO_IDLE_STATE, and each of
 * the five has its own start/stop method taking a bool. Two fields describe the show: which one it
 * is, and whether it is running. Bubbles, zzzs and notes live in separate lists but share one pair
 * of templates, one to add and one to clear out.
 */
#pragma once
// The vendor's animated head: face parts over the face picture, reactions
// to orders and level-ups, and five idle shows with their props.

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/managers/ManagerHeroes.h"
#include "people/hero/HeroBrow.h"
#include "people/hero/HeroEyes.h"
#include "people/hero/HeroHair.h"
#include "people/hero/HeroHeadphones.h"
#include "people/hero/idle/HeroIdleBubble.h"
#include "people/hero/idle/HeroIdleNotes.h"
#include "people/hero/idle/HeroIdleZzz.h"
#include "people/hero/HeroMouth.h"
#include "people/hero/HeroNewspapper.h"

// Zero means no show and is the value a new head starts with. The headphone pictures are named
// hero_idle_4_, the same number as HERO_IDLE_MUSIC, so keep the two in step.
enum HERO_IDLE_STATE : int {
    HERO_IDLE_NONE = 0,
    HERO_IDLE_BUBBLES = 1,
    HERO_IDLE_SLEEP = 2,
    HERO_IDLE_READ = 3,
    HERO_IDLE_MUSIC = 4,
    HERO_IDLE_WHISTLE = 5,
};

// Only passed in as an argument: the class has no field that remembers the last reaction, unlike
// the idle state.
enum HERO_REACTION_STATE : int {
    HERO_REACTION_NEUTRAL = 0,
    HERO_REACTION_SERVED = 1,
    HERO_REACTION_SERVED_TIP = 2,
    HERO_REACTION_ORDER_FAILED = 3,
    HERO_REACTION_LEVEL_UP = 4,
};

class Hero : public engine::Layer {
public:
    // The game-mode head of the current hero.
    static Hero* create();
    // startScreen: the start menu's head, which never shows the props.
    static Hero* createWithHeroType(HERO hero, bool startScreen);
    bool init() override;
    bool initWithHeroType(HERO hero, bool startScreen);

    // Ends any show, shows the reaction's face and returns to neutral 2 s
    // after the last reaction.
    void showReaction(HERO_REACTION_STATE state);
    void showIDLERandom();
    void showIDLE(HERO_IDLE_STATE state);
    void hideIDLE();
    // Reads the running flag, not idleState, so the two must be kept consistent wherever either
    // one changes.
    bool isIDLE() const { return idleRunning; }
    void afterIDLEclean();
    void update(float dt) override;

    void idleBubbles(bool start);
    void idleSleep(bool start);
    void idleRead(bool start);
    void idleMusic(bool start);
    void idleWhistle(bool start);
    void animSleep();
    void animRead();
    void animMusic();

    HERO_IDLE_STATE getIdleState() const { return idleState; }
    engine::Sprite* getFaceSprite() const { return faceSprite; }
    HeroHair* getHeroHair() const { return heroHair; }
    HeroBrow* getHeroBrows() const { return heroBrows; }
    HeroEyes* getHeroEyes() const { return heroEyes; }
    HeroMouth* getHeroMouth() const { return heroMouth; }
    engine::Layer* getStick() const { return stick; }
    engine::Sprite* getStickBg() const { return stickBg; }
    engine::Sprite* getStickBorder() const { return stickBorder; }
    HeroHeadphones* getHeadphones() const { return headphones; }
    HeroNewspapper* getNewspaper() const { return newspaper; }
    const engine::RefVector<HeroIdleBubble>& getBubbles() const { return bubbles; }
    const engine::RefVector<HeroIdleZzz>& getZzzs() const { return zzzs; }
    const engine::RefVector<HeroIdleNotes>& getNotes() const { return notes; }

private:
    bool addParts(HERO hero);
    void resetPose(bool resetNewspaper);
    void clearEffects();
    void runShow(HERO_IDLE_STATE state, bool start);
    void runDuck(bool withCallback);
    // Where the effects start: the face picture's position in the world.
    engine::Vec2 faceInWorld() const;
    // One body serves the three effect lists; T is deduced from the list, so an effect type needs
    // no overload of its own.
    template <class T>
    void emit(engine::RefVector<T>& list, const engine::Vec2& offset);
    // Static, so it can work only on the list it is given and cannot touch the timer or the idle
    // state.
    template <class T>
    static void sweep(engine::RefVector<T>& list);

    // The part pointers start as null, so their getters return null until initialisation has
    // filled them in.
    engine::Sprite* faceSprite = nullptr;
    HeroHair* heroHair = nullptr;
    HeroBrow* heroBrows = nullptr;
    HeroEyes* heroEyes = nullptr;
    HeroMouth* heroMouth = nullptr;
    engine::Layer* stick = nullptr;
    engine::Sprite* stickBg = nullptr;
    engine::Sprite* stickBorder = nullptr;
    engine::RefVector<HeroIdleBubble> bubbles;
    engine::RefVector<HeroIdleZzz> zzzs;
    engine::RefVector<HeroIdleNotes> notes;
    // One timer stands beside three effect lists, which fits a single idleState: one show is
    // current at a time.
    float effectTimer = 0;
    HeroHeadphones* headphones = nullptr;
    HeroNewspapper* newspaper = nullptr;
    HERO_IDLE_STATE idleState = HERO_IDLE_NONE;
    bool idleRunning = false;
};
