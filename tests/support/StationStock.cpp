/*
 * Turns lists of portions into calls on the station singletons. One template does the work for all
 * the stations: it takes the getter, the unlock and the fill as member pointers and walks the
 * list, and the public functions pick the station and its three calls. Entry k goes to piece k, so
 * a piece cannot be skipped. A null station or piece is a fatal gtest failure, which returns from
 * the function it stands in but does not stop the calling test.
 */
#include "tests/support/StationStock.h"

#include <gtest/gtest.h>

#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/froyo/FroyoMachine.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

namespace {

// Station is deduced from the pointer and from all three members, so these must belong to that
// very class. Name is whatever the getter takes, and the index is cast to it. With {{2, 5}, {0,
// 0}} piece 0 is unlocked and given 5 portions of type 2, then piece 1 is unlocked and filled with
// 0. The count is cast to int16_t, so keep n within 32767.
template <class Station, class Piece, class Name>
void stockPieces(Station* station, Piece* (Station::*get)(Name) const, void (Station::*unlock)(Piece*),
                 void (Station::*fill)(Piece*, PRODUCT_TYPE, int16_t), const std::vector<Portions>& pieces) {
    ASSERT_NE(station, nullptr);
    for (size_t k = 0; k < pieces.size(); ++k) {
        Piece* piece = (station->*get)(Name(k));
        ASSERT_NE(piece, nullptr) << "piece " << k;
        (station->*unlock)(piece);
        (station->*fill)(piece, PRODUCT_TYPE(pieces[k].type), int16_t(pieces[k].n));
    }
}

}  // namespace

void stockIceCream(const std::vector<Portions>& pieces) {
    stockPieces(ActivityIceCream::getInstance(), &ActivityIceCream::getCage, &ActivityIceCream::unlockCage,
                &ActivityIceCream::fillCage, pieces);
}

void stockScoops(const std::vector<Portions>& pieces) {
    stockPieces(ActivityScoops::getInstance(), &ActivityScoops::getScoopTray, &ActivityScoops::unlockScoopTray,
                &ActivityScoops::fillScoopTray, pieces);
}

void stockCandy(const std::vector<Portions>& pieces, bool open) {
    ActivityCandy* station = ActivityCandy::getInstance();
    // Checked here as well as in stockPieces, because unlockActivity is called on the pointer
    // first.
    ASSERT_NE(station, nullptr);
    if (open) station->unlockActivity();
    stockPieces(station, &ActivityCandy::getCandyTray, &ActivityCandy::unlockCandyTray, &ActivityCandy::fillCandyTray,
                pieces);
}

void stockFroyo(const std::vector<Portions>& trays, const std::vector<Portions>& boxes, bool open) {
    ActivityFroyo* station = ActivityFroyo::getInstance();
    ASSERT_NE(station, nullptr);
    if (open) station->unlockActivity();
    // The trays belong to the machine, the boxes to the station itself, hence two different
    // receivers. With the default empty list of boxes the second call just checks the station.
    stockPieces(station->getMachine(), &FroyoMachine::getTray, &FroyoMachine::unlockFroyoMachineTray,
                &FroyoMachine::fillFroyoMachineTray, trays);
    stockPieces(station, &ActivityFroyo::getFroyoTopTray, &ActivityFroyo::unlockFroyoTopTray,
                &ActivityFroyo::fillFroyoTopTray, boxes);
}

void stockPopcorn(const std::vector<Portions>& machines, const std::vector<Portions>& bowls, bool open) {
    ActivityPopcorn* station = ActivityPopcorn::getInstance();
    ASSERT_NE(station, nullptr);
    if (open) station->unlockActivity();
    stockPieces(station, &ActivityPopcorn::getPopcornMachine, &ActivityPopcorn::unlockPopcornMachine,
                &ActivityPopcorn::fillPopcornMachine, machines);
    stockPieces(station, &ActivityPopcorn::getPopcornBowl, &ActivityPopcorn::unlockPopcornBowl,
                &ActivityPopcorn::fillPopcornBowl, bowls);
}

void stockCottonCandy(const std::vector<Portions>& pieces, bool open) {
    ActivityCottonCandy* station = ActivityCottonCandy::getInstance();
    ASSERT_NE(station, nullptr);
    if (open) station->unlockActivity();
    stockPieces(station, &ActivityCottonCandy::getCottonCandyTray, &ActivityCottonCandy::unlockCottonCandyTray,
                &ActivityCottonCandy::fillCottonCandyTray, pieces);
}
