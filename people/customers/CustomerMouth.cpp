/*
 * Shows one sprite and swaps its frame whenever the mood changes.
 */
#include "people/customers/CustomerMouth.h"

#include "people/customers/CustomerPictures.h"

CustomerMouth* CustomerMouth::create() { return engine::createWithInit<CustomerMouth>(); }

bool CustomerMouth::init() {
    if (!engine::Layer::init()) return false;
    mouthSprite = CustomerPictures::addSprite(this, "cst_mouth_5.png", 1);
    if (!mouthSprite) return false;
    mouthMood = MOUTH_MOOD_5;
    setMouthMood(MOUTH_MOOD_5);
    return true;
}

void CustomerMouth::setMouthMood(MOUTH_MOOD mood) {
    mouthMood = mood;
    if (mood < MOUTH_MOOD_0 || mood > MOUTH_MOOD_5) return;
    // Mood 3 shows "cst_mouth_3.png". The range check above keeps other values from asking for a
    // frame outside the six moods.
    mouthSprite->setSpriteFrame(CustomerPictures::name("mouth_", mood));
}
