// The play screen's tables, one case per row, played by touch on a fresh
// store: each container family's unlock offer and catalogue fill, each
// station's sale, each stand drop, each source of portions with its sounds
// and saved stock, and the achievement step of each station's served product.

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/store/Settings.h"
#include "framework/managers/AchievementsManager.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQLevelManager.h"
#include "framework/managers/VQSoundManager.h"
#include "people/customers/CustomerFace.h"
#include "people/customers/CustomerManager.h"
#include "people/orders/OrderManager.h"
#include "platform/services/GameServices.h"
#include "products/candy/ProductCandy.h"
#include "products/cottoncandy/ProductCottonCandy.h"
#include "products/froyo/ProductFroyo.h"
#include "products/popcorn/ProductPopcorn.h"
#include "products/scoops/ProductScoop.h"
#include "scene/CatalogueButton.h"
#include "scene/CatalogueItem.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/froyo/FroyoMachine.h"
#include "stations/froyo/FroyoMachineHandle.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"
#include "tests/scene/PlayFixture.h"

namespace platform {
// Readable achievement calls in a failure.
static void PrintTo(const GameServices::Call& call, std::ostream* os) {
    *os << call.what << "(" << call.id << ", " << call.amount << ")";
}
}  // namespace platform

namespace {

using engine::Vec2;
using platform::GameServices;

engine::Settings& store() { return engine::Settings::getInstance(); }
// The default of -1 keeps a key that was not written apart from a stored 0.
int storedInt(const std::string& key) { return store().getIntegerForKey(key, -1); }
bool storedBool(const std::string& key) { return store().getBoolForKey(key, false); }
unsigned coinsNow() { return VQCoinManager::getInstance()->getCoinsAvailable(); }
// The balance set to n (coins added also count as level points).
void setCoins(unsigned n) {
    // Moves the balance by the difference: from 30 to 49 adds 19, from 30 to 24 spends 6. Testing
    // which is larger first keeps the unsigned subtraction from wrapping.
    VQCoinManager* wallet = VQCoinManager::getInstance();
    if (wallet->getCoinsAvailable() < n)
        wallet->addCoins(n - wallet->getCoinsAvailable());
    else
        wallet->spendCoins(wallet->getCoinsAvailable() - n);
}
engine::Size visible() { return engine::Director::getInstance().getVisibleSize(); }

// Reduces a list of parts to their kinds, in order, so that a comparison covers the kinds, their
// number and their sequence, and a failure prints plain numbers.
template <class List>
std::vector<int> typesOf(const List& parts) {
    std::vector<int> types;
    for (auto* part : parts) types.push_back(part->getProductType());
    return types;
}

// The stand and trash tests compare the held product, which hangs 50 above
// the finger, with a target's place in its station as they stand.
const Vec2 kRaise(0.f, 50.f);

// The fixture behind the tables. The rows' functions are not members and can't reach what PlayTest
// keeps protected, so the helpers they call are made public here and the harness is lent through
// touch. A row starts with freshGame, and whatever its functions look up afterwards belongs to
// that game.
class PlayTables : public PlayTest {
public:
    // For the tables' own steps.
    using PlayTest::advance;
    using PlayTest::centreOf;
    using PlayTest::dragTo;
    engine::testing::Harness& touch() { return *harness; }

protected:
    // The sign-in and the recorded calls are static state that some tests set, so they are reset
    // here before the base takes the game down.
    void TearDown() override {
        GameServices::reset();
        PlayTest::TearDown();
    }
    // Each row plays on a new store, at a frame size set here rather than
    // the program's default.
    bool freshGame() {
        // A new harness and new services mean that pointers to stations, pieces or managers taken
        // in the row before must not be used after this call.
        startHarness(engine::Size(852, 640));
        return play() != nullptr;
    }
    // A sound's file with its variant number left out.
    static std::string stem(const std::string& path) {
        // Cuts the folder, the extension and then the digits at the end, so "sfx/grab12.mp3" gives
        // "grab". Digits elsewhere in the name stay.
        std::string name = path.substr(path.find_last_of('/') + 1);
        if (name.ends_with(".mp3")) name.resize(name.size() - 4);
        while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
        return name;
    }
    // The files the sounds play, found by playing them (then forgotten).
    static std::vector<std::string> filesOf(const std::vector<VQSOUNDFX>& ids) {
        // Learns the names by playing each sound and reading the recorder's last call, so a table
        // can name sounds by id and need not know the files. A sound that records no call adds no
        // name. The recorder ends up empty, so this must run before the sounds under test, not
        // between them and their check.
        std::vector<std::string> out;
        engine::AudioRecorder* recorder = engine::AudioEngine::getInstance().getRecorder();
        for (VQSOUNDFX id : ids) {
            clearSounds();
            VQSoundManager::getInstance()->playSoundFX(id);
            if (recorder && !recorder->calls().empty()) out.push_back(stem(recorder->calls().back().path));
        }
        clearSounds();
        return out;
    }
    // The grab / give-back / use sounds played since clearSounds(), in order:
    // the trash can's, the coins', the popcorn pops' and the like left out.
    static std::vector<std::string> portionSounds(const std::vector<std::string>& others) {
        // Compares by stem, so numbered variants of one sound count as the same. Without a
        // recorder the list is empty.
        std::vector<std::string> out;
        engine::AudioRecorder* recorder = engine::AudioEngine::getInstance().getRecorder();
        if (!recorder) return out;
        for (const auto& call : recorder->calls()) {
            if (call.what != "playEffect") continue;
            const std::string name = stem(call.path);
            if (std::find(others.begin(), others.end(), name) == others.end()) out.push_back(name);
        }
        return out;
    }
    // Sounds that may come in by themselves while a row plays. They are left out by stem, so a
    // grab or use sound sharing a stem with one of these would vanish from the checks too.
    static std::vector<std::string> otherSounds() {
        return filesOf({SOUNDFX_COINS, SOUNDFX_LEVELUP, SOUNDFX_BUTTONCLICK, SOUNDFX_WINDOW_OPEN, SOUNDFX_GARBAGE_OPEN,
                        SOUNDFX_GARBAGE_CLOSE, SOUNDFX_CATALOGUE_PAGE_TURN, SOUNDFX_POPCORN_POP,
                        SOUNDFX_CUSTOMER_GOES_AWAY});
    }
    // Answers the open dialog by touch and waits for it to close, so that the checks after it see
    // the settled state.
    void yes() {
        harness->tap(centreOf(popUp()->getButtonYes()->getFaceSlice()));
        settle();
    }
    void tapAndSettle(const Vec2& at) {
        harness->tap(at);
        settle();
    }
    std::string amountShown() const { return popUp()->getLabelAmount()->getString(); }
    // Enough points for the level, without coins.
    void reachLevel(int level) {
        // Adds points in hundreds until the level is reached, at most 1000 times, and does nothing
        // when the level is already there. The sales test needs to stop exactly one level short,
        // so a step must not be large enough to skip a level.
        for (int i = 0; i < 1000 && VQLevelManager::getInstance()->getLevelNumber() < level; ++i)
            VQLevelManager::getInstance()->addPoints(100);
    }
    // A point where a held product lands on nothing: high over the counter,
    // away from the trash can.
    Vec2 nowhere() const { return Vec2(visible().width * 0.6f, visible().height - 30.f); }
    // Drags from `from` and lets go with the finger on the trash can's tag,
    // after the can has slid fully in.
    void throwAway(const Vec2& from) {
        // The can is still sliding when the finger first heads for it, so its tag is measured
        // twice. The first reading brings the finger near, and the second, 0.4 s later, is the
        // point where the product is let go.
        harness->press(from);
        harness->moveTo(nowhere());
        advance(0.3f);
        TrashCan* can = game->getTrashCan();
        harness->moveTo(centreOf(can->getTagPicture()));
        advance(0.4f);
        const Vec2 tag = centreOf(can->getTagPicture());
        harness->moveTo(tag);
        harness->release(tag);
    }
    // The finger where the held product lies on the customer's face.
    Vec2 fingerOnFace() const {
        // The product hangs 50 above the finger, so the finger stops 50 below the middle of the
        // face: for a face at y 400 it goes to 350. A customer must already stand at the window,
        // as the pointer is used unchecked.
        Customer* customer = CustomerManager::getInstance()->getFirstCustomerAtWindow();
        return centreOf(customer->getFace()->getFacePicture()) - kRaise;
    }
};

// --- the container families: unlock offer and catalogue fill ------------------------

struct FamilyRow {
    const char* family;
    ACTIVITY_TYPE station;
    // Piece k of the family in the running game.
    Equipment* (*piece)(int k);
    // The dialog that must open once the coins suffice. With too few, the same tap has to open
    // POPUP_NO_COINS.
    POP_UP_BOX_KIND unlockKind;
    // Must be logged exactly once by the purchase. The text differs from row to row, so the lines
    // of earlier rows don't disturb the count.
    const char* unlockLog;
    int price;  // of piece 1, the first one on sale
    // Holds the number of pieces owned, which must read 2 once piece 1 is bought.
    const char* countKey;
    const char* unlockedKey;  // piece 1's
    int catalogueCategory;
    // Both ends belong to the range: for cages, the first item's kind must lie from 100 to 119.
    int firstKind, lastKind;  // the catalogue page's kinds
    const char* stockKey;     // piece 0's, without "_Type" / "_Num"
};

// These getters share one signature so that a table can hold them as plain function pointers. Each
// asks its station again on every call, because each row runs a new game.
Equipment* cage(int k) { return ActivityIceCream::getInstance()->getCage(CAGE_NAME(k)); }
Equipment* scoopTray(int k) { return ActivityScoops::getInstance()->getScoopTray(SCOOPTRAY_NAME(k)); }
Equipment* candyTray(int k) { return ActivityCandy::getInstance()->getCandyTray(CANDYTRAY_NAME(k)); }
Equipment* yoghurtTray(int k) { return ActivityFroyo::getInstance()->getMachine()->getTray(FROYOMACHINETRAY_NAME(k)); }
Equipment* toppingBox(int k) { return ActivityFroyo::getInstance()->getFroyoTopTray(FROYOTOPTRAY_NAME(k)); }
Equipment* popcornMachine(int k) { return ActivityPopcorn::getInstance()->getPopcornMachine(POPCORNMACHINE_NAME(k)); }
Equipment* sauceBowl(int k) { return ActivityPopcorn::getInstance()->getPopcornBowl(POPCORNBOWL_NAME(k)); }
Equipment* sugarTray(int k) { return ActivityCottonCandy::getInstance()->getCottonCandyTray(COTTONCANDYTRAY_NAME(k)); }

// The two keys in a row belong to different pieces. In the cage row, "Cage0d" is piece 1, which is
// for sale, and "Cage0u" is piece 0, which is owned and gets filled.
const FamilyRow kFamilies[] = {
    {"cage", ACTIVITY_ICECREAM, cage, POPUP_CAGE_UNLOCK, "UNLOCK MY CAGE", 25, "ActivityIceCream_CurrentContainers",
     "ActivityIceCream_Cage0d_Unlocked", 1, 100, 119, "ActivityIceCream_Cage0u"},
    {"scoop tray", ACTIVITY_SCOOPS, scoopTray, POPUP_SCOOPTRAY_UNLOCK, "UNLOCK MY SCOOP TRAY", 50,
     "ActivityScoops_CurrentTrays", "ActivityScoops_Tray0d_Unlocked", 3, 200, 223, "ActivityScoops_Tray0u"},
    {"candy tray", ACTIVITY_CANDY, candyTray, POPUP_CANDYTRAY_UNLOCK, "UNLOCK MY CANDY TRAY", 100,
     "ActivityCandy_CurrentTrays", "ActivityCandy_Tray0d_Unlocked", 6, 300, 323, "ActivityCandy_Tray0u"},
    {"yoghurt tray", ACTIVITY_FROYO, yoghurtTray, POPUP_FROYOMACHINETRAY_UNLOCK, "UNLOCK MY FROYO MACHINE TRAY", 1000,
     "FroyoMachine_CurrentTrays", "FroyoMachine_TrayR_Unlocked", 8, 400, 411, "FroyoMachine_TrayL"},
    {"topping box", ACTIVITY_FROYO, toppingBox, POPUP_FROYOTOPTRAY_UNLOCK, "UNLOCK MY FROYO TOP TRAY", 200,
     "ActivityFroyo_CurrentTrays", "ActivityFroyo_Tray1_Unlocked", 9, 500, 517, "ActivityFroyo_Tray0"},
    {"popcorn machine", ACTIVITY_POPCORN, popcornMachine, POPUP_POPCORNMACHINE_UNLOCK, "UNLOCK MY POPCORN MACHINE",
     2500, "ActivityPopcorn_CurrentMachines", "ActivityPopcorn_MachineL_Unlocked", 12, 700, 711,
     "ActivityPopcorn_MachineR"},
    {"sauce bowl", ACTIVITY_POPCORN, sauceBowl, POPUP_POPCORNTOPBOWL_UNLOCK, "UNLOCK MY POPCORN TOP BOWL", 500,
     "ActivityPopcorn_CurrentTrays", "ActivityPopcorn_Tray1_Unlocked", 13, 600, 611, "ActivityPopcorn_Tray0"},
    {"sugar tray", ACTIVITY_COTTONCANDY, sugarTray, POPUP_COTTONCANDYTRAY_UNLOCK, "UNLOCK MY COTTON TRAY", 1000,
     "ActivityCottonCandy_CurrentTrays", "ActivityCottonCandy_Tray1_Unlocked", 14, 800, 811,
     "ActivityCottonCandy_Tray0"},
};

// Opens the four stations that are otherwise sold for coins and a level, without paying. The ice
// creams and the scoops need no such step. A new game starts with these locked again, so it is
// called after freshGame.
void openAllStations() {
    ActivityCandy::getInstance()->unlockActivity();
    ActivityFroyo::getInstance()->unlockActivity();
    ActivityPopcorn::getInstance()->unlockActivity();
    ActivityCottonCandy::getInstance()->unlockActivity();
}

// Taps the same badge twice, first one coin short and then with enough, so that the one difference
// between the two dialogs is the balance. The purchase is then checked in the running piece, in
// the balance and in the store.
TEST_F(PlayTables, EachFamilysPieceOnSaleIsOfferedAtItsPriceAndBoughtWithYes) {
    for (const FamilyRow& row : kFamilies) {
        SCOPED_TRACE(row.family);
        ASSERT_TRUE(freshGame());
        openAllStations();
        ASSERT_TRUE(goTo(row.station));
        Equipment* onSale = row.piece(1);
        ASSERT_TRUE(onSale && onSale->isVisible() && onSale->isLocked());
        const Vec2 badge = centreOf(onSale->getBadgeFlipped());

        // One coin short: the not-enough-coins dialog, nothing bought.
        setCoins(unsigned(row.price) - 1);
        tapAndSettle(badge);
        ASSERT_TRUE(popUp()->isOpened());
        EXPECT_EQ(popUp()->getKind(), POPUP_NO_COINS);
        EXPECT_EQ(amountShown(), "+1") << "what is missing";
        // Yes in the not-enough-coins dialog must leave the lock and the balance as they were,
        // which the next two checks hold it to.
        yes();
        EXPECT_TRUE(onSale->isLocked());
        EXPECT_EQ(coinsNow(), unsigned(row.price) - 1);

        // Price - 1 + 11 leaves 10 over once the price is paid. For the cage that is 24 + 11 = 35,
        // and 35 - 25 = 10, so the expected rest is the same in each row.
        coins(11);
        tapAndSettle(badge);
        ASSERT_TRUE(popUp()->isOpened());
        EXPECT_EQ(popUp()->getKind(), row.unlockKind);
        EXPECT_EQ(amountShown(), std::to_string(row.price));
        yes();
        EXPECT_EQ(logged(row.unlockLog), 1);
        EXPECT_FALSE(popUp()->isOpened());
        EXPECT_FALSE(onSale->isLocked());
        EXPECT_EQ(coinsNow(), 10u);
        EXPECT_TRUE(storedBool(row.unlockedKey));
        EXPECT_EQ(storedInt(row.countKey), 2);
        // The next piece goes on sale.
        Equipment* next = row.piece(2);
        // A family without a third piece gives null here, and then there is nothing more to offer.
        if (next) {
            EXPECT_TRUE(next->isVisible() && next->isLocked());
        }
    }
}

// Follows one refill by touch: the empty piece's badge opens the book at the family's page, the
// first item's button opens the fill dialog, and yes pays and fills. Ten portions must then be in
// the piece and in the store.
TEST_F(PlayTables, EachFamilysEmptyPieceOpensItsPageAndIsFilledTenFromIt) {
    for (const FamilyRow& row : kFamilies) {
        SCOPED_TRACE(row.family);
        ASSERT_TRUE(freshGame());
        openAllStations();
        ASSERT_TRUE(goTo(row.station));
        Equipment* owned = row.piece(0);
        ASSERT_TRUE(owned && !owned->isLocked() && !owned->isFilled());
        coins(5000);
        // The same badge that offers a locked piece for sale leads to the catalogue when the piece
        // is owned and empty.
        tapAndSettle(centreOf(owned->getBadgeFlipped()));
        ASSERT_TRUE(book()->isOpened());
        EXPECT_EQ(int(book()->getCurrentProductCategory()), row.catalogueCategory);

        // The page's first kind is owned from the start: its button refills.
        CatalogueItem* item = book()->getItem(0);
        // The kind is read from the item on the page, not fixed in the table, so the row holds
        // whichever kind of the range comes first.
        ASSERT_TRUE(item && item->getProduct());
        Product* product = item->getProduct();
        const int type = product->getProductType();
        EXPECT_GE(type, row.firstKind);
        EXPECT_LE(type, row.lastKind);
        ASSERT_EQ(item->getButton()->getButtonType(), CATALOGUEBUTTON_PLUS_GREEN);
        // Price and balance are both noted before the purchase, so the check below measures just
        // this refill and not the 5000 coins given earlier.
        const unsigned price = unsigned(product->getPriceFill());
        const unsigned before = coinsNow();
        tapAndSettle(centreOf(item->getButton()->getButtonShadow()));
        ASSERT_TRUE(popUp()->isOpened());
        EXPECT_EQ(popUp()->getKind(), POPUP_PRODUCT_FILL);
        yes();
        // The purchase must close the dialog and then the book by itself, so it gets a second more
        // than settle allows before both are checked.
        advance(1.f);
        EXPECT_FALSE(popUp()->isOpened());
        EXPECT_FALSE(book()->isOpened());
        EXPECT_TRUE(owned->isFilled());
        EXPECT_EQ(owned->getFilledType(), type);
        EXPECT_EQ(owned->getFilledAmount(), 10);
        EXPECT_EQ(coinsNow(), before - price);
        // Kind and amount are saved under two keys with the row's common beginning, for example
        // ActivityIceCream_Cage0u_Type and ActivityIceCream_Cage0u_Num.
        EXPECT_EQ(storedInt(std::string(row.stockKey) + "_Type"), type);
        EXPECT_EQ(storedInt(std::string(row.stockKey) + "_Num"), 10);
    }
}

// --- the stations sold for coins and a level ----------------------------------------

struct SaleRow {
    const char* station;
    ACTIVITY_TYPE type;
    // A function and not a pointer, because the station belongs to a running game and the table is
    // built before one exists.
    Activity* (*get)();
    // The level is asked for before the coins: a player short of both must be shown
    // POPUP_NO_LEVEL.
    int price, level;
    POP_UP_BOX_KIND kind;
    const char* lockKey;
    // The sample product the offer shows: each station's own, fixed.
    void (*expectSample)(Product* copy);
};

// The rows' functions capture nothing, so they convert to plain function pointers. A failed ASSERT
// inside expectSample ends that function and not the test, which still goes on to buy the station.
const SaleRow kSales[] = {
    {"candy", ACTIVITY_CANDY, [] { return static_cast<Activity*>(ActivityCandy::getInstance()); }, 5000, 3,
     POPUP_CANDY_ACTIVITY_UNLOCK, "ActivityCandy_IsLocked",
     [](Product* copy) {
         // The dynamic cast gives null when the offer shows another class of product, so the
         // assert after it tells a wrong sample from a wrong part list.
         auto* bag = dynamic_cast<ProductCandy*>(copy);
         ASSERT_NE(bag, nullptr);
         EXPECT_EQ(typesOf(bag->getCandys()), std::vector<int>{300});
     }},
    {"frozen yoghurt", ACTIVITY_FROYO, [] { return static_cast<Activity*>(ActivityFroyo::getInstance()); }, 10000, 6,
     POPUP_FROYO_ACTIVITY_UNLOCK, "ActivityFroyo_IsLocked",
     [](Product* copy) {
         auto* cup = dynamic_cast<ProductFroyo*>(copy);
         ASSERT_NE(cup, nullptr);
         EXPECT_EQ(cup->getYogurt()->getOneType(), PRODUCT_TYPE(408));
         EXPECT_EQ(cup->getYogurt()->getTwoType(), PRODUCT_TYPE(406));
         EXPECT_EQ(typesOf(cup->getToppings()), std::vector<int>{501});
     }},
    {"popcorn", ACTIVITY_POPCORN, [] { return static_cast<Activity*>(ActivityPopcorn::getInstance()); }, 15000, 10,
     POPUP_POPCORN_ACTIVITY_UNLOCK, "ActivityPopcorn_IsLocked",
     [](Product* copy) {
         auto* cup = dynamic_cast<ProductPopcorn*>(copy);
         ASSERT_NE(cup, nullptr);
         ASSERT_NE(cup->getPopcorn(), nullptr);
         EXPECT_EQ(cup->getPopcorn()->getProductType(), PRODUCT_TYPE(710));
         EXPECT_EQ(typesOf(cup->getToppings()), std::vector<int>{604});
     }},
    {"cotton candy", ACTIVITY_COTTONCANDY, [] { return static_cast<Activity*>(ActivityCottonCandy::getInstance()); },
     20000, 15, POPUP_COTTONCANDY_ACTIVITY_UNLOCK, "ActivityCottonCandy_IsLocked",
     [](Product* copy) {
         auto* stick = dynamic_cast<ProductCottonCandy*>(copy);
         ASSERT_NE(stick, nullptr);
         // The outer parentheses are needed: the preprocessor would take the comma between 807 and
         // 801 as one between macro arguments. The order counts too, 807 first.
         EXPECT_EQ(typesOf(stick->getCottonCandys()), (std::vector<int>{807, 801}));
     }},
};

// Climbs to the sale one obstacle at a time: one level short, then one coin short, then exactly
// enough. Each tap goes to the same badge, so the dialog that opens shows which condition was
// found missing.
TEST_F(PlayTables, EachStationIsSoldAtItsLevelAndPriceWithItsSample) {
    for (const SaleRow& row : kSales) {
        SCOPED_TRACE(row.station);
        ASSERT_TRUE(freshGame());
        ASSERT_TRUE(goTo(row.type));
        Activity* station = row.get();
        ASSERT_TRUE(station->isLocked());
        const Vec2 badge = centreOf(station->getBadgeFlipped());

        // One level short, whatever the coins: the level required is asked.
        reachLevel(row.level - 1);
        // The dialog is expected to show "+1", so the level must be exactly one below the required
        // one, not just somewhere under it.
        ASSERT_EQ(VQLevelManager::getInstance()->getLevelNumber(), row.level - 1);
        tapAndSettle(badge);
        EXPECT_EQ(popUp()->getKind(), POPUP_NO_LEVEL);
        EXPECT_EQ(amountShown(), "+1") << "the levels missing";
        yes();

        // At the level, one coin short.
        reachLevel(row.level);
        // The coins come after the level steps because added coins count as level points too.
        // Given earlier, they could lift the player to the level before the one-level-short case
        // is tried.
        setCoins(unsigned(row.price) - 1);
        tapAndSettle(badge);
        EXPECT_EQ(popUp()->getKind(), POPUP_NO_COINS);
        EXPECT_EQ(amountShown(), "+1") << "what is missing";
        yes();
        EXPECT_TRUE(station->isLocked());

        // Brings the balance to exactly the price, which must be enough and must leave 0 after the
        // purchase.
        coins(1);
        tapAndSettle(badge);
        ASSERT_TRUE(popUp()->isOpened());
        EXPECT_EQ(popUp()->getKind(), row.kind);
        EXPECT_EQ(amountShown(), std::to_string(row.price));
        ASSERT_NE(popUp()->getProductCopy(), nullptr);
        // The sample belongs to the open dialog, so it is examined before yes closes it.
        row.expectSample(popUp()->getProductCopy());
        yes();
        EXPECT_FALSE(station->isLocked());
        EXPECT_EQ(coinsNow(), 0u);
        // The default is true here, so a key that was not saved fails the check instead of passing
        // for unlocked.
        EXPECT_FALSE(store().getBoolForKey(row.lockKey, true));
    }
}

// --- the stand: where each part is dropped and when it is taken ---------------------

ActivityScoops* scoops() { return ActivityScoops::getInstance(); }
// Short names for the tables below. Each looks its station up again when called, as the game
// changes from row to row.
ActivityCandy* candy() { return ActivityCandy::getInstance(); }
ActivityFroyo* froyo() { return ActivityFroyo::getInstance(); }
ActivityPopcorn* popcorn() { return ActivityPopcorn::getInstance(); }
ActivityCottonCandy* cotton() { return ActivityCottonCandy::getInstance(); }
CottonCandyMachine* flossMachine() { return cotton()->getMachine(); }

// The yoghurt cup filled with two pours and carried to the napkin by the scene.
void carryCupToNapkin(PlayTables& t) {
    // Pours straight into the cup, past trays and handles, so a row needs no yoghurt in stock. The
    // 0.8 s lets the first pour end before the second. The loop then gives the cup up to 4 s, 40
    // steps of 0.1 s, to leave the machine, and the last half second lets it come to rest.
    ProductFroyo* cup = froyo()->getStandProduct();
    cup->fillYougurt(PRODUCT_TYPE(401));
    t.advance(0.8f);
    cup->fillYougurt(PRODUCT_TYPE(402));
    for (int i = 0; i < 40 && froyo()->isCupAtMachine(); ++i) t.advance(0.1f);
    t.advance(0.5f);
}

void growFloss(PlayTables& t, int colour) {
    // Starts the machine directly, without sugar from a tray. The wait lets the floss grow, so
    // callers can use getFar afterwards.
    flossMachine()->fillMachine(PRODUCT_TYPE(colour));
    t.advance(2.5f);
}

Vec2 onPicture(engine::Node* n) { return PlayTables::centreOf(n); }

struct StandRow {
    // Also names the row in a failure. A row's functions run in a fixed order: stock, then ready
    // and condition once the station shows, then source, target and parts around the drags.
    const char* row;
    ACTIVITY_TYPE station;
    // The category of what the finger carries, not of what it is dropped on: the popcorn heap is
    // 12 while the cup that takes it is 11.
    int heldCategory;
    // The source stocked, the station open; returns the source.
    Equipment* (*stock)();
    // Readies the source once the station shows (or null).
    void (*ready)(PlayTables& t);
    // Sets the row's extra condition to hold or not (null: none).
    void (*condition)(PlayTables& t, bool holds);
    // Called again for each press, so the point fits the picture as it stands at that moment. In
    // the floss row it follows getFar, which needs the floss grown by ready.
    Vec2 (*source)();
    // The target's place in its station.
    Vec2 (*target)();
    // The kinds the target holds, in order.
    std::vector<int> (*parts)();
};

// Piece 0 is owned from the start, so it can be filled without unlocking. The returned piece is
// the one whose amount the test watches.
Equipment* stockFirst(Equipment* (*piece)(int), void (*fill)(Equipment*)) {
    Equipment* p = piece(0);
    fill(p);
    return p;
}

// Condition functions are called with holds both true and false and act in just one of the two
// cases, since a new game already stands in the other state. Rows without one pass null and are
// played once.
const StandRow kStandRows[] = {
    {"scoop ball onto the cone", ACTIVITY_SCOOPS, 3,
     [] {
         return stockFirst(scoopTray, [](Equipment* p) {
             // The cast fits because scoopTray gives just trays of that station. The other rows
             // rely on the same match between getter and fill function.
             scoops()->fillScoopTray(static_cast<ScoopTray*>(p), PRODUCT_TYPE(205), 10);
         });
     },
     nullptr, nullptr, [] { return onPicture(static_cast<ScoopTray*>(scoopTray(0))->getTraySprite()); },
     [] { return scoops()->getStandProduct()->getPosition(); },
     [] { return typesOf(scoops()->getStandProduct()->getScoops()); }},
    {"candy into the bag", ACTIVITY_CANDY, 6,
     [] {
         return stockFirst(candyTray, [](Equipment* p) {
             candy()->fillCandyTray(static_cast<CandyTray*>(p), PRODUCT_TYPE(305), 10);
         });
     },
     nullptr, nullptr, [] { return onPicture(static_cast<CandyTray*>(candyTray(0))->getTraySprite()); },
     [] { return candy()->getStandProduct()->getPosition(); },
     [] { return typesOf(candy()->getStandProduct()->getCandys()); }},
    {"topping onto the cup off the machine", ACTIVITY_FROYO, 9,
     [] {
         return stockFirst(toppingBox, [](Equipment* p) {
             froyo()->fillFroyoTopTray(static_cast<FroyoTopTray*>(p), PRODUCT_TYPE(505), 10);
         });
     },
     nullptr,
     [](PlayTables& t, bool holds) {
         // When it doesn't hold, the cup stays empty under the machine, where the topping must be
         // refused.
         if (holds) carryCupToNapkin(t);
     },
     [] { return onPicture(static_cast<FroyoTopTray*>(toppingBox(0))->getBoxSprite()); },
     [] { return froyo()->getStandProduct()->getPosition(); },
     [] { return typesOf(froyo()->getStandProduct()->getToppings()); }},
    {"popcorn heap into the empty cup", ACTIVITY_POPCORN, 12,
     [] {
         return stockFirst(popcornMachine, [](Equipment* p) {
             popcorn()->fillPopcornMachine(static_cast<PopcornMachine*>(p), PRODUCT_TYPE(705), 10);
         });
     },
     nullptr,
     [](PlayTables&, bool holds) {
         // Here the condition is an empty cup, so it is broken by filling it. The 709 inside
         // differs from the 705 carried, so a heap taken by mistake would show in the parts.
         if (!holds) popcorn()->getStandProduct()->fillPopcorn(PRODUCT_TYPE(709));
     },
     [] { return onPicture(static_cast<PopcornMachine*>(popcornMachine(0))->getUpSprite()); },
     [] { return popcorn()->getStandProduct()->getPosition(); },
     [] {
         ProductPopcorn* cup = popcorn()->getStandProduct();
         // An empty cup gives an empty list. A cup holds one heap, so the list has at most one
         // entry.
         return cup->isFilled() && cup->getPopcorn() ? std::vector<int>{cup->getPopcorn()->getProductType()}
                                                     : std::vector<int>{};
     }},
    {"sauce onto the filled cup", ACTIVITY_POPCORN, 13,
     [] {
         return stockFirst(sauceBowl, [](Equipment* p) {
             popcorn()->fillPopcornBowl(static_cast<PopcornBowl*>(p), PRODUCT_TYPE(605), 10);
         });
     },
     nullptr,
     [](PlayTables&, bool holds) {
         // The reverse of the row above: the sauce needs a filled cup, so the cup is filled when
         // the condition is to hold and left empty otherwise.
         if (holds) popcorn()->getStandProduct()->fillPopcorn(PRODUCT_TYPE(709));
     },
     [] { return onPicture(static_cast<PopcornBowl*>(sauceBowl(0))->getBowlSprite()); },
     [] { return popcorn()->getStandProduct()->getPosition(); },
     [] { return typesOf(popcorn()->getStandProduct()->getToppings()); }},
    {"sugar onto the free machine", ACTIVITY_COTTONCANDY, 16,
     [] {
         return stockFirst(sugarTray, [](Equipment* p) {
             cotton()->fillCottonCandyTray(static_cast<CottonCandyTray*>(p), PRODUCT_TYPE(805), 10);
         });
     },
     nullptr,
     [](PlayTables& t, bool holds) {
         // Floss 809 occupies the machine, so sugar 805 must be turned away and the parts must
         // still read {809}.
         if (!holds) growFloss(t, 809);
     },
     [] { return onPicture(static_cast<CottonCandyTray*>(sugarTray(0))->getTraySprite()); },
     [] { return flossMachine()->getPosition(); },
     [] {
         // Reads what is on the machine. After a successful drop the kind of the sugar itself must
         // appear here as the kind of the floss.
         return flossMachine()->isFarOnMachine() ? std::vector<int>{flossMachine()->getFar()->getProductType()}
                                                 : std::vector<int>{};
     }},
    {"floss onto the stick", ACTIVITY_COTTONCANDY, 14, [] { return static_cast<Equipment*>(nullptr); },
     [](PlayTables& t) { growFloss(t, 806); }, nullptr,
     [] { return onPicture(flossMachine()->getFar()->getPicture()); },
     [] { return cotton()->getStandProduct()->getPosition(); },
     [] { return typesOf(cotton()->getStandProduct()->getCottonCandys()); }},
};

// Drags each part twice in one game. The first drop, far from the target, must change nothing, and
// the second, on the target, must add exactly that part and take one from the source, or change
// nothing when the condition is broken. Since the first drag has to leave all as it was, both can
// be judged against the same starting values.
TEST_F(PlayTables, EachStandRowAddsItsPartOnlyOnItsTargetAndWhenItsConditionHolds) {
    for (const StandRow& row : kStandRows) {
        // With the extra condition: the part joins the target and the source
        // gives it up; without it (or off the target) the part goes home.
        for (const bool holds : {false, true}) {
            // Without a condition there is nothing to break, so such a row is played just for
            // holds.
            if (!row.condition && !holds) continue;
            SCOPED_TRACE(std::string(row.row) + (holds ? "" : ", condition not met"));
            ASSERT_TRUE(freshGame());
            openAllStations();
            Equipment* source = row.stock();
            ASSERT_TRUE(goTo(row.station));
            if (row.ready) row.ready(*this);
            if (row.condition) row.condition(*this, holds);
            // The floss row has no piece. The machine then stands in as a source that holds 1,
            // which the check after the first drop compares with isFarOnMachine as 0 or 1.
            const int before = source ? source->getFilledAmount() : 1;
            const std::vector<int> partsBefore = row.parts();

            // Beside the target: home again.
            dragTo(row.source(), nowhere());
            EXPECT_EQ(row.parts(), partsBefore);
            EXPECT_EQ(source ? source->getFilledAmount() : int(flossMachine()->isFarOnMachine()), before);

            harness->press(row.source());
            ASSERT_TRUE(game->isDraggingProduct());
            Product* held = game->getDraggedProduct();
            EXPECT_EQ(int(held->getProductCategory()), row.heldCategory);
            // Read while the product is still in the hand, because the release may use it up and
            // the pointer must not be followed after that.
            const int kind = held->getProductType();
            // Puts the product, not the finger, on the target: for a target at y 200 the finger
            // goes to 150 and the product hangs at 200.
            const Vec2 finger = row.target() - kRaise;
            harness->moveTo(finger);
            harness->release(finger);
            EXPECT_FALSE(game->isDraggingProduct());
            std::vector<int> expected = partsBefore;
            // A new part goes to the end of the list, so a part put in front of the old ones would
            // fail as well.
            if (holds) expected.push_back(kind);
            EXPECT_EQ(row.parts(), expected);
            if (source) {
                // With 10 portions in stock a taken part leaves 9, and a refused one comes back to
                // make 10 again.
                EXPECT_EQ(source->getFilledAmount(), holds ? before - 1 : before);
            } else {
                // The floss must leave the machine exactly when the stick takes it.
                EXPECT_EQ(flossMachine()->isFarOnMachine(), !holds);
            }
        }
    }
}

// --- the thirteen sources: grab, give back, use -------------------------------------

enum Holder { PIECE, STAND, FLOSS };

struct SourceRow {
    // Also names the row in a failure.
    const char* source;
    ACTIVITY_TYPE station;
    // Decides what the test looks at afterwards: for PIECE the amount in memory and in the store,
    // for STAND which product stands there, for FLOSS whether the machine still holds it.
    Holder holder;
    // Stocks the source (a piece with 10 portions) and readies it; returns the piece.
    Equipment* (*ready)(PlayTables& t);
    // Gives the point to press. It is called afresh for the second grab, since the product has
    // been away and back in between.
    Vec2 (*grabAt)();
    int category;
    VQSOUNDFX grab;
    // Expected in this order after the grab sound when the portion is used up. The sugar tray
    // names two, its put sound and the machine's. The cotton-candy stand names its grab sound
    // again, so that sound is expected twice. An empty list means that using makes no portion
    // sound.
    std::vector<VQSOUNDFX> use;
    const char* stockKey;  // a piece's, without "_Num"
    // A stand's product, to tell a fresh one from the one given back.
    Product* (*standProduct)();
};

// The fields of a row must fit its holder, as the test follows them unchecked: a PIECE row needs a
// stock key and a ready that returns the piece, a STAND row needs standProduct, and a FLOSS row
// needs neither.
const SourceRow kSources[] = {
    {"cage",
     ACTIVITY_ICECREAM,
     PIECE,
     [](PlayTables&) {
         // Stocks exactly 10, the number the test expects back after the first grab and counts
         // down from after the second.
         ActivityIceCream::getInstance()->fillCage(static_cast<Cage*>(cage(0)), PRODUCT_TYPE(103), 10);
         return cage(0);
     },
     [] { return onPicture(cage(0)->getBadgeFlipped()); },
     1,
     SOUNDFX_ICECREAM_GRAB,
     {SOUNDFX_STAND_PUT},
     "ActivityIceCream_Cage0u",
     nullptr},
    {"scoop tray",
     ACTIVITY_SCOOPS,
     PIECE,
     [](PlayTables&) {
         scoops()->fillScoopTray(static_cast<ScoopTray*>(scoopTray(0)), PRODUCT_TYPE(203), 10);
         return scoopTray(0);
     },
     [] { return onPicture(static_cast<ScoopTray*>(scoopTray(0))->getTraySprite()); },
     3,
     SOUNDFX_SCOOP_GRAB,
     {SOUNDFX_SCOOP_PUT},
     "ActivityScoops_Tray0u",
     nullptr},
    {"scoops stand",
     ACTIVITY_SCOOPS,
     STAND,
     [](PlayTables&) { return static_cast<Equipment*>(nullptr); },
     [] { return onPicture(scoops()->getHolder()); },
     4,
     SOUNDFX_STAND_GRAB,
     {SOUNDFX_STAND_PUT},
     nullptr,
     [] { return static_cast<Product*>(scoops()->getStandProduct()); }},
    {"candy tray",
     ACTIVITY_CANDY,
     PIECE,
     [](PlayTables&) {
         candy()->fillCandyTray(static_cast<CandyTray*>(candyTray(0)), PRODUCT_TYPE(303), 10);
         return candyTray(0);
     },
     [] { return onPicture(static_cast<CandyTray*>(candyTray(0))->getTraySprite()); },
     6,
     SOUNDFX_TRAY_DRAY_GRAB,
     {SOUNDFX_TRAY_DRAY_PUT},
     "ActivityCandy_Tray0u",
     nullptr},
    {"candy stand",
     ACTIVITY_CANDY,
     STAND,
     [](PlayTables&) { return static_cast<Equipment*>(nullptr); },
     [] { return onPicture(candy()->getStandProduct()->getBag()->getBagSprite()); },
     7,
     SOUNDFX_STAND_GRAB,
     {SOUNDFX_STAND_PUT},
     nullptr,
     [] { return static_cast<Product*>(candy()->getStandProduct()); }},
    {"topping box",
     ACTIVITY_FROYO,
     PIECE,
     [](PlayTables&) {
         froyo()->fillFroyoTopTray(static_cast<FroyoTopTray*>(toppingBox(0)), PRODUCT_TYPE(503), 10);
         return toppingBox(0);
     },
     [] { return onPicture(static_cast<FroyoTopTray*>(toppingBox(0))->getBoxSprite()); },
     9,
     SOUNDFX_TRAY_DRAY_GRAB,
     {SOUNDFX_TRAY_DRAY_PUT},
     "ActivityFroyo_Tray0",
     nullptr},
    {"frozen-yoghurt stand",
     ACTIVITY_FROYO,
     STAND,
     [](PlayTables& t) {
         // The cup is grabbed from the napkin, so it has to be filled and carried there first.
         carryCupToNapkin(t);
         return static_cast<Equipment*>(nullptr);
     },
     [] { return onPicture(froyo()->getStandProduct()->getCupSprite()); },
     10,
     SOUNDFX_STAND_GRAB,
     {SOUNDFX_STAND_PUT},
     nullptr,
     [] { return static_cast<Product*>(froyo()->getStandProduct()); }},
    {"popcorn machine",
     ACTIVITY_POPCORN,
     PIECE,
     [](PlayTables& t) {
         popcorn()->fillPopcornMachine(static_cast<PopcornMachine*>(popcornMachine(0)), PRODUCT_TYPE(703), 10);
         // The popcorn needs time to come up before its picture can be grabbed.
         t.advance(2.5f);
         return popcornMachine(0);
     },
     [] { return onPicture(static_cast<PopcornMachine*>(popcornMachine(0))->getUpSprite()); },
     12,
     SOUNDFX_TRAY_DRAY_GRAB,
     {},
     "ActivityPopcorn_MachineR",
     nullptr},
    {"sauce bowl",
     ACTIVITY_POPCORN,
     PIECE,
     [](PlayTables&) {
         popcorn()->fillPopcornBowl(static_cast<PopcornBowl*>(sauceBowl(0)), PRODUCT_TYPE(603), 10);
         return sauceBowl(0);
     },
     [] { return onPicture(static_cast<PopcornBowl*>(sauceBowl(0))->getBowlSprite()); },
     13,
     SOUNDFX_SYRUP_GRAB,
     {},
     "ActivityPopcorn_Tray0",
     nullptr},
    {"popcorn stand",
     ACTIVITY_POPCORN,
     STAND,
     [](PlayTables&) {
         // Fills the cup without using the machine, so the row tests the stand alone.
         popcorn()->getStandProduct()->fillPopcorn(PRODUCT_TYPE(702));
         return static_cast<Equipment*>(nullptr);
     },
     [] { return onPicture(popcorn()->getStandProduct()->getCupSprite()); },
     11,
     SOUNDFX_STAND_GRAB,
     {SOUNDFX_STAND_PUT},
     nullptr,
     [] { return static_cast<Product*>(popcorn()->getStandProduct()); }},
    {"sugar tray",
     ACTIVITY_COTTONCANDY,
     PIECE,
     [](PlayTables&) {
         cotton()->fillCottonCandyTray(static_cast<CottonCandyTray*>(sugarTray(0)), PRODUCT_TYPE(803), 10);
         return sugarTray(0);
     },
     [] { return onPicture(static_cast<CottonCandyTray*>(sugarTray(0))->getTraySprite()); },
     16,
     SOUNDFX_TRAY_DRAY_GRAB,
     {SOUNDFX_TRAY_DRAY_PUT, SOUNDFX_FROYO_MACHINE},
     "ActivityCottonCandy_Tray0",
     nullptr},
    {"cotton-candy machine",
     ACTIVITY_COTTONCANDY,
     FLOSS,
     [](PlayTables& t) {
         // What is grabbed is the floss itself, so it must be grown before grabAt asks for its
         // picture.
         growFloss(t, 804);
         return static_cast<Equipment*>(nullptr);
     },
     [] { return onPicture(flossMachine()->getFar()->getPicture()); },
     14,
     SOUNDFX_STAND_GRAB,
     {SOUNDFX_STAND_PUT},
     nullptr,
     nullptr},
    {"cotton-candy stand",
     ACTIVITY_COTTONCANDY,
     STAND,
     [](PlayTables&) { return static_cast<Equipment*>(nullptr); },
     [] { return onPicture(cotton()->getStandProduct()->getStick()); },
     15,
     SOUNDFX_STAND_GRAB,
     {SOUNDFX_STAND_GRAB},
     nullptr,
     [] { return static_cast<Product*>(cotton()->getStandProduct()); }},
};

// Grabs each source twice in one game. The first time the portion is let go over nothing and must
// return in silence with the stock unchanged. The second time it goes into the trash, which uses
// it up with the row's sounds and is saved at once.
TEST_F(PlayTables, EachSourceGrabsGivesBackAndUsesWithItsSoundsAndSavesItsStock) {
    for (const SourceRow& row : kSources) {
        SCOPED_TRACE(row.source);
        ASSERT_TRUE(freshGame());
        // Binned while signed in: a finished product still advances nothing.
        GameServices::setSignedIn(true);
        openAllStations();
        ASSERT_TRUE(goTo(row.station));
        Equipment* piece = row.ready(*this);
        // Noted before the first grab, to tell the same product given back from a new one put in
        // its place.
        Product* stand = row.standProduct ? row.standProduct() : nullptr;
        const std::string numKey = row.stockKey ? std::string(row.stockKey) + "_Num" : "";
        // All three lists are found by playing the sounds, which leaves the recorder empty. That
        // has to happen before the press, or the grab sound would be wiped before its check.
        const std::vector<std::string> others = otherSounds(), grab = filesOf({row.grab}), use = filesOf(row.use);

        // Grab, then let go on nothing: the portion goes home without a sound.
        harness->press(row.grabAt());
        ASSERT_TRUE(game->isDraggingProduct());
        EXPECT_EQ(int(game->getDraggedProduct()->getProductCategory()), row.category);
        // Checked while the product is still held: the grab sound belongs to the press, not to the
        // release.
        EXPECT_EQ(portionSounds(others), grab);
        // Forgets the grab sound, so that the check after the release hears just what giving back
        // plays.
        clearSounds();
        harness->moveTo(nowhere());
        harness->release(nowhere());
        EXPECT_FALSE(game->isDraggingProduct());
        EXPECT_TRUE(portionSounds(others).empty());
        switch (row.holder) {
            case PIECE:
                // The store must agree with the piece, so a portion that has come home may not
                // stay deducted in the saved amount.
                EXPECT_EQ(piece->getFilledAmount(), 10);
                EXPECT_EQ(storedInt(numKey), 10);
                break;
            case STAND:
                // The very same product must be back on the stand. A new one of the same kind
                // would not do.
                EXPECT_EQ(row.standProduct(), stand);
                EXPECT_TRUE(stand->isVisible());
                break;
            case FLOSS:
                EXPECT_TRUE(flossMachine()->isFarOnMachine());
                // Being on the machine is not enough, as floss left hidden after the grab would
                // pass the check before this one.
                EXPECT_TRUE(flossMachine()->getFar()->isVisible());
                break;
        }

        // Thrown away: grabbed again, then used up for good with the use sounds.
        std::vector<std::string> grabAndUse = grab;
        // Throwing away begins with another grab, so its sound comes first: the sugar tray expects
        // three in all, grab, put and machine.
        grabAndUse.insert(grabAndUse.end(), use.begin(), use.end());
        clearSounds();
        // Cleared just before the throw, so the emptiness checked below speaks of the binning
        // alone.
        GameServices::clearCalls();
        throwAway(row.grabAt());
        EXPECT_FALSE(game->isDraggingProduct());
        EXPECT_EQ(portionSounds(others), grabAndUse);
        EXPECT_TRUE(GameServices::calls().empty());
        switch (row.holder) {
            case PIECE:
                // One portion fewer, in the piece and in the store, shows that the use was saved
                // without leaving the scene.
                EXPECT_EQ(piece->getFilledAmount(), 9);
                EXPECT_EQ(storedInt(numKey), 9);
                break;
            case STAND:
                // The thrown product is used up, so the stand must hold another one, and it must
                // be visible, ready for the next order.
                EXPECT_NE(row.standProduct(), stand);
                EXPECT_TRUE(row.standProduct()->isVisible());
                break;
            case FLOSS:
                // Nothing takes the floss's place: the machine is free until sugar is put on
                // again.
                EXPECT_FALSE(flossMachine()->isFarOnMachine());
                break;
        }
    }
}

// --- serving: each station's achievement step ----------------------------------------

struct ServeRow {
    // Also names the row in a failure. standProduct and addPart are both null for the ice creams,
    // where the product is served straight from the cage.
    const char* station;
    ACTIVITY_TYPE type;
    ACHIEVEMENTS_NAME achievement;
    // One kind in stock at this station alone, so the order is this station's.
    void (*stock)();
    // Adds one part the order lacks (none at the ice-cream station).
    void (*addPart)(PlayTables& t);
    Product* (*standProduct)();
    // The point where the finished product is picked up. It is asked for after the parts are
    // added, as a cup may have moved by then.
    Vec2 (*grabAt)();
};

// Takes the point where the product is to land and puts the finger 50 below it.
void dropOn(PlayTables& t, const Vec2& from, const Vec2& target) { t.dragTo(from, target - kRaise); }

// Each stock function fills a single piece with a single kind, so the order drawn is known to be
// for this station and can be met from that piece. The addPart functions may run several times for
// one order and so leave the station ready for another call.
const ServeRow kServes[] = {
    {"ice cream", ACTIVITY_ICECREAM, ICECREAM_100,
     [] { ActivityIceCream::getInstance()->fillCage(static_cast<Cage*>(cage(0)), PRODUCT_TYPE(104), 10); }, nullptr,
     nullptr, [] { return onPicture(cage(0)->getBadgeFlipped()); }},
    {"scoops", ACTIVITY_SCOOPS, SCOOPS_100,
     [] { scoops()->fillScoopTray(static_cast<ScoopTray*>(scoopTray(0)), PRODUCT_TYPE(204), 10); },
     [](PlayTables& t) {
         // Source and target are both looked up at each call, since the stand may have changed
         // after the part before.
         dropOn(t, onPicture(static_cast<ScoopTray*>(scoopTray(0))->getTraySprite()),
                scoops()->getStandProduct()->getPosition());
     },
     [] { return static_cast<Product*>(scoops()->getStandProduct()); },
     [] { return onPicture(scoops()->getHolder()); }},
    {"candy", ACTIVITY_CANDY, CANDY_100,
     [] { candy()->fillCandyTray(static_cast<CandyTray*>(candyTray(0)), PRODUCT_TYPE(304), 10); },
     [](PlayTables& t) {
         dropOn(t, onPicture(static_cast<CandyTray*>(candyTray(0))->getTraySprite()),
                candy()->getStandProduct()->getPosition());
     },
     [] { return static_cast<Product*>(candy()->getStandProduct()); },
     [] { return onPicture(candy()->getStandProduct()->getBag()->getBagSprite()); }},
    {"frozen yoghurt", ACTIVITY_FROYO, FROYO_100,
     [] {
         FroyoMachine* machine = froyo()->getMachine();
         machine->fillFroyoMachineTray(machine->getTray(FROYOMACHINETRAY_LEFT), PRODUCT_TYPE(404), 10);
     },
     // Both flavours from the one tray's handle; the scene carries the full cup away.
     [](PlayTables& t) {
         // One tap pours one flavour, so a cup takes two calls. While the cup still waits under
         // the machine for its second pour, the loop below runs its full 4 s. After that pour it
         // ends as soon as the cup has left.
         t.touch().tap(onPicture(froyo()->getMachine()->getHandle(FROYOMACHINETRAY_LEFT)));
         t.advance(1.f);
         for (int i = 0; i < 40 && froyo()->isCupAtMachine(); ++i) t.advance(0.1f);
     },
     [] { return static_cast<Product*>(froyo()->getStandProduct()); },
     [] { return onPicture(froyo()->getStandProduct()->getCupSprite()); }},
    {"popcorn", ACTIVITY_POPCORN, POPCORN_100,
     [] { popcorn()->fillPopcornMachine(static_cast<PopcornMachine*>(popcornMachine(0)), PRODUCT_TYPE(704), 10); },
     [](PlayTables& t) {
         // Lets the popcorn come up before its picture is used as the point to press.
         t.advance(2.f);
         dropOn(t, onPicture(static_cast<PopcornMachine*>(popcornMachine(0))->getUpSprite()),
                popcorn()->getStandProduct()->getPosition());
     },
     [] { return static_cast<Product*>(popcorn()->getStandProduct()); },
     [] { return onPicture(popcorn()->getStandProduct()->getCupSprite()); }},
    {"cotton candy", ACTIVITY_COTTONCANDY, COTTON_100,
     [] { cotton()->fillCottonCandyTray(static_cast<CottonCandyTray*>(sugarTray(0)), PRODUCT_TYPE(802), 10); },
     [](PlayTables& t) {
         // One part takes two drags here: the sugar onto the machine and, 2.5 s later, the grown
         // floss onto the stick. getFar is used after the wait because there is no floss to grab
         // before it.
         dropOn(t, onPicture(static_cast<CottonCandyTray*>(sugarTray(0))->getTraySprite()),
                flossMachine()->getPosition());
         t.advance(2.5f);
         dropOn(t, onPicture(flossMachine()->getFar()->getPicture()), cotton()->getStandProduct()->getPosition());
     },
     [] { return static_cast<Product*>(cotton()->getStandProduct()); },
     [] { return onPicture(cotton()->getStandProduct()->getStick()); }},
};

// Plays one sale from stock to customer. The stock is put in before the truck opens, the order is
// then drawn from it, the product is built until the order lacks nothing, and it is dragged to the
// customer's face. The calls recorded during that last drag must be one achievement step and
// nothing else.
TEST_F(PlayTables, EachStationsServedProductAdvancesItsAchievementByOne) {
    for (const ServeRow& row : kServes) {
        SCOPED_TRACE(row.station);
        ASSERT_TRUE(freshGame());
        GameServices::setSignedIn(true);
        openAllStations();
        row.stock();
        ASSERT_TRUE(goTo(row.type));
        ASSERT_TRUE(openUntilOrdered());
        OrderManager* orders = OrderManager::getInstance();
        // Makes sure the order is for this station before anything is built. The ice-cream row has
        // no stand product to ask, so its category is given directly.
        ASSERT_EQ(orders->getCurrentOrder()->getProductCategory(),
                  row.standProduct ? row.standProduct()->getProductCategory() : CATEGORY_ICECREAM);
        // Asks the order after each part whether something is still missing, and stops after six
        // parts. addPart is tested first, so a row without one doesn't reach the call through
        // standProduct, which is null there.
        for (int i = 0; row.addPart && i < 6 && !orders->whatIsMissingToCompleteOrder(row.standProduct()).empty(); ++i)
            row.addPart(*this);
        if (row.standProduct) {
            ASSERT_TRUE(orders->whatIsMissingToCompleteOrder(row.standProduct()).empty());
        }
        // Calls recorded while the game started and the product was built don't count, so they are
        // dropped just before the serving.
        GameServices::clearCalls();
        dragTo(row.grabAt(), fingerOnFace());
        EXPECT_FALSE(orders->isOrderPlaced()) << "served";
        // GOOGLE_IDS is indexed by the row's achievement. The whole list is compared, so a second
        // call, another id or a step other than 1 fails the row.
        const std::vector<GameServices::Call> step = {
            {"incrementAchievement", AchievementsManager::GOOGLE_IDS[row.achievement], 1}};
        EXPECT_EQ(GameServices::calls(), step);
    }
}

}  // namespace
