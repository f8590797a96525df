#pragma once
// What the game scene's touches work with besides the container families
// (stations/ContainerFamily.h): the thirteen sources of portions as a
// constant table over the equipment contract, the record a grab keeps until
// its drop, and the record a purchase prompt keeps until its dialog is
// answered.

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "framework/managers/AchievementsManager.h"
#include "framework/managers/VQSoundManager.h"
#include "products/ProductCategory.h"
#include "products/ProductType.h"
#include "scene/PopUpBox.h"
#include "stations/Activity.h"
#include "stations/ContainerFamily.h"
#include "stations/Equipment.h"

// Each names the grab / drop / use trio it stands for.
enum PORTION_SOURCE : int {
    SOURCE_NONE = -1,
    SOURCE_CAGE = 0,          // cageGrabIceCream, cageDropIceCream, cageUseIceCream
    SOURCE_SCOOPTRAY,         // scooptrayGrabScoop, ...
    SOURCE_SCOOPS_STAND,      // scoopGrabScoopOnStand, ...
    SOURCE_CANDYTRAY,         // candytrayGrabCandys, ...
    SOURCE_CANDY_STAND,       // candyGrabCandyOnStand, ...
    SOURCE_FROYOTOPTRAY,      // froyotoptrayGrabTop, ...
    SOURCE_FROYO_STAND,       // froyoGrabFroyoOnStand, ...
    SOURCE_POPCORNMACHINE,    // popcornmachineGrabPopcorn, ...
    SOURCE_POPCORNBOWL,       // popcorntopbowlGrabTop, ...
    SOURCE_POPCORN_STAND,     // popcornGrabPopcornOnStand, ...
    SOURCE_COTTONCANDYTRAY,   // cottonGrabTop, ...
    SOURCE_COTTONCANDY_MACHINE,  // cottonmachineGrabFar, ...
    SOURCE_COTTONCANDY_STAND,    // cottonGrabCandyOnStand, ...
    SOURCE_COUNT,
};

// Where a portion comes from: a piece of equipment, a station's stand, or
// the cotton-candy machine's floss.
enum PORTION_HOLDER : int { HOLDER_PIECE, HOLDER_STAND, HOLDER_FLOSS };

struct PortionSource {
    PORTION_HOLDER holder;
    CONTAINER_FAMILY family;
    ACTIVITY_TYPE station;
    PRODUCT_CATEGORY category;
    VQSOUNDFX grabSound;
    // -1: no sound.
    int useSound;
    int secondUseSound;
    // -1: a served or binned one advances no achievement.
    int achievement;
};

const PortionSource& portionSource(PORTION_SOURCE source);
// The source a filled piece of the family is grabbed as; SOURCE_NONE for
// the yoghurt machine's trays, which pour through the handles.
PORTION_SOURCE sourceOfFamily(CONTAINER_FAMILY family);
// The source a station's stand product is grabbed as; SOURCE_NONE without one.
PORTION_SOURCE standSourceOf(ACTIVITY_TYPE station);
// The dialog that sells a piece of the family.
POP_UP_BOX_KIND unlockKindOf(CONTAINER_FAMILY family);

// The held product's way home, taken at the grab: a station change or
// another touch between grab and drop cannot point it at another source.
struct HeldPortion {
    PORTION_SOURCE source = SOURCE_NONE;
    Activity* station = nullptr;
    Equipment* piece = nullptr;
};

// What the open dialog asks about, written only by the prompts.
struct Purchase {
    POP_UP_BOX_KIND kind = POPUP_NONE;
    CONTAINER_FAMILY family = FAMILY_NONE;
    Equipment* container = nullptr;
    Activity* station = nullptr;
    PRODUCT_TYPE productType = PRODUCT_NONE;
    int price = 0;
};
