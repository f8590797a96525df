#pragma once
// Base of every product, part and container: a layer with a kind and a class.
// Also the economy of product kinds: prices, earnings and unlock rules.

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "products/ProductCategory.h"
#include "products/ProductPrices.h"
#include "products/ProductType.h"

class Product : public engine::Layer {
public:
    Product() = default;
    ~Product() override = default;
    static Product* create();
    bool init() override;

    PRODUCT_TYPE getProductType() const { return productType; }
    PRODUCT_CATEGORY getProductCategory() const { return productCategory; }

    // Called on the order with the served product; an order takes only 1.0.
    virtual float compareWith(Product* served);
    // Coins the product earns when sold at an order status (5..1 bars, 0 failed).
    virtual int32_t getTotalPrice(int orderStatus);
    // A new autoreleased product of the same class and content, working form.
    virtual Product* createCopy();

    // Writes the unlock flags once per process (starters true, others as read).
    static void initSavedData();

    static bool isProductType(PRODUCT_TYPE type);
    static ProductPrices getProductPrices(PRODUCT_TYPE type);
    static uint32_t getSingleProductPiecePrice(PRODUCT_TYPE type, int orderStatus);
    int16_t getTraysNeededToUnlock() const;
    bool canUnlock() const;
    static bool isProductUnlocked(PRODUCT_TYPE type);
    static void unlockProduct(PRODUCT_TYPE type);
    // -1 for a product without a kind (containers, multi-part products).
    int getPriceFill() const;
    int getPriceUnlock() const;

    // Containers owned per block, copied from the stations every frame.
    static int32_t _A_ICECREAM_CONTAINERS;
    static int32_t _A_SCOOPS_CONTAINERS;
    static int32_t _A_CANDY_CONTAINERS;
    static int32_t _A_FROYO_MACHINE_CONTAINERS;
    static int32_t _A_FROYO_TOPPING_CONTAINERS;
    static int32_t _A_POPCORN_TOPPING_CONTAINERS;
    static int32_t _A_POPCORN_MACHINE_CONTAINERS;
    static int32_t _A_COTTONCANDY_CONTAINERS;
    static bool savedDataInited;

protected:
    PRODUCT_TYPE productType = PRODUCT_NONE;
    PRODUCT_CATEGORY productCategory = CATEGORY_NONE;
};

using ProductList = engine::RefVector<Product>;
