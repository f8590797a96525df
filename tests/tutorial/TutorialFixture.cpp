/*
 * Builds a game scene with hands, counter, hint engine, window and order note, and lets tests
 * change station, open the sign, place an exact order and watch the hand. An order is forced by
 * queueing random-number answers in the sequence in which the order rules draw them, so each order
 * helper has to follow those rules step by step. The run is then watched at fixed moments and
 * turned into a SeenHint, which is compared by kind and by the points that matter for that kind.
 */
#include "tests/tutorial/TutorialFixture.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/GameStatics.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/managers/ManagerHeroes.h"
#include "people/orders/Order.h"
#include "tests/support/GameSheet.h"

namespace {

// The order rules draw from the stations in this order.
int drawIndex(ACTIVITY_TYPE station) { return station / 100 - 1; }

template <class List>
std::vector<int> typesOf(const List& products) {
    std::vector<int> types;
    for (auto* product : products) types.push_back(product->getProductType());
    return types;
}

// Draws that pick `types` in order out of `stock`, which loses each pick.
void scriptPicks(ScriptedDraws& draws, std::vector<int> stock, const std::vector<int>& types) {
    for (int type : types) {
        auto it = std::find(stock.begin(), stock.end(), type);
        ASSERT_NE(it, stock.end()) << "type " << type << " not in stock";
        // The answer is an index into what is left, so the range shrinks with each pick. From
        // stock 407, 403 the types 403, 407 queue answer 1 in 0..1 and then 0 in 0..0.
        draws.then(0, int(stock.size()) - 1, int(it - stock.begin()));
        stock.erase(it);
    }
}

// The count roll that asks for n parts.
int rollFor(size_t n) { return n <= 1 ? 0 : n == 2 ? 20 : 55; }

Activity* station(ACTIVITY_TYPE type) {
    switch (type) {
        case ACTIVITY_ICECREAM: return ActivityIceCream::existingInstance();
        case ACTIVITY_SCOOPS: return ActivityScoops::existingInstance();
        case ACTIVITY_CANDY: return ActivityCandy::existingInstance();
        case ACTIVITY_FROYO: return ActivityFroyo::existingInstance();
        case ACTIVITY_POPCORN: return ActivityPopcorn::existingInstance();
        case ACTIVITY_COTTONCANDY: return ActivityCottonCandy::existingInstance();
        default: return nullptr;
    }
}

bool near(engine::Vec2 a, engine::Vec2 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

}  // namespace

ScriptedDraws::ScriptedDraws() {
    engine::Random::setIntSource([this](int low, int high) {
        // An answer is handed out when the range asked for equals its own; otherwise it stays at
        // the front and the caller gets a random number. Unrelated draws therefore leave the
        // script alone unless they ask for the same range.
        if (!answers.empty() && answers.front().low == low && answers.front().high == high) {
            int answer = answers.front().answer;
            answers.pop_front();
            return answer;
        }
        return std::uniform_int_distribution<int>(low, high)(fallback);
    });
}

// The installed source holds a pointer to this object, so it has to be cleared before the object
// goes.
ScriptedDraws::~ScriptedDraws() { engine::Random::clearSources(); }

ScriptedDraws& ScriptedDraws::then(int low, int high, int answer) {
    answers.push_back({low, high, answer});
    return *this;
}

std::ostream& operator<<(std::ostream& out, const SeenHint& hint) {
    const char* kinds[] = {"no hint", "tap", "drag"};
    out << kinds[hint.kind];
    if (hint.kind != SeenHint::NONE) out << " (" << hint.first.x << ", " << hint.first.y << ")";
    if (hint.kind == SeenHint::DRAG) out << " -> (" << hint.second.x << ", " << hint.second.y << ")";
    return out;
}

bool operator==(const SeenHint& a, const SeenHint& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == SeenHint::NONE) return true;
    // A tap is compared by its first point alone, wherever the hand went later; a drag needs both
    // ends to match.
    return near(a.first, b.first) && (a.kind == SeenHint::TAP || near(a.second, b.second));
}

SeenHint tapAt(engine::Vec2 target) { return {SeenHint::TAP, target, target}; }
SeenHint dragFrom(engine::Vec2 from, engine::Vec2 to) { return {SeenHint::DRAG, from, to}; }
SeenHint noHint() { return {}; }

// A missing node gives a point far off screen, so a comparison fails instead of the test crashing.
engine::Vec2 at(const engine::Node* node) { return node ? node->getPosition() : engine::Vec2(-1000.f, -1000.f); }

void TutorialTest::SetUp() {
    harness = std::make_unique<engine::testing::Harness>();
    resetGameStatics();
    ASSERT_TRUE(testframes::loadGameSheet()) << "the built sprite sheet is missing: build the assets target";

    _scene = engine::Scene::create();
    harness->runScene(_scene);
    engine::Size w = visible();
    // As the game scene's set-up: hands, counter, hint engine, window.
    Hand* right = Hand::getInstanceRight();
    Hand* left = Hand::getInstanceLeft();
    ASSERT_TRUE(right && left);
    right->setPosition(w.width + 100.f, 100.f);
    left->setPosition(-100.f, 100.f);
    _scene->addChild(right, 3500);
    _scene->addChild(left, 3500);
    Table* table = Table::getInstance();
    ASSERT_NE(table, nullptr);
    table->setPosition(0.f, 5.f);
    _scene->addChild(table, 20);
    // The counter is made first because the engine takes its current station from it; made without
    // a counter, it has none.
    TutorialManager* hints = TutorialManager::getInstance();
    ASSERT_NE(hints, nullptr);
    _scene->addChild(hints, 1);
    TruckWindow* window = TruckWindow::getInstance();
    ASSERT_NE(window, nullptr);
    window->setPosition(w.width / 2.f - window->getWidth() / 2.f, 213.f + window->getHeight() / 2.f);
    _scene->addChild(window, 15);
    Order* note = Order::getInstance();
    ASSERT_NE(note, nullptr);
    note->setPosition(w.width + 200.f, 250.f);
    _scene->addChild(note, 150);
    harness->step();
}

