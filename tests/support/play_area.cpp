/*
 * Opens a scene that holds just the customers and the top panel, and helps a test to serve them:
 * it excuses absent pictures, builds items to match a slot and waits for an order.
 */
#include "support/play_area.h"

#include "play/order_book.h"
#include "state/globals.h"

namespace parvola {

// Both children receive this object while it is still being built. Customers are made first, by
// the order of the members, so `topPanel` has nothing to return until the second `add` is done.
BarePlayArea::BarePlayArea()
    : customers_(add<Character>({}, static_cast<ShopFloor&>(*this))),
      panel_(add<PlayAreaTopPanel>({.z = 5}, static_cast<ShopFloor&>(*this))) {}

BarePlayArea& openPlayArea(Game& game, const PlayOptions& options) {
    // Set before the area is built, so that anything its children read from the globals while
    // being made belongs to this level.
    globals.WHICHPARVOLA = options.shop;
    globals.whichLevel = options.level;
    globals.isWalkThrough = options.walkthrough;
    auto scene = std::make_shared<Scene>();
    auto& area = scene->add<BarePlayArea>();
    director().replaceScene(scene);
    game.advance(kFrame);
    return area;
}

void allowMissingProductPictures(Stage& stage) {
    std::set<std::string> pictures;
    for (int shop = 1; shop <= 4; ++shop) {
        for (const Product& product : orderBookOf(shop)->products) {
            pictures.insert(product.picture);
            for (const ItemPicture& container : product.containers) pictures.insert(container.picture);
            for (const Ingredient& ingredient : product.children) {
                pictures.insert(ingredient.fixed.picture);
                for (const ItemPicture& item : ingredient.items) pictures.insert(item.picture);
            }
        }
    }
    // The predicate takes the set over, as it may be asked long after this function has returned.
    stage.tolerateBroken([pictures = std::move(pictures)](const std::string& name) { return pictures.contains(name); });
}

std::shared_ptr<Sprite> itemLike(const Sprite& slot) {
    auto item = std::make_shared<Sprite>();
    item->setTag(slot.tag());
    for (const auto& child : slot.children()) item->add<Sprite>({.z = child->z(), .tag = child->tag()});
    return item;
}

void waitUntilOrdered(Game& game, const Customer& customer) {
    // Gives up silently after 1200 frames, so a caller that depends on the order has to check the
    // customer itself.
    for (int frame = 0; frame < 60 * 20 && (customer.stage != Customer::Stage::AtCounter ||
                                            customer.bubble->scale() != 1 || customer.bubble->isBusy());
         ++frame)
        game.advance(kFrame);
}

}  // namespace parvola
