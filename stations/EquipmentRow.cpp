/*
 * Ties a station's pieces to their saved state through one index k, which picks the piece, its
 * tags and its keys. Pieces must therefore be added before anything is restored, and loadCount()
 * must run before show(), which reads the count held in memory. An unlock, fill or use changes the
 * piece first, then writes the store. Restoring runs the other way: saved values are checked by
 * saneStock() and only then reach a piece.
 */
#include "stations/EquipmentRow.h"

#include <algorithm>

#include "engine/store/Settings.h"

namespace {
engine::Settings& store() { return engine::Settings::getInstance(); }
}  // namespace

EquipmentRow::EquipmentRow(std::string ownerName, std::string countKeyName, PRODUCT_TYPE first,
                           PRODUCT_TYPE last, int maxCount, int16_t maxPortions)
    : owner(std::move(ownerName)),
      countKey(std::move(countKeyName)),
      firstType(first),
      lastType(last),
      maxPieces(maxCount),
      maxStock(maxPortions) {}

void EquipmentRow::add(Equipment* piece, const std::string& stockTag, const std::string& unlockTag) {
    pieces.push_back({piece, stockTag, unlockTag});
}

Equipment* EquipmentRow::at(int k) const {
    return k >= 0 && size_t(k) < pieces.size() ? pieces[size_t(k)].piece : nullptr;
}

int EquipmentRow::indexOf(const Equipment* piece) const {
    for (size_t k = 0; k < pieces.size(); ++k)
        if (piece && pieces[k].piece == piece) return int(k);
    return -1;
}

int EquipmentRow::loadCount() {
    count = store().getIntegerForKey(countKey, 0);
    // With maxPieces 4, a stored 0 or 5 becomes 1 in memory and in the store, and 4 is kept.
    if (count < 1 || count > maxPieces) {
        count = 1;
        store().setIntegerForKey(countKey, count);
    }
    return count;
}

void EquipmentRow::markFirstUnlocked() {
    // restore() skips a piece whose Unlocked key is not set, so without this the first piece's
    // stock would not come back.
    if (!pieces.empty()) store().setBoolForKey(unlockedKey(0), true);
}

bool EquipmentRow::unlock(const Equipment* piece) {
    int k = indexOf(piece);
    if (k < 0) return false;
    if (pieces[size_t(k)].piece) pieces[size_t(k)].piece->setLocked(false);
    engine::Settings::Batch batch;
    batch.setBool(unlockedKey(k), true);
    // With count 3, unlocking piece 1 keeps 3 and unlocking piece 3 gives 4. loadCount() then
    // reads it back under its range check, so k + 1 must not exceed maxPieces.
    batch.setInteger(countKey, std::max(count, k + 1));
    store().apply(batch);
    loadCount();
    return true;
}

bool EquipmentRow::saveStock(const Equipment* piece) {
    int k = indexOf(piece);
    if (k < 0) return false;
    // Type and number together: a kill between them would leave a stock no
    // play makes.
    engine::Settings::Batch batch;
    batch.setInteger(typeKey(k), piece->getFilledType());
    batch.setInteger(numKey(k), piece->getFilledAmount());
    store().apply(batch);
    return true;
}

// Takes n as an int so the range is tested before restore() narrows it: a saved 65537 is refused
// here, where int16_t would make it 1.
bool EquipmentRow::saneStock(int type, int n) const {
    return type >= firstType && type <= lastType && Product::isProductType(PRODUCT_TYPE(type)) && n >= 1 &&
           n <= maxStock;
}

void EquipmentRow::restore(const std::function<void(int, PRODUCT_TYPE, int16_t)>& fill) const {
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (!store().getBoolForKey(unlockedKey(int(k)), false)) continue;
        int type = store().getIntegerForKey(typeKey(int(k)), 0);
        int n = store().getIntegerForKey(numKey(int(k)), 0);
        if (saneStock(type, n)) fill(int(k), PRODUCT_TYPE(type), int16_t(n));
    }
}

void EquipmentRow::show() const {
    // With 4 pieces and count 2, pieces 0 and 1 are unlocked, 2 is locked and 3 is hidden. With
    // count 4 no piece is left on sale.
    int n = count >= 1 && count <= int(pieces.size()) ? count : 1;
    for (size_t k = 0; k < pieces.size(); ++k) {
        Equipment* piece = pieces[k].piece;
        if (!piece) continue;
        bool bought = int(k) < n;
        piece->setVisible(int(k) <= n);
        if (int(k) <= n) piece->setLocked(!bought);
    }
}

void EquipmentRow::refresh() const {
    if (refreshLook) refreshLook();
    else show();
}

void EquipmentRow::unlockPiece(Equipment* piece) {
    if (unlock(piece)) refresh();
}

void EquipmentRow::fillPiece(Equipment* piece, PRODUCT_TYPE type, int16_t n) {
    const int k = indexOf(piece);
    if (k < 0) return;
    piece->fill(type, n);
    saveStock(piece);
    refresh();
    if (afterFill) afterFill(k);
}

void EquipmentRow::usePiece(Equipment* piece) {
    // indexOf() is -1 for null, so usable() is reached only with a piece of the row.
    if (indexOf(piece) < 0 || !piece->usable()) return;
    piece->use();
    saveStock(piece);
}

void EquipmentRow::restorePieces() {
    restore([this](int k, PRODUCT_TYPE type, int16_t n) {
        // Calls the piece's fill() directly: nothing is written back and afterFill does not run.
        if (Equipment* piece = pieces[size_t(k)].piece) piece->fill(type, n);
    });
    refresh();
}

void EquipmentRow::collectFrom(const Equipment* piece, ProductList& out,
                               const std::function<Product*(PRODUCT_TYPE)>& make) {
    if (!piece || piece->isLocked() || !piece->isFilled()) return;
    for (int i = 0; i < piece->getFilledAmount(); ++i) out.pushBack(make(piece->getFilledType()));
}

void EquipmentRow::collect(ProductList& out, const std::vector<int>& order,
                           const std::function<Product*(PRODUCT_TYPE)>& make) const {
    for (int k : order) collectFrom(at(k), out, make);
}

void EquipmentRow::collect(ProductList& out, const std::function<Product*(PRODUCT_TYPE)>& make) const {
    for (const Piece& entry : pieces) collectFrom(entry.piece, out, make);
}

std::vector<int> EquipmentRow::pairsSwapped(int n) {
    std::vector<int> order;
    // For n = 5 this gives 1, 0, 3, 2, 4, as index 5 does not exist.
    for (int k = 0; k < n; k += 2) {
        if (k + 1 < n) order.push_back(k + 1);
        order.push_back(k);
    }
    return order;
}

std::string EquipmentRow::pairTag(const std::string& prefix, int k) {
    return prefix + std::to_string(k / 2) + (k % 2 == 0 ? "u" : "d");
}

std::string EquipmentRow::key(int k, bool stock, const char* suffix) const {
    if (k < 0 || size_t(k) >= pieces.size()) return "";
    const Piece& entry = pieces[size_t(k)];
    // These strings name the saved data: with a changed owner, tag or suffix, earlier saves are no
    // longer found.
    return owner + "_" + (stock ? entry.stockTag : entry.unlockTag) + suffix;
}

std::string EquipmentRow::unlockedKey(int k) const { return key(k, false, "_Unlocked"); }
std::string EquipmentRow::typeKey(int k) const { return key(k, true, "_Type"); }
std::string EquipmentRow::numKey(int k) const { return key(k, true, "_Num"); }
