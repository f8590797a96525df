// Pictures of the overlays for a person to look at, written to the build
// folder: every pop-up kind on one contact sheet, the catalogue open on
// each page key, the HUD window at level 1 and at level 12 with a half
// bar, and the rescue cheque shown.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/OffscreenContext.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Texture.h"
#include "framework/managers/VQColorManager.h"
#include "products/icecream/ProductIceCream.h"
#include "products/cottoncandy/ProductCottonCandyCandy.h"
#include "scene/Catalogue.h"
#include "scene/CharWindow.h"
#include "scene/ExtraMoneyManager.h"
#include "scene/PopUpBox.h"
#include "tests/overlays/OverlaysFixture.h"

using namespace engine;
using overlaytest::OverlaysTest;

namespace {

// Pictures pasted into a grid of equal tiles.
class ContactSheet {
public:
    ContactSheet(int columns, int rows, int tileWidth, int tileHeight)
        : _columns(columns), _w(tileWidth), _h(tileHeight),
          _rgba(size_t(columns) * tileWidth * rows * tileHeight * 4, 255), _rows(rows) {}
    // from: the tile's top-left pixel in the picture.
    void paste(int index, const Image* image, int fromX = 0, int fromY = 0) {
        const int left = (index % _columns) * _w, top = (index / _columns) * _h;
        const int stride = _columns * _w;
        for (int y = 0; y < _h && fromY + y < image->getHeight(); ++y)
            for (int x = 0; x < _w && fromX + x < image->getWidth(); ++x)
                for (int k = 0; k < 4; ++k)
                    _rgba[(size_t(top + y) * stride + left + x) * 4 + k] =
                        image->getData()[(size_t(fromY + y) * image->getWidth() + fromX + x) * 4 + k];
    }
    bool save(const std::string& name) const {
        RefPtr<Image> image(new Image());
        image->release();
        return image->initWithRawData(_rgba.data(), _columns * _w, _rows * _h) &&
               image->saveToPNG(std::string(PUDDLEMOOR_BINARY_DIR) + "/" + name);
    }

private:
    int _columns, _w, _h;
    std::vector<uint8_t> _rgba;
    int _rows;
};

// Drawn at twice the design size, so small numbers can be read.
class OverlayPicturesTest : public OverlaysTest {
protected:
    OverlayPicturesTest() : OverlaysTest(2) {}
    void SetUp() override {
        OverlaysTest::SetUp();
        if (IsSkipped()) return;
        gl = OffscreenContext::create(852, 640);
        if (!gl) GTEST_SKIP() << "no offscreen GL context";
        // The play screen's background colour under the veils.
        add(LayerColor::create(VQColorManager::getColor4B(VQCOLOR_UI_4)), -10);
    }
    Image* shot() { return gl->renderNode(scene()); }

    std::unique_ptr<OffscreenContext> gl;
};

TEST_F(OverlayPicturesTest, EveryPopUpKindOnOneSheet) {
    PopUpBox* box = PopUpBox::getInstance();
    add(box, 6000);
    overlaytest::setContainers(1);
    setCoinsAndPoints(120, 6000);
    const int amounts[21] = {0, 150, 520, 260, 520, 25, 50, 100, 6, 5000, 1000, 200, 10000, 15000, 2500, 500,
                             20000, 1000, 15, 42, 90};
    // Each tile: the panel and a margin of the veil around it.
    ContactSheet sheet(5, 4, 520, 400);
    for (int kind = 1; kind <= 20; ++kind) {
        Product* product = nullptr;
        if (kind >= 2 && kind <= 4) product = ProductCottonCandyCandy::createWithProductType(COTTONCANDY_4, true);
        if (kind == 9 || kind == 12 || kind == 13 || kind == 16)
            product = ProductIceCream::createWithProductIceCreamType(ICECREAM_3);
        box->show(POP_UP_BOX_KIND(kind), amounts[kind], product);
        advance(0.3f);
        RefPtr<Image> picture(shot());
        ASSERT_TRUE(picture);
        sheet.paste(kind - 1, picture.get(), 426 - 260, 320 - 200);
        box->hide();
        advance(0.5f);
    }
    EXPECT_TRUE(sheet.save("overlay_popups.png"));
}

TEST_F(OverlayPicturesTest, TheCatalogueOpenOnEachKey) {
    Catalogue* book = Catalogue::getInstance();
    add(book, 5000);
    setCoins(100);
    overlaytest::setContainers(2);
    const PRODUCT_CATEGORY keys[] = {CATEGORY_ICECREAM,        CATEGORY_SCOOP_SCOOP,     CATEGORY_CANDY_CANDY,
                                     CATEGORY_FROYO_YOGURT,    CATEGORY_FROYO_TOPPING,   CATEGORY_POPCORN_POPCORN,
                                     CATEGORY_POPCORN_TOPPING, CATEGORY_COTTONCANDY_CANDY};
    ContactSheet sheet(3, 3, 852, 640);
    int index = 0;
    for (PRODUCT_CATEGORY key : keys) {
        book->show(key);
        advance(0.6f);
        if (key == CATEGORY_ICECREAM) book->nextPage();  // both corners on one page
        advance(0.3f);
        RefPtr<Image> picture(shot());
        ASSERT_TRUE(picture);
        sheet.paste(index++, picture.get());
        book->hide();
        advance(0.6f);
    }
    // A turn caught half way.
    book->show(CATEGORY_SCOOP_SCOOP);
    advance(0.6f);
    book->nextPage();
    step(5);
    RefPtr<Image> turning(shot());
    sheet.paste(index, turning.get());
    EXPECT_TRUE(sheet.save("overlay_catalogue.png"));
}

TEST_F(OverlayPicturesTest, TheHudAtLevelOneAndAtLevelTwelveWithAHalfBar) {
    // The top-right corner of the screen, where the window sits.
    ContactSheet sheet(2, 1, 400, 260);
    // Level 12 from 66000 points; half of its 12000 more.
    const int32_t points[2] = {0, 66000 + 6000};
    const int32_t coins[2] = {35, 48210};
    for (int i = 0; i < 2; ++i) {
        setCoinsAndPoints(coins[i], points[i]);
        CharWindow* window = CharWindow::getInstance();
        ASSERT_NE(window, nullptr);
        const Size visible = scene()->getContentSize();
        window->setPosition(visible.width - window->getWidth() / 2 - 3, visible.height - window->getHeight() / 2 - 3);
        add(window, 3600);
        advance(2.0f);
        EXPECT_EQ(window->getShownLevel(), i == 0 ? 1 : 12);
        RefPtr<Image> picture(shot());
        ASSERT_TRUE(picture);
        sheet.paste(i, picture.get(), 852 - 400, 0);
        window->removeFromParent();
    }
    EXPECT_TRUE(sheet.save("overlay_hud.png"));
}

TEST_F(OverlayPicturesTest, TheChequeShown) {
    ExtraMoneyManager* cheque = ExtraMoneyManager::getInstance();
    add(cheque, 210);
    cheque->notify();
    advance(0.55f);
    RefPtr<Image> picture(shot());
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->saveToPNG(std::string(PUDDLEMOOR_BINARY_DIR) + "/overlay_cheque.png"));
}

}  // namespace
