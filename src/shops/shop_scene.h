#pragma once

#include <optional>
#include <span>

#include "engine/scene/director.h"
#include "engine/services/audio.h"
#include "engine/widgets/label.h"
#include "kit/screen.h"
#include "play/customers.h"
#include "play/hint_hand.h"
#include "play/open_close_board.h"
#include "play/shop_floor.h"
#include "play/top_panel.h"
#include "shops/shop_look.h"
#include "shops/walkthrough_overlay.h"
#include "state/shop_config.h"
#include "upgrades/upgrade_host.h"

namespace parvola {

/// The frame of every shop's play scene: it builds the play area around the shop's stations, opens the shop
/// through its sign, starts the customers and the clock, pauses, moves and serves items, and ends and judges the
/// level. A shop adds its stations, its touch dispatch, its unlock pass and its walkthrough script.
class ShopScene : public Screen, public ShopFloor, public UpgradeHost {
public:
    /// A scene holding a new shop of that kind, built and ready.
    template <std::derived_from<ShopScene> Shop>
    static std::shared_ptr<Scene> createScene() {
        auto scene = std::make_shared<Scene>();
        scene->add<Shop>().build();
        return scene;
    }

    // What the play layers ask of their shop.
    void StartView() override;
    void TimerOverCallback() override;
    void levelDone() override;
    Character& customers() override { return *customers_; }
    PlayAreaTopPanel& topPanel() override { return *panel_; }

    // What the upgrade overlay asks of its shop.
    void openAfterUpgrade() override;
    void UpdateMusicTimerCount() override { panel_->UpdateMusicTimerCount(); }
    Node* serveDirectlyButton() override { return serveDirectly_; }
    Vec2 pauseButtonPosition() const override { return look_.pauseAt; }
    Vec2 startButtonPosition() const override { return look_.upgradeStartAt; }

    /// Shows every station whose level is reached; the upgrade popup runs it again after a purchase.
    void CheckItemUnlocked() override = 0;

    const ShopLook& look() const { return look_; }
    bool isShopOpen() const { return shopOpen_; }
    Node* hintedNode() const { return hinted_; }
    int tapCount() const { return tapCount_; }

protected:
    explicit ShopScene(const ShopLook& look);
    ~ShopScene() override;

    // The shop's own parts of the creation, in the order they run.
    virtual void buildBackdrop() {}
    virtual void buildStations() = 0;
    /// Publishes the shop's lock sprites for the upgrade overlay, through `publishLocks`.
    virtual void setLock() = 0;
    /// The sprite that covers an item until it is unlocked, if the shop has one for it.
    virtual Sprite* lockOf(int item) const = 0;
    /// Shows the first step of the level's walkthrough.
    virtual void startWalkthrough() = 0;
    /// The other piece of a two-piece product, which follows it when it is served.
    virtual Sprite* companionOf(const Sprite& /*item*/) { return nullptr; }

    // Touches that reach the stations, in window coordinates.
    virtual bool onStationTouchBegan(Vec2 at) = 0;
    virtual void onStationTouchMoved(Vec2 /*at*/) {}
    virtual void onStationTouchEnded(Vec2 /*at*/) {}

    /// Where the stations stand: the scene itself, or in some shops a layer of their own.
    Node& stations() const { return *stations_; }
    HintAnimation& hints() const { return *hints_; }
    void setDustbin(Sprite& dustbin) { dustbin_ = &dustbin; }
    /// One group of locks for each family of items that the overlay sells one after another, each lock tagged with its
    /// item.
    void publishLocks(const std::vector<std::vector<int>>& families);
    /// The unlock pass, in `order`: an item whose level is reached counts its achievement rows, if that level lay
    /// ahead, and is unlocked for good and shown.
    void unlockReached(std::span<const int> order);
    /// Shows a reached item's station and takes its lock away.
    virtual void showUnlocked(int item) = 0;

    // The walkthrough.
    bool IsWalkThroughTouch(const Node& node) const;
    /// Points the spotlight at a station; `lift` raises the spotlight above the station's place.
    void showWalkThroughHint(Node& target, HintStep step, const std::string& text, bool blink = true, Vec2 lift = {});
    /// What the first serve of a walkthrough does, and the levels whose walkthrough ends as soon as it starts.
    void hideWalkThroughHint();
    WalkthroughOverlay& overlay();

    // Items on the move.
    float ServeItemToCustomer(Sprite& item);
    void TapCount(const Node& node);
    float ItemGo2Dustbin(Sprite& item);
    float ItemGo2Item(Sprite& item, Node& target, bool jump);
    void CreateProgress(Vec2 at, Seconds duration, bool reverse, bool spoil);
    void NoSpaceAvailable(Vec2 at, bool secondPicture);
    void DisplayTapTwiseLable(Vec2 at);
    void HighlightItem(Node& item, Seconds duration, Seconds delay);
    void RemoveHighLight(Node& item);
    void HideShowAllChild(Node& node, bool show);
    void Tap_Sound() const;
    /// A looping sound of a machine. It ends by `stopLoop`, and at the latest with the level.
    EffectId playLoop(const std::string& file);
    void stopLoop(EffectId loop);

private:
    void build();
    void stopLoops();
    void walkthroughDecision(int level);
    void ShopOpenCloseAnimation(bool open);
    void checkLevelDone();
    bool isGoalMet() const;
    void showResult();
    void serveStep(Sprite& slot);
    void ItemWithChild(const Node& item, Node& copy);
    bool tapPause(Vec2 at);
    bool tapServeDirectly(Vec2 at);

    bool onTouchBegan(Vec2 at) override;
    void onTouchMoved(Vec2 at) override { onStationTouchMoved(at); }
    void onTouchEnded(Vec2 at) override { onStationTouchEnded(at); }

    const ShopLook& look_;
    const ShopConfig config_;
    Node* stations_ = this;
    Character* customers_ = nullptr;
    HintAnimation* hints_ = nullptr;
    PlayAreaTopPanel* panel_ = nullptr;
    ShopOpenClose* board_ = nullptr;
    Sprite* pauseButton_ = nullptr;
    Sprite* serveDirectly_ = nullptr;
    Label* tapTwice_ = nullptr;
    Sprite* dustbin_ = nullptr;
    std::optional<WalkthroughOverlay> overlay_;
    Node* hinted_ = nullptr;
    const Node* lastTapped_ = nullptr;  ///< only compared, never followed
    int tapCount_ = 0;
    bool shopOpen_ = false;
    std::vector<EffectId> loops_;
};

}  // namespace parvola
