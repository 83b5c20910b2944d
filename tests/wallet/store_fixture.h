#pragma once

#include <optional>

#include "bridge/natives.h"
#include "engine/widgets/label.h"
#include "kit/popups.h"
#include "support/game.h"
#include "support/stand_in_shop.h"
#include "support/time_zone.h"
#include "wallet/main_shop.h"

namespace parvola {

constexpr std::array kCardPictures{"MS_Coin5.png", "MS_Diamond_5.png", "MS_StoreObject_5.png"};

/// A level's layer with a store opened over it, as a result popup opens one.
struct StoreOnALevel : testing::Test {
    Game game;
    StandInShop shop{game.scene()};

    MainShop& open(Wallet section) {
        openStore(shop.layer(), 100, section);
        return popup();
    }
    /// The store, or a failure when there is none.
    MainShop& popup() const {
        auto* found = popupOf<MainShop>();
        if (!found) throw std::runtime_error("no store is open");
        return *found;
    }
    bool isOpen() const { return popupOf<MainShop>() != nullptr; }
    template <class Popup>
    Popup* popupOf() const {
        for (const auto& child : shop.layer().children()) {
            if (auto* found = dynamic_cast<Popup*>(child.get())) return found;
        }
        return nullptr;
    }

    /// The watch-ad card of the section that shows.
    Sprite& card() const { return *game.find("MS_PopUp2.png"); }
    bool cardRests() const { return card().color() != kWhite; }

    /// What the cool-down clock reads, or nothing while it is hidden.
    std::optional<std::string> clock() const {
        const Sprite* face = game.find("DailyCoinTimer.png");
        if (!face) return std::nullopt;
        std::string reads;
        for (const auto& child : face->children()) reads += dynamic_cast<const Label&>(*child).text();
        return reads;
    }

    /// Taps the shown card once its entrance is over.
    void askForVideo() {
        game.advance(1.1s);
        game.tap(card());
    }
    /// The host grants the video, and the store sees it.
    void grant() {
        natives::getReward();
        game.advance(kFrame);
    }
    void watchVideo() {
        askForVideo();
        grant();
    }
    void close() {
        game.tap("CWF_close-button.png");
        game.advance(1s);
    }
    /// A video watched in the store at `moment`, which is then closed.
    void coolDownFrom(Moment moment) {
        open(Wallet::Coins);
        askForVideo();
        game.setClock(moment);
        grant();
        game.advance(1.1s);
        close();
    }
};

}  // namespace parvola
