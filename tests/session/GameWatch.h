#pragma once
// What a whole-game test watches after every frame: a look at the state the
// player owns (coins, level points, stock, counts, what is saved) and a
// table of rules between one look and the next.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace session {

enum class Screen { None, Intro, Start, Game };

struct PieceLook {
    int type = 0;
    int amount = 0;
    bool locked = true;
    // What unlocking it costs; read only on a game screen frame that spent
    // coins, so not part of what the piece holds.
    int price = 0;
    bool operator==(const PieceLook& o) const { return type == o.type && amount == o.amount && locked == o.locked; }
};

struct StationLook {
    bool locked = true;
    // As a piece's price.
    int price = 0;
    bool operator==(const StationLook& o) const { return locked == o.locked; }
};

struct GameLook {
    Screen screen = Screen::None;
    int64_t coins = 0;
    int64_t points = 0;
    int64_t savedCoins = 0;
    int64_t savedPoints = 0;
    // Coins the spend log says left this frame, each spend's price, and coin
    // sounds this frame (every payout and cheque plays one).
    int64_t spent = 0;
    std::vector<int64_t> spends;
    int coinSounds = 0;
    // Every piece of equipment in draw order, and the stations' locks.
    std::vector<PieceLook> pieces;
    std::vector<StationLook> stations;
    // The product kinds unlocked, in order; read from the store only on a
    // game screen frame that spent coins (they are only ever bought).
    std::vector<int> unlockedProducts;
    // The containers per station the products count with.
    std::vector<int> containerCounts;
    // A finger is down.
    bool touching = false;
    // The game scene holds a dragged product or a grabbed portion.
    bool holding = false;
};

Screen screenOf(const engine::Scene* scene);
const char* screenName(Screen screen);

// Reads what the running game holds; spent and coin sounds come from the
// log and audio lines since the last look, which it then forgets, so long
// runs keep no growing record.
GameLook look(bool touching);

struct Broken {
    std::string rule;
    std::string why;
};

// What the rules carry from frame to frame: the coins earned since the
// points were last read from the store, and how long a product has been
// held with no finger down.
struct Ledger {
    int64_t pointsAtStart = 0;
    int64_t earned = 0;
    // Frames since the last finger left with the game scene still holding.
    int holdingFrames = 0;
    // The product kinds unlocked as last read, while the game screen lasts.
    std::vector<int> unlockedProducts;
    bool unlockedKnown = false;
    // Spends matched with what they bought, for the run's figures.
    long spendsMatched = 0;
};
// Every rule that does not hold between two looks.
std::vector<Broken> check(const GameLook& before, const GameLook& now, Ledger& ledger);

// Every rule's name, for messages.
std::vector<std::string> ruleNames();

}  // namespace session
