#pragma once
// A station's row of pieces of one kind and their saved keys:
//   the count key (e.g. "ActivityScoops_CurrentTrays"): pieces bought;
//   per piece owner + "_" + tag + "_Unlocked" (bool), "_Type" and "_Num" (int),
//   e.g. "ActivityIceCream_Cage2d_Num".
// The station adds its pieces in index order with their tags, then calls
// loadCount(), markFirstUnlocked(), restorePieces(); its unlock, fill and use
// of a piece forward to unlockPiece(), fillPiece() and usePiece(), which save
// the piece and refresh the row's look (show(), or the station's own refresh).
// The store is outside input: a count outside 1..size reads as 1, and a saved
// type outside the row's kinds or a saved number outside 1..maxStock restores
// the piece empty.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "products/Product.h"
#include "stations/Equipment.h"

class EquipmentRow {
public:
    EquipmentRow(std::string owner, std::string countKey, PRODUCT_TYPE firstType, PRODUCT_TYPE lastType,
                 int maxPieces, int16_t maxStock = 10);

    // Piece k is the k-th added; its stock keys use stockTag, its Unlocked key unlockTag.
    void add(Equipment* piece, const std::string& stockTag, const std::string& unlockTag);
    void add(Equipment* piece, const std::string& tag) { add(piece, tag, tag); }
    size_t size() const { return pieces.size(); }
    Equipment* at(int k) const;
    // -1 for a piece not in the row.
    int indexOf(const Equipment* piece) const;

    // Reads the count key; a value outside 1..maxPieces is written back as 1.
    int loadCount();
    int getCount() const { return count; }
    void markFirstUnlocked();

    // Piece k bought: its Unlocked key, and the count raised to k + 1 (never
    // lowered); false for a piece not in the row.
    bool unlock(const Equipment* piece);
    // Writes the piece's type and number; false for a piece not in the row.
    bool saveStock(const Equipment* piece);
    // fill(k, type, n) for each bought piece with a sane saved stock, in index order.
    void restore(const std::function<void(int, PRODUCT_TYPE, int16_t)>& fill) const;
    // Pieces 0..N-1 shown unlocked, piece N shown locked (on sale), the rest hidden.
    void show() const;
    // One new product per portion held in each unlocked, filled piece, pieces
    // in `order`.
    void collect(ProductList& out, const std::vector<int>& order,
                 const std::function<Product*(PRODUCT_TYPE)>& make) const;
    // The same, pieces in index order.
    void collect(ProductList& out, const std::function<Product*(PRODUCT_TYPE)>& make) const;

    // The station's side of its pieces' operations, written once. A piece not
    // in the row (null too) changes nothing and writes no key.
    void setRefresh(std::function<void()> refresh) { refreshLook = std::move(refresh); }
    // Called with piece k after each fillPiece(), after the refresh.
    void setAfterFill(std::function<void(int)> after) { afterFill = std::move(after); }
    // The station's own refresh, else show().
    void refresh() const;
    // unlock(), then a refresh.
    void unlockPiece(Equipment* piece);
    // The piece filled, its stock saved, then a refresh.
    void fillPiece(Equipment* piece, PRODUCT_TYPE type, int16_t n);
    // The piece's grabbed portion used for good and its stock saved; a piece
    // that is not usable (an empty one, Equipment::usable()) changes nothing.
    void usePiece(Equipment* piece);
    // Each bought piece filled with its sane saved stock, then a refresh.
    void restorePieces();

    // Lower piece before upper in each pair: 1, 0, 3, 2, ...; an odd last one alone.
    static std::vector<int> pairsSwapped(int n);
    // k / 2 followed by "u" (even k) or "d" (odd k), after the prefix: "Tray2d".
    static std::string pairTag(const std::string& prefix, int k);

    // "" for an index outside the row.
    std::string unlockedKey(int k) const;
    std::string typeKey(int k) const;
    std::string numKey(int k) const;

private:
    struct Piece {
        Equipment* piece;
        std::string stockTag;
        std::string unlockTag;
    };
    bool saneStock(int type, int n) const;
    static void collectFrom(const Equipment* piece, ProductList& out,
                            const std::function<Product*(PRODUCT_TYPE)>& make);
    std::string key(int k, bool stock, const char* suffix) const;

    std::string owner;
    std::string countKey;
    PRODUCT_TYPE firstType;
    PRODUCT_TYPE lastType;
    int maxPieces;
    int16_t maxStock;
    int count = 1;
    std::vector<Piece> pieces;
    std::function<void()> refreshLook;
    std::function<void(int)> afterFill;
};