void TutorialTest::TearDown() {
    // The order manager outlives the test; its order goes with this scene.
    if (orders()->isOrderPlaced()) orders()->removeOrder();
    harness.reset();
}

engine::Size TutorialTest::visible() const { return engine::Director::getInstance().getVisibleSize(); }

void TutorialTest::show(ACTIVITY_TYPE type) {
    // ACTIVITY_POPCORN, 500, gives index 4. The 0.25 s lets the move finish before the station is
    // checked.
    carousel()->Move(drawIndex(type));
    harness->advance(0.25f);
    ASSERT_EQ(carousel()->getCurrentActivity()->getActivityType(), type);
}

void TutorialTest::openSign() { TruckWindow::existingInstance()->getOpenCloseBadge()->setOpened(nullptr); }

Product* TutorialTest::orderIceCream(int type) {
    ScriptedDraws draws;
    draws.then(0, 5, drawIndex(ACTIVITY_ICECREAM));
    scriptPicks(draws, typesOf(ActivityIceCream::existingInstance()->getAvailableProducts()), {type});
    bool placed = orders()->makeAnOrder();
    // Answers left over mean the order rules drew other ranges than scripted, so the order may not
    // be the one requested.
    EXPECT_TRUE(draws.used());
    return placed ? orders()->getCurrentOrder() : nullptr;
}

Product* TutorialTest::orderParts(ACTIVITY_TYPE type, const std::vector<int>& parts) {
    ScriptedDraws draws;
    draws.then(0, 5, drawIndex(type));
    // The count roll comes between the station and the parts: 0 for one part, 20 for two, 55 for
    // more.
    draws.then(0, 99, rollFor(parts.size()));
    scriptPicks(draws, typesOf(station(type)->getAvailableProducts()), parts);
    bool placed = orders()->makeAnOrder();
    EXPECT_TRUE(draws.used());
    return placed ? orders()->getCurrentOrder() : nullptr;
}

Product* TutorialTest::orderFroyo(int first, int second, const std::vector<int>& toppings) {
    ActivityFroyo* froyo = ActivityFroyo::existingInstance();
    std::vector<int> toppingStock = typesOf(froyo->getAvailableToppings());
    ScriptedDraws draws;
    draws.then(0, 5, drawIndex(ACTIVITY_FROYO));
    scriptPicks(draws, typesOf(froyo->getAvailableProducts()), {first, second});
    // The roll counts one more than the toppings: none gives 0, one gives 20, two give 55. With no
    // topping in stock the rules make no such roll, and a queued answer would block those behind
    // it.
    if (!toppingStock.empty()) draws.then(0, 99, rollFor(toppings.size() + 1));
    scriptPicks(draws, toppingStock, toppings);
    bool placed = orders()->makeAnOrder();
    EXPECT_TRUE(draws.used());
    return placed ? orders()->getCurrentOrder() : nullptr;
}

Product* TutorialTest::orderPopcorn(int kind, int sauce) {
    ActivityPopcorn* popcorn = ActivityPopcorn::existingInstance();
    std::vector<int> sauceStock = typesOf(popcorn->getAvailableToppings());
    ScriptedDraws draws;
    draws.then(0, 5, drawIndex(ACTIVITY_POPCORN));
    // The sauce is settled before the kind: 99 asks for one, 0 for none.
    if (!sauceStock.empty()) draws.then(0, 99, sauce ? 99 : 0);
    if (sauce) scriptPicks(draws, sauceStock, {sauce});
    scriptPicks(draws, typesOf(popcorn->getAvailableProducts()), {kind});
    bool placed = orders()->makeAnOrder();
    EXPECT_TRUE(draws.used());
    return placed ? orders()->getCurrentOrder() : nullptr;
}

bool TutorialTest::handShows(int n) const {
    std::string name = "hand_" + ManagerHeroes::getFileTag(ManagerHeroes::_CURRENT) + "_" + std::to_string(n) + ".png";
    engine::Sprite* picture = hand()->getHandPicture();
    return picture && picture->getSpriteFrame() &&
           picture->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}

SeenHint TutorialTest::runAndWatch() {
    tutorial()->run();
    SeenHint seen;
    if (hand()->getNumberOfRunningActions() == 0) return seen;
    harness->advance(0.25f);
    seen.first = hand()->getPosition();
    // At 0.25 s a tap shows picture 1 at its target, while a drag is at its start with another
    // picture. Half a second later a drag has arrived at its end, which gives the second point.
    seen.kind = handShows(1) ? SeenHint::TAP : SeenHint::DRAG;
    harness->advance(0.5f);
    seen.second = hand()->getPosition();
    // Let the hint end, so the next run starts from the rest point.
    harness->advance(0.7f);
    return seen;
}
