/*
 * Turns the shop number in `globals` into a newly built scene. createScene() runs build() at once,
 * so the level's globals must be set before the call.
 */
#include "shops/shops.h"

#include "shops/shop1/parvola_1.h"
#include "shops/shop2/parvola_2.h"
#include "shops/shop3/parvola_3.h"
#include "shops/shop4/parvola_4.h"
#include "state/globals.h"

namespace parvola {

std::shared_ptr<Scene> createShopScene() {
    switch (globals.WHICHPARVOLA) {
        case 1: return ShopScene::createScene<Parvola_1>();
        case 2: return ShopScene::createScene<Parvola_2>();
        case 3: return ShopScene::createScene<Parvola_3>();
        case 4: return ShopScene::createScene<Parvola_4>();
        default: return nullptr;
    }
}

}  // namespace parvola
