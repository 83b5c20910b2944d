/*
 * Runs the customers of a level: they walk in, order, wait, are served or lost, and walk out. The
 * cast is built once and reused, with idle members parked beyond either side of the window.
 * CharacterComeInShop picks a parked one and a free spot, StartWaiting drains the patience bars,
 * and both a finished order and an empty bar lead to CharacterGo, which frees the spot. A
 * customer's stage decides whether it can be served, and the tag of its bubble counts the items
 * still open.
 */
#include "play/customers.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "engine/base/log.h"
#include "engine/scene/input.h"
#include "engine/services/random.h"
#include "kit/effects.h"
#include "kit/screen.h"
#include "kit/sounds.h"
#include "kit/timed_actions.h"
#include "play/top_panel.h"
#include "state/challenges.h"
#include "state/globals.h"
#include "state/progress.h"

namespace parvola {
namespace {

using Stage = Customer::Stage;
using Repeat = Skeleton::Repeat;

constexpr std::array<Vec2, kCustomerSpots> kSpots{{{350, 270}, {100, 270}, {-150, 270}, {-400, 270}}};
constexpr Vec2 kFigureAt{500, 250};
constexpr float kFigureScale = 0.8f;
constexpr auto kWalk = "Walk";
constexpr auto kFullHappy = "FullHappy";
constexpr float kQuickServe = 95;

// Parking is recognised by this exact x, so a customer must be placed and compared with the same
// value.
float parkedX() { return static_cast<float>(1000 + globals.I5_Width); }

// Seconds of patience for one ordered item. From level 35 on it falls by 10 a level: 60 at 35, 50
// at 36, 10 at 40. Level 41 would give 0 and gets 10, as do all later levels.
Seconds patienceAt(int level) {
    if (level <= 24) return 70s;
    if (level <= 34) return 50s;
    const int seconds = 410 - 10 * level;
    return Seconds(seconds < 9 ? 10 : seconds);
}

bool isHappyExit(const std::string& animation, int type) {
    const CustomerLook& look = kCustomerLooks[type];
    return animation == look.firstHappyExit || animation == look.secondHappyExit || animation == kFullHappy;
}

/// The achievement rows that a complete order counts, by shop.
std::vector<int> serveRows(int shop) {
    if (shop == 2 || shop == 3) return {1, 2, 3, 16, 17};
    return {1, 2, 3, 11, 12};
}

}  // namespace

// On these levels loseCustomer ends the level as soon as one customer's patience runs out.
bool losesOnFirstLostCustomer(int level) {
    constexpr std::array kLevels{2, 3, 7, 11, 14, 16, 20, 23, 27, 29, 33, 38};
    return std::ranges::find(kLevels, level) != kLevels.end();
}

Character::Character(ShopFloor& shop)
    : shop_(shop),
      patiencePerItem_(patienceAt(globals.whichLevel)),
      arrivalPeriod_(globals.whichLevel >= 2 && globals.whichLevel <= 5 ? 7s : 6s) {
    announceScreen("Parvola : Character");

    std::iota(typeOrder_.begin(), typeOrder_.end(), 0);
    // Each place swaps with itself or a later one, so the order is a shuffle in which every type
    // occurs exactly once.
    for (int i = 0; i + 1 < kCustomerTypes; ++i)
        std::swap(typeOrder_[i], typeOrder_[i + rng().below(kCustomerTypes - i)]);
    spotFree_.fill(true);

    const float bubbleY = globals.WHICHPARVOLA == 2 ? 305 : 265;
    for (int type = 0; type < kCustomerTypes; ++type) {
        Customer& customer = customers_[type];
        const std::string skeleton = kCustomerLooks[type].skeleton;
        // The tag carries the type, which ServeItem reads back through the bubble's parent. The
        // start at -parkedX() makes the customer count as parked from the beginning.
        customer.node = &add<Layer>({.at = {-parkedX(), 270}, .tag = type});
        customer.figure = &customer.node->add<Skeleton>({.at = kFigureAt, .scale = kFigureScale}, skeleton + ".json",
                                                        skeleton + ".atlas");
        customer.figure->play("Idle");

        auto& bubble = customer.node->add<Sprite>({.at = {540, bubbleY}, .anchor = {0.02f, 0.19f}, .scale = 0},
                                                  "CommonPanel_Customer_ThinkingPanel.png");
        customer.bubble = &bubble;
        for (int slot = 0; slot < kOrderSlots; ++slot) {
            // Each silhouette is added before its slot and so lies beneath it.
            customer.silhouettes[slot] = &bubble.add<Sprite>();
            customer.silhouettes[slot]->setColor(kBlack);
            customer.slots[slot] = &bubble.add<Sprite>();
        }
        auto& back = bubble.add<Sprite>({.at = {125, bubble.size().height / 2}, .name = "PROGRESS"},
                                        "CommonPanel_Customer_ThinkingPanel_ProgressBack.png");
        const Placement inBack{.at = {back.size().width / 2 + 1, back.size().height / 2}};
        using Fill = ProgressDisplay::Fill;
        // Three bars in the same place, red at the bottom. All drain alike, and the colour changes
        // as first green and then yellow fades away above it.
        customer.red =
            &back.add<ProgressDisplay>(inBack, "CommonPanel_Customer_ThinkingPanel_ProgressBar_Red.png", Fill::Upwards);
        customer.yellow = &back.add<ProgressDisplay>(
            inBack, "CommonPanel_Customer_ThinkingPanel_ProgressBar_Yellow.png", Fill::Upwards);
        customer.green =
            &back.add<ProgressDisplay>(inBack, "CommonPanel_Customer_ThinkingPanel_ProgressBar.png", Fill::Upwards);
        for (ProgressDisplay* bar : {customer.red, customer.yellow, customer.green}) bar->setPercentage(100);
    }

    everyFrame("expressions", [this](Seconds) { CharacterExpression(); });
    globals.GoalLooseCustomer = false;
    input().setEnabled(true);
}

void Character::ShopOpen(bool repeat) {
    // The first customer comes at once; repeated arrivals follow at the period fixed for the
    // level, 7 s on levels 2 to 5 and 6 s otherwise.
    CharacterComeInShop();
    if (repeat) every("arrivals", arrivalPeriod_, [this] { CharacterComeInShop(); });
}

// Stops new arrivals only. Customers already inside stay until they are served or lost.
void Character::ShopClose() { unschedule("arrivals"); }

bool Character::IsShopEmpty() const {
    // A spot is freed as its customer sets off, so the shop counts as empty while the last one is
    // still walking out.
    return std::ranges::all_of(spotFree_, [](bool free) { return free; });
}

bool Character::isParked(const Customer& customer) const { return std::abs(customer.node->position().x) == parkedX(); }

void Character::CharacterComeInShop() {
    // Four spots, and arrivals further apart than a walk out, always leave a customer parked; the bound is a guard.
    for (int tries = 0; tries < kCustomerTypes && !isParked(customers_[typeOrder_[arrivals_ % kCustomerTypes]]);
         ++tries) {
        ++arrivals_;
    }
    const int type = typeOrder_[arrivals_ % kCustomerTypes];
    Customer& customer = customers_[type];
    if (!isParked(customer)) return;

    const bool fromLeft = rng().next() % 2 == 0;
    int spot = -1;
    for (int i = 0; i < kCustomerSpots && spot < 0; ++i) {
        // The search starts at the spot nearest the entrance: from the left it tries 3, 2, 1, 0,
        // from the right 0, 1, 2, 3.
        const int candidate = fromLeft ? kCustomerSpots - 1 - i : i;
        if (spotFree_[candidate]) spot = candidate;
    }
    // No free spot: the same customer tries again at the next arrival.
    if (spot < 0) return;

    ++arrivals_;
    // Taken before the walk begins, so that the next arrival cannot choose the same spot.
    spotFree_[spot] = false;
    ResetProgress(type);
    customer.node->stopActions();
    const int items = GenerateThink(type);

    // The customer may have left on the other side last time; it changes sides here while out of
    // sight.
    customer.node->setPosition({fromLeft ? -parkedX() : parkedX(), customer.node->position().y});
    // The scale may still be mirrored from the last walk, hence the absolute value. A negative x
    // scale goes with walking to the right, here and in CharacterGo.
    const float facing = std::abs(customer.figure->scale());
    customer.figure->setScaleX(fromLeft ? -facing : facing);
    customer.figure->play(kWalk, Repeat::Looping);
    customer.node->setZ(0);
    customer.stage = Stage::Walking;

    // Twelve low hops make the walk. The customer passes behind those at the counter at z 0 and
    // takes z 1 to 4 on arrival.
    customer.node->run(
        jumpTo(5s, kSpots[spot], {.height = 5, .count = 12}), FxZorderLocal(spot + 1),
        [this, type] {
            Customer& arrived = customers_[type];
            // Only from this point does ServeItem accept items for the customer. The bubble then
            // pulses for 600 ms, and the wait below holds the patience back for just as long.
            arrived.stage = Stage::AtCounter;
            arrived.figure->play("Idle");
            PlaySFX(fmt::format("thinking bubble {}.mp3", globals.WHICHPARVOLA));
            arrived.bubble->run(repeat(2, sequence(scaleTo(150ms, 1.2f), scaleTo(150ms, 1))));
        },
        wait(600ms), [this, type, items] { StartWaiting(type, items); });
}

void Character::ResetProgress(int type) {
    Customer& customer = customers_[type];
    // Actions stop before the values are set, or a fade or drain left from the last visit would
    // change them again.
    customer.bubble->stopActions();
    customer.bubble->setScale(0);
    for (ProgressDisplay* bar : {customer.red, customer.yellow, customer.green}) {
        bar->stopActions();
        bar->setOpacity(kOpaque);
        bar->setPercentage(100);
    }
    customer.served = {};
    customer.isWaiting = false;
}

void Character::StartWaiting(int type, int items) {
    // On a walkthrough level the first customer waits for as long as it takes.
    if (globals.isWalkThrough) return;

    Customer& customer = customers_[type];
    customer.isWaiting = true;
    // Kept so that CustomersListeningMusic can resume the wait with the same item count.
    customer.waitingItems = items;
    for (ProgressDisplay* bar : {customer.red, customer.yellow, customer.green}) bar->stopActions();

    // The wait continues from where the bar stands. On level 10 with 3 items the full wait is 70 *
    // 3 = 210 s, so a bar at 60 % has 126 s left.
    const float percentage = customer.red->percentage();
    const Seconds fullWait = patiencePerItem_ * items;
    const Seconds left = fullWait * (percentage / 100);
    logDebug("percentage={:f}", percentage);
    logDebug("dt={:f}", fullWait.count());
    logDebug("dt*(percentage/100)={:f}", left.count());

    // The fades count from the full wait, so that green turns yellow at 47.5 % of it and yellow red at 72.5 %.
    const Seconds fade = patiencePerItem_ * 0.05;
    // The red bar carries the loss: stopping its actions, as raisePatience and a completed order
    // do, calls the loss off. The 300 ms before the customer goes are the time that the bubble
    // takes to shrink.
    customer.red->run(
        progressTo(left, 0), [this, type] { loseCustomer(type); }, wait(300ms),
        [this, type] {
            globals.GoalLooseCustomer = true;
            CharacterGo(type);
        });
    customer.yellow->run(progressTo(left, 0));
    customer.yellow->run(wait(fullWait * 0.725), fadeOut(fade));
    customer.green->run(progressTo(left, 0));
    customer.green->run(wait(fullWait * 0.475), fadeOut(fade));
}

void Character::loseCustomer(int type) {
    Customer& customer = customers_[type];
    // Set here and not only in CharacterGo, so that nothing can be served during those 300 ms.
    customer.stage = Stage::Leaving;
    customer.isWaiting = false;
    globals.IsCustomerLost = true;
    if (losesOnFirstLostCustomer(globals.whichLevel)) shop_.levelDone();
    customer.bubble->run(scaleTo(300ms, 0, backIn));
}

void Character::CharacterGo(int type) {
    Customer& customer = customers_[type];
    ++goneCount_;
    // The spot is found by the exact position at the counter, so this must happen before the walk
    // out moves the node.
    for (int spot = 0; spot < kCustomerSpots; ++spot) {
        if (kSpots[spot] == customer.node->position()) spotFree_[spot] = true;
    }
    const bool toRight = rng().next() % 2 == 1;

    Skeleton& figure = *customer.figure;
    // Read before clearTrack, since the choice below depends on what was playing.
    const std::string current = figure.currentAnimation();
    figure.clearTrack();
    // If a happy exit has already given way to Walk, the other branch loops Walk too, with the
    // same result.
    if (isHappyExit(current, type)) {
        figure.queue(kWalk, Repeat::Looping);
    } else {
        // An upset customer keeps its look on the way out.
        figure.play(current, Repeat::Looping);
    }
    const float facing = std::abs(figure.scale());
    figure.setScaleX(toRight ? -facing : facing);

    customer.stage = Stage::Leaving;
    customer.isWaiting = false;
    const Vec2 exit{toRight ? parkedX() : -parkedX(), customer.node->position().y};
    // At z -1 the leaver passes behind those at the counter and those coming in. The walk ends at
    // the parking x, which is what makes the customer available to CharacterComeInShop again.
    customer.node->run(FxZorderLocal(-1), jumpTo(4500ms, exit, {.height = 5, .count = 12}),
                       [this, type] { customers_[type].stage = Stage::Away; });
}

// Finds the customer whose slot this is by address and leaves the slot's number in `index`. On
// nullptr the index is of no use.
Customer* Character::owner(const Sprite& slot, int& index) {
    for (Customer& customer : customers_) {
        for (index = 0; index < kOrderSlots; ++index) {
            if (customer.slots[index] == &slot) return &customer;
        }
    }
    return nullptr;
}

// Adds 20 points, at most up to 100, and leaves the bars standing still until StartWaiting runs
// again. From 45 the bar rises to 65, so green, which may have faded, is shown once more.
void Character::raisePatience(Customer& customer) {
    for (ProgressDisplay* bar : {customer.red, customer.yellow, customer.green}) {
        bar->stopActions();
        bar->setPercentage(std::min(bar->percentage() + 20, 100.0f));
    }
    if (customer.green->percentage() > 50) customer.green->setOpacity(kOpaque);
    if (customer.yellow->percentage() > 25) customer.yellow->setOpacity(kOpaque);
}

bool Character::ServeItem(Sprite& slot) {
    int index = 0;
    Customer* found = owner(slot, index);
    // Refuses a slot of nobody's, a customer not at the counter, a slot beyond the order and an
    // item already served. Nothing has been changed by then.
    if (!found || found->stage != Stage::AtCounter || index >= found->ordered || found->served[index]) return false;
    Customer& customer = *found;
    customer.served[index] = true;

    Sprite& silhouette = *customer.silhouettes[index];
    for (Sprite* served : {&slot, &silhouette}) {
        served->setPicture("");
        served->removeChildren();
    }
    Sprite& bubble = *customer.bubble;
    auto& tick = bubble.add<ProgressDisplay>({.at = slot.position()}, "Tick.png", ProgressDisplay::Fill::Rightwards);
    PlaySFX("right tick.mp3");
    tick.run(progressTo(400ms, 100), scaleTo(250ms, 0, backIn), removeSelf());

    // The tag now holds the number of items still open; the branches below act on 1 and 0. With
    // more left, the bars simply run on.
    bubble.setTag(bubble.tag() - 1);
    const int type = bubble.parent()->tag();
    if (bubble.tag() == 1) {
        for (int other = 0; other < kOrderSlots; ++other) {
            // DirectServeCustomer clears the tag of a slot before serving it, which keeps that
            // slot out of this move to the centre.
            if (customer.slots[other]->tag() == kNoTag) continue;
            for (Sprite* moving : {customer.silhouettes[other], customer.slots[other]})
                moving->run(wait(400ms), moveTo(250ms, bubble.center()));
        }
        raisePatience(customer);
        // Counts the item just served as well, so the wait is that of two items. On level 10 with
        // the bar at 50 %, it rises to 70 % and leaves 140 * 0.7 = 98 s.
        StartWaiting(type, bubble.tag() + 1);
    } else if (bubble.tag() == 0) {
        for (const int row : serveRows(globals.WHICHPARVOLA)) CallAchivement(row);
        // The 20 points from raisePatience count here too: a bar that was lifted to 100 and is
        // served at 96 still passes.
        if (customer.red->percentage() > kQuickServe) incAchievment(kQuickServes, 1, 0);
        incAchievment(kServesOfOneCustomer, type, 1);

        const CustomerLook& look = kCustomerLooks[type];
        customer.figure->play(rng().next() % 2 == 1 ? look.secondHappyExit : look.firstHappyExit);
        customer.figure->queue(kWalk, Repeat::Looping);
        // Stopping the red bar prevents a loss after the order is complete, and stopping the node
        // drops a StartWaiting still due from the arrival.
        for (Node* node :
             std::initializer_list<Node*>{&bubble, customer.red, customer.yellow, customer.green, customer.node})
            node->stopActions();
        customer.stage = Stage::Leaving;
        customer.isWaiting = false;
        // The bubble shrinks once the tick has filled, and the customer turns to go after 700 ms
        // in all.
        bubble.run(wait(400ms), scaleTo(300ms, 0, backIn), [this, type] { CharacterGo(type); });
    }
    TapEffect(bubble, 1);
    return true;
}

void Character::DirectServeCustomer() {
    PlayAreaTopPanel& panel = shop_.topPanel();
    for (Customer& customer : customers_) {
        Sprite& bubble = *customer.bubble;
        // Passes over finished orders, bubbles not yet shown and customers who are walking or
        // leaving.
        if (bubble.tag() <= 0 || bubble.scale() <= 0 || customer.stage != Stage::AtCounter) continue;
        for (int index = 0; index < customer.ordered; ++index) {
            if (customer.served[index]) continue;
            Sprite& slot = *customer.slots[index];
            slot.setTag(kNoTag);
            const Vec2 at = slot.positionIn(panel);
            ServeItem(slot);
            float patience = 0;
            // Only the item that completes the order brings the remaining patience and counts the
            // customer; the others pass 0. ServeItem has stopped the red bar by now, so its value
            // holds.
            if (bubble.tag() == 0) {
                patience = customer.red->percentage();
                panel.IncreaseCustomerCount();
            }
            panel.AddCoinToPanel(4, at, patience);
            slot.setOpacity(kOpaque);
        }
    }
}

void Character::CountCombo(Vec2 panelPosition) {
    // Cancels the pending payout, so each call restarts the window of 500 ms. Calls at 0, 300 and
    // 700 ms make one combo of three, paid at 1200 ms at the position of the last call. A single
    // call pays nothing.
    stopActions();
    ++comboCount_;
    run(wait(500ms), [this, panelPosition] {
        if (comboCount_ > 1) {
            incAchievment(kCombos, 1, 0);
            shop_.topPanel().AddAppriciationCoin(comboCount_, panelPosition, 5);
        }
        comboCount_ = 0;
    });
}

void Character::CustomersListeningMusic(bool on) {
    for (int type = 0; type < kCustomerTypes; ++type) {
        Customer& customer = customers_[type];
        if (!customer.isWaiting) continue;
        if (on) {
            // The bars stand still from here until the music goes off. isWaiting stays true, which
            // is how the customer is found again to resume.
            raisePatience(customer);
        } else {
            StartWaiting(type, customer.waitingItems);
        }
    }
}

void Character::CharacterExpression() {
    for (int type = 0; type < kCustomerTypes; ++type) {
        Customer& customer = customers_[type];
        Skeleton& figure = *customer.figure;
        const std::string current = figure.currentAnimation();
        // Looks are added only when the queue is empty, so a change of mood shows after the queued
        // ones have played. Walks and happy exits are left alone.
        if (current == kWalk || isHappyExit(current, type) || figure.hasQueued()) continue;

        const float patience = customer.red->percentage();
        auto twice = [&figure](const char* first, const char* second) {
            figure.queue(first);
            figure.queue(second);
        };
        // Exactly 50 already counts as sad and exactly 25 as crying or angry. At 0 nothing is
        // queued, and CharacterGo takes over the look playing when the customer leaves.
        if (patience > 50) {
            switch (rng().below(5)) {
                case 0: twice("Happy", "Happy"); break;
                case 1: twice("Idle", "Idle_EB"); break;
                case 2: twice("Idle_EB", "Idle"); break;
                case 3: figure.queue("Random-1"); break;
                default: figure.queue("Random-2"); break;
            }
        } else if (patience > 25) {
            rng().coinFlip() ? twice("Sad2", "Sad2") : twice("Sad", "Sad");
        } else if (patience > 0) {
            rng().coinFlip() ? twice("Cry", "Cry") : twice("Angry", "Angry");
        }
    }
}

}  // namespace parvola
