/*
 * Builds a customer from separate face parts and stacks them as children of one layer.
 * createRandom() draws the parts and hands them through createWithParts() to initWithParts(),
 * which checks them, adds cheeks and a mouth, matches colours to the face and attaches the parts
 * in z order. Later mood changes reach the mouth alone.
 */
#include "people/customers/Customer.h"

#include <utility>

#include "engine/base/Random.h"

Customer* Customer::createRandom() {
    // The order of the draws is part of what a seed gives.
    const bool male = engine::randomMinus1To1() > 0;
    // Drawn once and passed to brows, hair and beard, so that the three share a colour.
    const auto hairColor = CUSTOMER_HAIR_COLOR(engine::randomInt(0, 4));
    CustomerFace* face = CustomerFace::createWithRandomFace();
    CustomerEyes* eyes = CustomerEyes::createWithRandomEyes();
    CustomerNose* nose = CustomerNose::createWithRandomNose();
    CustomerBrows* brows = CustomerBrows::createWithRandomBrows(hairColor);
    CustomerHair* hair = CustomerHair::createWithRandomHair(hairColor, male);
    // Made for female figures too, because initWithParts() refuses a null beard before it looks at
    // the sex.
    CustomerBeard* beard = CustomerBeard::createWithRandomBeard(hairColor);
    return createWithParts(face, eyes, nose, brows, hair, beard, male);
}

Customer* Customer::createWithParts(CustomerFace* face, CustomerEyes* eyes, CustomerNose* nose,
                                    CustomerBrows* brows, CustomerHair* hair, CustomerBeard* beard,
                                    bool male) {
    return engine::createWith<Customer>(&Customer::initWithParts, face, eyes, nose, brows, hair, beard, male);
}

bool Customer::initWithParts(CustomerFace* faceIn, CustomerEyes* eyesIn, CustomerNose* noseIn,
                             CustomerBrows* browsIn, CustomerHair* hairIn, CustomerBeard* beardIn,
                             bool isMale) {
    if (!engine::Layer::init()) return false;
    if (!faceIn || !eyesIn || !noseIn || !browsIn || !hairIn || !beardIn) return false;
    // Made before the members are assigned, so a failure here leaves the part pointers null.
    CustomerCheeks* newCheeks = CustomerCheeks::create();
    CustomerMouth* newMouth = CustomerMouth::create();
    if (!newCheeks || !newMouth) return false;

    male = isMale;
    face = faceIn;
    eyes = eyesIn;
    nose = noseIn;
    cheeks = newCheeks;
    mouth = newMouth;
    brows = browsIn;
    hair = hairIn;
    // A female figure's beard goes with the frame's autorelease; keeping no
    // pointer to it leaves nothing dangling.
    beard = male ? beardIn : nullptr;
    eyes->setLidColor(face->getFaceColor());
    nose->setNoseColor(face->getFaceColor());
    // Back to front.
    const std::pair<engine::Node*, int> layers[] = {{face, 5},   {eyes, 10},  {nose, 15}, {cheeks, 20},
                                                    {mouth, 25}, {brows, 30}, {hair, 35}, {beard, 40}};
    for (const auto& [part, zOrder] : layers) {
        if (!part) continue;
        part->setPosition(0, 0);
        addChild(part, zOrder);
    }
    return true;
}

void Customer::setCustomerMood(CUSTOMER_MOOD mood) {
    customerMood = mood;
    // The numbers carry over unchanged, so mood 3 becomes mouth mood 3. A value outside the range
    // leaves the mouth as it was.
    if (mood >= CUSTOMER_MOOD_0 && mood <= CUSTOMER_MOOD_5) mouth->setMouthMood(MOUTH_MOOD(int(mood)));
}
