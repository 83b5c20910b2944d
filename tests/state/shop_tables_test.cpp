#include "state/shop_tables.h"

#include "engine/video/resources.h"
#include "support/game.h"

namespace parvola {
namespace {

// The upgrade popup shows the picture of whichever record its icon stands for, locked, new or for sale.
TEST(ItemTables, NameOnlyPicturesThatShip) {
    const Game game;
    for (int shop = 1; shop <= kShopCount; ++shop) {
        for (const ItemRow& row : shopTable(shop).items) {
            if (row.picture.empty()) continue;
            EXPECT_TRUE(resources().exists(std::string(row.picture)))
                << "shop " << shop << ", item " << row.item << ": " << row.picture;
        }
    }
}

}  // namespace
}  // namespace parvola
