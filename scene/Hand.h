#pragma once
// A pointer hand: one picture of the current hero's hand that changes only
// through five short frame animations. Its users move the hand itself; the
// left hand follows the player's drags, the right one makes the scene's
// automatic moves and points for the hints.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

enum HAND_STATE : int { HAND_OPEN = 0, HAND_GRAB = 1, HAND_FINGER = 2 };

// Two singletons of one class, made as every other (framework/Singleton.h).
class Hand : public engine::Layer {
public:
    static Hand* getInstanceRight();
    // The mirrored hand.
    static Hand* getInstanceLeft();
    // Made on first use; whoever adds it to the scene owns it.
    static Hand* getInstance(bool left);
    // The live hand of that side or null, never made here.
    static Hand* existingInstance(bool left) { return left ? _instanceLeft : _instanceRight; }
    // Clears both sides: the two hands live and die with one game scene.
    ~Hand() override;
    bool init() override { return init(mirrored); }
    virtual bool init(bool left);

    // The last animation that ran to its end.
    int getHandState() const { return handState; }
    engine::Sprite* getHandPicture() const { return handPicture; }

    void aOpen2Grab();
    void aGrab2Open();
    void aOpen2Finger();
    void aFinger2Open();
    void aClick();

private:
    enum Animation { OPEN_TO_GRAB, GRAB_TO_OPEN, OPEN_TO_FINGER, FINGER_TO_OPEN, CLICK };
    struct AnimationSpec {
        int frames[5];
        int frameCount;
        float frameTime;
        HAND_STATE endState;
    };
    static const AnimationSpec _animations[5];

    explicit Hand(bool left) : mirrored(left) {}
    void play(Animation animation);

    static inline Hand* _instanceLeft = nullptr;
    static inline Hand* _instanceRight = nullptr;
    const bool mirrored;

    engine::Sprite* handPicture = nullptr;
    int handState = HAND_OPEN;
};
