#include "tests/session/GameWatch.h"

#include <cstdio>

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
#include "stations/Activity.h"
#include "stations/Equipment.h"

using namespace engine;

namespace session {
namespace {

void visit(Node* node, GameLook& out) {
    if (auto* piece = dynamic_cast<Equipment*>(node))
        out.pieces.push_back({int(piece->getFilledType()), int(piece->getFilledAmount()), piece->isLocked()});
    if (auto* station = dynamic_cast<Activity*>(node)) out.stationsLocked.push_back(station->isLocked());
    if (auto* game = dynamic_cast<SceneGame*>(node))
        out.holding = game->getDraggedProduct() != nullptr || game->isDraggingProduct();
    for (Node* child : node->getChildren()) visit(child, out);
}

// "Coins available: %d, Price: %d" opens every spend that goes through.
int64_t spentInLog() {
    int64_t spent = 0;
    for (const std::string& line : Log::capturedLines()) {
        int available = 0, price = 0;
        if (std::sscanf(line.c_str(), "Coins available: %d, Price: %d", &available, &price) == 2) spent += price;
    }
    Log::clearCaptured();
    return spent;
}

int coinSoundsPlayed() {
    AudioRecorder* recorder = AudioEngine::getInstance().getRecorder();
    if (!recorder) return 0;
    const std::string coins = "coins.mp3";
    int n = 0;
    for (const AudioRecorder::Call& call : recorder->calls())
        if (call.what == "playEffect" && call.path.size() >= coins.size() &&
            call.path.compare(call.path.size() - coins.size(), coins.size(), coins) == 0)
            ++n;
    recorder->clear();
    return n;
}

using Rule = bool (*)(const GameLook& before, const GameLook& now, Ledger& ledger, std::string& why);

bool sameRun(const GameLook& before, const GameLook& now) {
    return before.screen != Screen::None && now.screen != Screen::None;
}

bool noNegativeCounts(const GameLook&, const GameLook& now, Ledger&, std::string& why) {
    for (size_t k = 0; k < now.pieces.size(); ++k) {
        const PieceLook& p = now.pieces[k];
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
    ledger.earned += now.coins - before.coins + now.spent;
    if (now.points >= int64_t(StoredCount::kMax)) return true;
    if (now.points - ledger.pointsAtStart != ledger.earned) {
        why = "points " + std::to_string(now.points) + " from " + std::to_string(ledger.pointsAtStart) +
              " but " + std::to_string(ledger.earned) + " coins earned";
        return false;
    }
    return true;
}

bool savedKeysHoldTheCounts(const GameLook&, const GameLook& now, Ledger&, std::string& why) {
    if (now.savedCoins != now.coins || now.savedPoints != now.points) {
        why = "saved coins " + std::to_string(now.savedCoins) + " / " + std::to_string(now.coins) +
              ", saved points " + std::to_string(now.savedPoints) + " / " + std::to_string(now.points);
        return false;
    }
    return true;
}

// Stock rises only in a frame that paid for it (a refill from the catalogue).
bool stockRisesOnlyWhenBought(const GameLook& before, const GameLook& now, Ledger&, std::string& why) {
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

// A finger that has left leaves nothing in the hand for long: the portion
// went back or was used (a second is room for the way-back animation).
bool heldPortionGoesBackOrIsUsed(const GameLook&, const GameLook& now, Ledger& ledger, std::string& why) {
    ledger.holdingFrames = now.holding && !now.touching ? ledger.holdingFrames + 1 : 0;
    if (ledger.holdingFrames > 60) {
        why = "still holding a product 60 frames after the finger left";
        return false;
    }
    return true;
}

const struct {
    const char* name;
    Rule holds;
} kRules[] = {
    {"no negative stock or count", noNegativeCounts},
    {"coins move only by a spend, a payout or the cheque", coinsMoveBySpendOrEarning},
    {"level points equal all coins ever earned", pointsAreCoinsEarned},
    {"the saved keys hold the coins and points", savedKeysHoldTheCounts},
    {"stock rises only when bought", stockRisesOnlyWhenBought},
    {"a held portion goes back or is used", heldPortionGoesBackOrIsUsed},
};

}  // namespace

Screen screenOf(const Scene* scene) {
    if (!scene) return Screen::None;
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
    out.spent = spentInLog();
    out.coinSounds = coinSoundsPlayed();
    if (scene) visit(scene, out);
    out.containerCounts = {Product::_A_ICECREAM_CONTAINERS,         Product::_A_SCOOPS_CONTAINERS,
                           Product::_A_CANDY_CONTAINERS,            Product::_A_FROYO_MACHINE_CONTAINERS,
                           Product::_A_FROYO_TOPPING_CONTAINERS,    Product::_A_POPCORN_TOPPING_CONTAINERS,
                           Product::_A_POPCORN_MACHINE_CONTAINERS,  Product::_A_COTTONCANDY_CONTAINERS};
    return out;
}

std::vector<Broken> check(const GameLook& before, const GameLook& now, Ledger& ledger) {
    std::vector<Broken> broken;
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
