/*
 * Watches a running game frame by frame and reports which of its rules were broken. look() takes a
 * snapshot of coins, stock, stations, spends and sounds; check() passes two successive snapshots
 * through the rule table, with a Ledger carrying what must be remembered across frames. Taking a
 * snapshot empties the log and the recorder, so spends and sounds belong to the frame in which
 * they are read. Rules that compare pieces by index rely on the scene tree being walked in the
 * same order each time.
 */
#include "tests/session/GameWatch.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "app/SceneIntro.h"
#include "app/SceneStart.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/store/Settings.h"
#include "framework/managers/StoredCount.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQLevelManager.h"
#include "products/Product.h"
#include "scene/SceneGame.h"
#include "scene/SceneGamePlay.h"
#include "stations/Activity.h"
#include "stations/Equipment.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "tests/start/StartFixture.h"

using namespace engine;

namespace session {
namespace {

using PriceList = std::map<const Equipment*, int>;

// Every piece on sale and its price, as the touch router asks it.
PriceList piecePrices() {
    // Keyed by the piece's address, so the map is good only while the scene stands; look() builds
    // it and uses it within one call.
    PriceList prices;
    for (int f = 0; f < FAMILY_COUNT; ++f) {
        const ContainerFamily& family = containerFamily(CONTAINER_FAMILY(f));
        for (int k = 0; k < family.count; ++k)
            if (const Equipment* piece = family.piece(k)) prices[piece] = family.price(k);
    }
    return prices;
}

int stationPrice(Activity* station) {
    if (auto* s = dynamic_cast<ActivityCandy*>(station)) return s->getUnlockPrice();
    if (auto* s = dynamic_cast<ActivityFroyo*>(station)) return s->getUnlockPrice();
    if (auto* s = dynamic_cast<ActivityPopcorn*>(station)) return s->getUnlockPrice();
    if (auto* s = dynamic_cast<ActivityCottonCandy*>(station)) return s->getUnlockPrice();
    // A station of another kind, or a null one, has no price to ask for and counts as 0.
    return 0;
}

// Prices are read only when `prices` holds some (a frame that spent).
void visit(Node* node, GameLook& out, const PriceList& prices) {
    // Walks parents before children, in child order. That order gives each piece and station its
    // index, and the rules match index k of one frame with index k of the next. A piece not on
    // sale gets price 0.
    if (auto* piece = dynamic_cast<Equipment*>(node)) {
        auto price = prices.find(piece);
        out.pieces.push_back({int(piece->getFilledType()), int(piece->getFilledAmount()), piece->isLocked(),
                              price == prices.end() ? 0 : price->second});
    }
    if (auto* station = dynamic_cast<Activity*>(node))
        out.stations.push_back({station->isLocked(), prices.empty() ? 0 : stationPrice(station)});
    if (auto* game = dynamic_cast<SceneGame*>(node))
        out.holding = game->getDraggedProduct() != nullptr || game->isDraggingProduct();
    for (Node* child : node->getChildren()) visit(child, out, prices);
}

// "Coins available: %d, Price: %d" opens every spend that goes through.
std::vector<int64_t> spendsInLog() {
    std::vector<int64_t> spends;
    for (const std::string& line : Log::capturedLines()) {
        int available = 0, price = 0;
        // sscanf returns 2 only if both numbers were read, so "Coins available: 120, Price: 50"
        // adds 50 and unrelated lines add nothing.
        if (std::sscanf(line.c_str(), "Coins available: %d, Price: %d", &available, &price) == 2)
            spends.push_back(price);
    }
    // Clearing makes each spend count once. It drops the other captured lines as well, so anything
    // else that reads the log must do so before look().
    Log::clearCaptured();
    return spends;
}

std::vector<int> unlockedProducts() {
    std::vector<int> types;
    // Counting upwards leaves the list sorted, which the binary search in has() depends on. The
    // type check comes first, so gaps in the numbering are never asked whether they are unlocked.
    for (int type = 100; type < 900; ++type)
        if (Product::isProductType(PRODUCT_TYPE(type)) && Product::isProductUnlocked(PRODUCT_TYPE(type)))
            types.push_back(type);
    return types;
}

// Since the last look: the recorder is emptied.
int coinSoundsPlayed() {
    AudioRecorder* recorder = AudioEngine::getInstance().getRecorder();
    if (!recorder) return 0;
    // Count before clearing; the other order would always give 0. Clearing removes all recorded
    // calls, not just the coin sounds.
    const int n = starttest::effectsPlayed("coins.mp3");
    recorder->clear();
    return n;
}

using Rule = bool (*)(const GameLook& before, const GameLook& now, Ledger& ledger, std::string& why);

// Screen::None means there is no scene, or none of the known ones in it. Comparing coins across
// such a frame is skipped.
bool sameRun(const GameLook& before, const GameLook& now) {
    return before.screen != Screen::None && now.screen != Screen::None;
}

bool noNegativeCounts(const GameLook&, const GameLook& now, Ledger&, std::string& why) {
    for (size_t k = 0; k < now.pieces.size(); ++k) {
        const PieceLook& p = now.pieces[k];
        // Amount and type must agree: 0 of type 0 is an empty piece, while 3 of type 0 or 0 of a
        // real type breaks the rule.
        if (p.amount < 0 || (p.amount > 0) != (p.type != 0)) {
            why = "piece " + std::to_string(k) + " holds " + std::to_string(p.amount) + " of type " +
                  std::to_string(p.type);
            return false;
        }
    }
    for (size_t k = 0; k < now.containerCounts.size(); ++k)
        if (now.containerCounts[k] < 0) {
            why = "container count " + std::to_string(k) + " is " + std::to_string(now.containerCounts[k]);
            return false;
        }
    if (now.coins < 0 || now.points < 0 || now.savedCoins < 0 || now.savedPoints < 0) {
        why = "coins " + std::to_string(now.coins) + " points " + std::to_string(now.points);
        return false;
    }
    return true;
}

// Coins fall by what the spend log says and rise only with a coin sound,
// which every payout and cheque plays.
bool coinsMoveBySpendOrEarning(const GameLook& before, const GameLook& now, Ledger&, std::string& why) {
    if (!sameRun(before, now)) return true;
    // Adds the spends back to find the income. From 100 to 70 with 50 spent is 70 - 100 + 50 = 20
    // earned, which needs a coin sound; from 100 to 60 with 30 spent is -10, so coins vanished
    // without a spend.
    const int64_t earned = now.coins - before.coins + now.spent;
    if (earned < 0 || (earned > 0 && now.coinSounds == 0)) {
        why = "coins " + std::to_string(before.coins) + " -> " + std::to_string(now.coins) + " with " +
              std::to_string(now.spent) + " spent and " + std::to_string(now.coinSounds) + " coin sounds";
        return false;
    }
    return true;
}

bool pointsAreCoinsEarned(const GameLook& before, const GameLook& now, Ledger& ledger, std::string& why) {
    if (!sameRun(before, now)) return true;
    // Added up before the cap test so the total stays complete. ledger.pointsAtStart has to be in
    // place before the first check, as no rule fills it. Starting at 200 points, 20 coins earned
    // must show 220 points.
    ledger.earned += now.coins - before.coins + now.spent;
    // At the cap the points can no longer follow the earnings, so the equality is not asked for.
    if (now.points >= int64_t(StoredCount::kMax)) return true;
    if (now.points - ledger.pointsAtStart != ledger.earned) {
        why = "points " + std::to_string(now.points) + " from " + std::to_string(ledger.pointsAtStart) +
              " but " + std::to_string(ledger.earned) + " coins earned";
        return false;
    }
    return true;
}

bool savedKeysHoldTheCounts(const GameLook&, const GameLook& now, Ledger&, std::string& why) {
    // look() reads a missing key as 0, so a count that was never saved passes only while it is 0.
    if (now.savedCoins != now.coins || now.savedPoints != now.points) {
        why = "saved coins " + std::to_string(now.savedCoins) + " / " + std::to_string(now.coins) +
              ", saved points " + std::to_string(now.savedPoints) + " / " + std::to_string(now.points);
        return false;
    }
    return true;
}

// Stock rises only in a frame that paid for it (a refill from the catalogue).
bool stockRisesOnlyWhenBought(const GameLook& before, const GameLook& now, Ledger&, std::string& why) {
    // A different number of pieces means the indexes no longer name the same piece, so the frame
    // is skipped.
    if (before.screen != Screen::Game || now.screen != Screen::Game || before.pieces.size() != now.pieces.size())
        return true;
    for (size_t k = 0; k < now.pieces.size(); ++k)
        if (now.pieces[k].amount > before.pieces[k].amount && now.spent == 0) {
            why = "piece " + std::to_string(k) + " went " + std::to_string(before.pieces[k].amount) + " -> " +
                  std::to_string(now.pieces[k].amount) + " with nothing spent";
            return false;
        }
    return true;
}

bool has(const std::vector<int>& sorted, int type) { return std::binary_search(sorted.begin(), sorted.end(), type); }

// What the frame bought, each at its price: a piece or a station unlocked,
// a kind unlocked (poured into its piece, for the unlock price alone) and a
// refill poured into an emptied piece.
std::vector<int64_t> boughtThisFrame(const GameLook& before, const GameLook& now, const std::vector<int>& kindsBefore) {
    // Pieces and stations must be as many in both looks, which the caller checks. The prices
    // inside the looks are filled only for frames that spent, and this runs only for those.
    auto newKind = [&](int type) { return has(now.unlockedProducts, type) && !has(kindsBefore, type); };
    std::vector<int64_t> bought;
    std::vector<int> pouredKinds;
    for (size_t k = 0; k < now.pieces.size(); ++k) {
        const PieceLook &was = before.pieces[k], &is = now.pieces[k];
        if (was.locked && !is.locked) bought.push_back(is.price);
        // Passes over pieces that got nothing new. A changed type counts as a pour even if the
        // amount fell; a piece that merely ran empty is dropped by the next line.
        if (is.amount <= was.amount && is.type == was.type) continue;
        if (is.amount < 1) continue;
        const ProductPrices prices = Product::getProductPrices(PRODUCT_TYPE(is.type));
        const bool kind = newKind(is.type);
        bought.push_back(kind ? prices.unlock : prices.fill);
        // Remembered so that the loop below does not list the same unlock a second time.
        if (kind) pouredKinds.push_back(is.type);
    }
    for (int type : now.unlockedProducts)
        if (newKind(type) &&
            std::find(pouredKinds.begin(), pouredKinds.end(), type) == pouredKinds.end())
            bought.push_back(Product::getProductPrices(PRODUCT_TYPE(type)).unlock);
    for (size_t k = 0; k < now.stations.size(); ++k)
        if (before.stations[k].locked && !now.stations[k].locked) bought.push_back(now.stations[k].price);
    return bought;
}

// A second payment for one purchase is a spend like any other in the log:
// each spend must be matched by something the same frame bought.
bool everySpendBuysOneThingAtItsPrice(const GameLook& before, const GameLook& now, Ledger& ledger,
                                      std::string& why) {
    // Leaving the play screen forgets the known kinds, and the first frame back takes a new
    // baseline. look() lists the unlocked kinds only in frames that spent, so a quiet frame scans
    // the live game instead; check() therefore has to follow its look() before the game moves on.
    if (now.screen != Screen::Game) ledger.unlockedKnown = false;
    else if (!ledger.unlockedKnown) {
        ledger.unlockedProducts = now.spends.empty() ? unlockedProducts() : now.unlockedProducts;
        ledger.unlockedKnown = true;
    }
    if (now.spends.empty()) return true;
    if (before.screen != Screen::Game || now.screen != Screen::Game || before.pieces.size() != now.pieces.size() ||
        before.stations.size() != now.stations.size()) {
        why = std::to_string(now.spends.size()) + " spends off the play screen";
        return false;
    }
    std::vector<int64_t> bought = boughtThisFrame(before, now, ledger.unlockedProducts);
    // Must follow boughtThisFrame: updated earlier, the baseline would already hold the new kinds
    // and none would count as bought.
    ledger.unlockedProducts = now.unlockedProducts;
    for (int64_t price : now.spends) {
        auto match = std::find(bought.begin(), bought.end(), price);
        if (match == bought.end()) {
            why = "a spend of " + std::to_string(price) + " bought nothing at that price (" +
                  std::to_string(bought.size()) + " other things bought this frame)";
            return false;
        }
        // Each purchase covers one spend. With one thing bought at 50 and spends of 50 and 50, the
        // first matches and the second finds nothing. Purchases left without a spend are not
        // reported.
        bought.erase(match);
        ++ledger.spendsMatched;
    }
    return true;
}

// A finger that has left leaves nothing in the hand for long: the portion
// went back or was used (a second is room for the way-back animation).
bool heldPortionGoesBackOrIsUsed(const GameLook&, const GameLook& now, Ledger& ledger, std::string& why) {
    // The count restarts whenever the hand is empty or a finger is down. Frame 61 in a row is the
    // first to fail, and later ones keep failing until the portion is gone.
    ledger.holdingFrames = now.holding && !now.touching ? ledger.holdingFrames + 1 : 0;
    if (ledger.holdingFrames > 60) {
        why = "still holding a product 60 frames after the finger left";
        return false;
    }
    return true;
}

// Run from top to bottom by check(). The rules that keep state use separate Ledger fields, so
// their order does not change the result.
const struct {
    const char* name;
    Rule holds;
} kRules[] = {
    {"no negative stock or count", noNegativeCounts},
    {"coins move only by a spend, a payout or the cheque", coinsMoveBySpendOrEarning},
    {"level points equal all coins ever earned", pointsAreCoinsEarned},
    {"the saved keys hold the coins and points", savedKeysHoldTheCounts},
    {"stock rises only when bought", stockRisesOnlyWhenBought},
    {"every spend buys one thing at its price", everySpendBuysOneThingAtItsPrice},
    {"a held portion goes back or is used", heldPortionGoesBackOrIsUsed},
};

}  // namespace

Screen screenOf(const Scene* scene) {
    if (!scene) return Screen::None;
    // Looks at direct children only; the first one of a known kind decides.
    for (Node* child : scene->getChildren()) {
        if (dynamic_cast<SceneIntro*>(child)) return Screen::Intro;
        if (dynamic_cast<SceneStart*>(child)) return Screen::Start;
        if (dynamic_cast<SceneGame*>(child)) return Screen::Game;
    }
    return Screen::None;
}

const char* screenName(Screen screen) {
    switch (screen) {
        case Screen::Intro: return "intro";
        case Screen::Start: return "start menu";
        case Screen::Game: return "game";
        case Screen::None: break;
    }
    return "none";
}

// Call once per frame: a second call would find the log and recorder already emptied and report no
// spends or sounds.
GameLook look(bool touching) {
    GameLook out;
    Scene* scene = Director::getInstance().getRunningScene();
    out.screen = screenOf(scene);
    out.touching = touching;
    out.coins = VQCoinManager::getInstance()->getCoinsAvailable();
    out.points = VQLevelManager::getInstance()->getPoints();
    Settings& store = Settings::getInstance();
    out.savedCoins = store.getIntegerForKey("VQCoinManager_Coins", 0);
    out.savedPoints = store.getIntegerForKey("VQLevelManager_Points", 0);
    out.spends = spendsInLog();
    for (int64_t price : out.spends) out.spent += price;
    out.coinSounds = coinSoundsPlayed();
    // Set from the spends, so the log must be read before the tree is walked. Quiet frames skip
    // the price lists and the scan of 800 product types.
    const bool spentInGame = out.screen == Screen::Game && !out.spends.empty();
    if (scene) visit(scene, out, spentInGame ? piecePrices() : PriceList());
    if (spentInGame) out.unlockedProducts = unlockedProducts();
    // The position here is the number in a "container count" message: 0 is _A_ICECREAM_CONTAINERS
    // and 7 is _A_COTTONCANDY_CONTAINERS.
    out.containerCounts = {Product::_A_ICECREAM_CONTAINERS,         Product::_A_SCOOPS_CONTAINERS,
                           Product::_A_CANDY_CONTAINERS,            Product::_A_FROYO_MACHINE_CONTAINERS,
                           Product::_A_FROYO_TOPPING_CONTAINERS,    Product::_A_POPCORN_TOPPING_CONTAINERS,
                           Product::_A_POPCORN_MACHINE_CONTAINERS,  Product::_A_COTTONCANDY_CONTAINERS};
    return out;
}

std::vector<Broken> check(const GameLook& before, const GameLook& now, Ledger& ledger) {
    std::vector<Broken> broken;
    // Does not stop at the first broken rule, because later ones still have to update the ledger.
    // Pass each pair of looks once: a repeat would add its income to ledger.earned again.
    for (const auto& rule : kRules) {
        std::string why;
        if (!rule.holds(before, now, ledger, why)) broken.push_back({rule.name, why});
    }
    return broken;
}

std::vector<std::string> ruleNames() {
    std::vector<std::string> names;
    for (const auto& rule : kRules) names.push_back(rule.name);
    return names;
}

}  // namespace session
