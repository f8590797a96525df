/*
 * Wraps the sheet sprite helpers with one missing-frame policy and builds frame names and colours
 * for the face parts.
 */
#include "people/customers/CustomerPictures.h"

#include "engine/scene/SheetSprite.h"

engine::Sprite* CustomerPictures::sprite(const std::string& frameName) {
    return engine::createSheetSprite(frameName, engine::MissingFrame::Blank);
}

engine::Sprite* CustomerPictures::addSprite(engine::Node* parent, const std::string& frameName, int z) {
    return engine::addSheetSprite(parent, frameName, z, engine::MissingFrame::Blank);
}

std::string CustomerPictures::name(const std::string& stem, int number) {
    return "cst_" + stem + std::to_string(number) + ".png";
}

// The table needs at least one row: with count 5, index 7 or -1 reads row 0.
engine::Color3B CustomerPictures::paletteColor(const VQColor* table, int count, int index) {
    return VQColorManager::getColor3B(table[index >= 0 && index < count ? index : 0]);
}
