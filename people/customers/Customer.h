#pragma once
// A customer: a cartoon head assembled from interchangeable face parts.

#include "engine/scene/Layer.h"
#include "people/customers/CustomerBeard.h"
#include "people/customers/CustomerBrows.h"
#include "people/customers/CustomerCheeks.h"
#include "people/customers/CustomerEyes.h"
#include "people/customers/CustomerFace.h"
#include "people/customers/CustomerHair.h"
#include "people/customers/CustomerMouth.h"
#include "people/customers/CustomerNose.h"

// The same scale as the order's timer bars: 5 patient down to 0 failed.
enum CUSTOMER_MOOD : int {
    CUSTOMER_MOOD_0 = 0, CUSTOMER_MOOD_1, CUSTOMER_MOOD_2, CUSTOMER_MOOD_3, CUSTOMER_MOOD_4,
    CUSTOMER_MOOD_5,
};

class Customer : public engine::Layer {
public:
    // Null only when a part cannot be made.
    static Customer* createRandom();
    static Customer* createWithParts(CustomerFace* face, CustomerEyes* eyes, CustomerNose* nose,
                                     CustomerBrows* brows, CustomerHair* hair, CustomerBeard* beard,
                                     bool male);
    // False when the layer or a part is missing.
    bool initWithParts(CustomerFace* face, CustomerEyes* eyes, CustomerNose* nose, CustomerBrows* brows,
                       CustomerHair* hair, CustomerBeard* beard, bool male);

    // Stores the mood; 0..5 also change the mouth.
    void setCustomerMood(CUSTOMER_MOOD mood);
    CUSTOMER_MOOD getCustomerMood() const { return customerMood; }
    CustomerFace* getFace() const { return face; }

    bool isMale() const { return male; }
    CustomerEyes* getEyes() const { return eyes; }
    CustomerNose* getNose() const { return nose; }
    CustomerCheeks* getCheeks() const { return cheeks; }
    CustomerMouth* getMouth() const { return mouth; }
    CustomerBrows* getBrows() const { return brows; }
    CustomerHair* getHair() const { return hair; }
    // Null on a female figure: her drawn beard is not kept.
    CustomerBeard* getBeard() const { return beard; }

private:
    bool male = false;
    CustomerEyes* eyes = nullptr;
    CustomerNose* nose = nullptr;
    CustomerCheeks* cheeks = nullptr;
    CustomerMouth* mouth = nullptr;
    CustomerBrows* brows = nullptr;
    CustomerHair* hair = nullptr;
    CustomerBeard* beard = nullptr;
    CUSTOMER_MOOD customerMood = CUSTOMER_MOOD_5;
    CustomerFace* face = nullptr;
};
