#pragma once

#include <array>

#include "engine/widgets/label.h"
#include "engine/widgets/progress_display.h"
#include "play/shop_floor.h"
#include "state/globals.h"

namespace parvola {

/// The level's head-up display: the countdown, the coins with their bar and three stars, the customers served, and
/// the music and clock boosts. It pays every serve, and at the end it writes the level's result.
class PlayAreaTopPanel : public Layer {
public:
    explicit PlayAreaTopPanel(ShopFloor& shop);

    void setTimer(float minutes, float seconds);
    void setCustomerTarget(int customers);
    void setCoinTarget(int coins) { coinTarget_ = coins; }
    void UpdateMusicTimerCount();
    /// Starts the countdown.
    void ActivateTopPanel();
    void stopTimer();
    void setAllStatus();

    /// Pays a serve at a point of the panel's space. `patience` is the customer's, once the order is complete.
    void AddCoinToPanel(int coins, Vec2 at, float patience);
    /// A bonus word ("Quick!", "Combo!", ...) that pays its coins when it reaches the counter.
    void AddAppriciationCoin(int coins, Vec2 at, int wordType);
    /// Adds coins, or takes them away, and fills the bar and the stars. The total never falls below 0.
    void IncreaseCoinProgress(float coins);
    void IncreaseCustomerCount();
    bool checkIsAllCustomerServed() const { return allServed_; }
    void MusicAction();

    int coins() const { return coinTotal_; }
    int tips() const { return tipTotal_; }
    int customerTarget() const { return customerTarget_; }
    int servedCount() const { return served_; }
    int minutes() const { return minutes_; }
    int seconds() const { return seconds_; }
    /// The coin bar's fill, which the success popup shows again.
    float coinPercentage() const { return coinBar_->percentage(); }
    int starsEarned() const;

    /// The two boost buttons; their opacity is their state.
    Sprite& musicButton() const { return *musicButton_; }
    Sprite& clockButton() const { return *clockButton_; }

private:
    void tick();
    void showTime();
    void startStar(int star);
    bool onTouch(Vec2 at);
    void useMusic();
    void useClock();
    void hopCoinIcon(int hops, Seconds time);
    Label& riser(Node& holder, Vec2 at, const std::string& text, TextStyle style, Seconds delay);

    ShopFloor& shop_;
    int served_ = 0;
    int customerTarget_ = 0;
    bool allServed_ = false;
    int coinTotal_ = 0;
    int tipTotal_ = 0;
    int coinTarget_ = 0;
    int minutes_ = 0;
    int seconds_ = 0;

    Sprite* background_ = nullptr;
    Sprite* musicGlow_ = nullptr;
    Sprite* musicNotes_ = nullptr;
    ProgressDisplay* coinBar_ = nullptr;
    Sprite* coinIcon_ = nullptr;
    Label* coinCounter_ = nullptr;
    std::array<Sprite*, kMostStarsAtALevel> stars_{};
    std::array<ProgressDisplay*, kMostStarsAtALevel> starFills_{};
    std::array<bool, kMostStarsAtALevel> starStarted_{};
    Label* servedLabel_ = nullptr;
    Label* targetLabel_ = nullptr;
    Label* minutesLabel_ = nullptr;
    Label* secondsLabel_ = nullptr;
    Sprite* musicButton_ = nullptr;
    Sprite* clockButton_ = nullptr;
    Label* musicStock_ = nullptr;
    Label* clockStock_ = nullptr;
};

}  // namespace parvola
