// Shop 1's two soft-serve machines: a tap fills the cone under the nozzle while the machine shakes, and the full
// cone is served, or thrown away by two quick taps, after which a new empty cone stands in the machine.

#include "kit/effects.h"
#include "kit/sounds.h"
#include "shops/shop1/parvola_1.h"
#include "state/globals.h"

namespace parvola {
namespace {

constexpr int kRadialTag = 10;
constexpr Seconds kMakingTime = 9s;
/// The cone is full well before the machine stops.
constexpr Seconds kFillTime = 6s;
constexpr int kPlainCone = 14;

ProgressDisplay& radialOf(const Sprite& bar) { return static_cast<ProgressDisplay&>(*bar.childWithTag(kRadialTag)); }

bool isFull(const ProgressDisplay& cream) { return cream.percentage() == 100; }

}  // namespace

Sprite& Parvola_1::createMakingItemProgress(Vec2 at, int z) {
    auto& back = add<Sprite>({.at = at, .z = z, .anchor = {1, 0}, .visible = false},
                             "CommonPanel_ItemProgressBarback_Green.png");
    auto& radial = back.add<ProgressDisplay>({.at = {32, 31}, .tag = kRadialTag}, "CommonPanel_ItemProgressBar.png",
                                             ProgressDisplay::Fill::Clockwise);
    radial.setPercentage(100);
    return back;
}

void Parvola_1::resetMakingItemProgress(Sprite& bar, Seconds duration) {
    ProgressDisplay& radial = radialOf(bar);
    bar.stopActions();
    radial.stopActions();
    radial.setPercentage(0);
    radial.setPicture("CommonPanel_ItemProgressBar.png");
    bar.setPicture("CommonPanel_ItemProgressBarback_Green.png");
    bar.setScale(0);
    bar.setOpacity(kOpaque);
    bar.show();
    bar.run(scaleTo(200ms, 1, backInOut), repeat(2, sequence(
                                                        [&radial, duration] {
                                                            radial.setPercentage(0);
                                                            radial.run(progressTo(duration, 100));
                                                        },
                                                        wait(duration + 300ms))));
}

void Parvola_1::stopMakingItemProgress(Sprite& bar) {
    bar.stopActions();
    radialOf(bar).stopActions();
    bar.run(scaleTo(200ms, 0, backInOut), vanish());
}

std::array<Node*, 6> Parvola_1::shakingPartsOf(int m) const {
    const Machine& machine = machines_[m];
    return {machine.body, machine.cone, machine.cream, machine.coneFront, machine.front, machine.particles};
}

void Parvola_1::tapMachines(Vec2 at) {
    for (int m = 0; m < 2; ++m) {
        Machine& machine = machines_[m];
        if (!reacts(*machine.body, at) || !machine.cone->isVisible()) continue;
        TapCount(*machine.front);
        if (!isFull(*machine.cream)) {
            startMaking(m);
        } else if (tapCount() >= 2) {
            const Seconds flight{ItemGo2Dustbin(*machine.cone)};
            background_->run(wait(flight), [this, m] { refillMachine(m, false); });
        }
    }
}

void Parvola_1::startMaking(int m) {
    Machine& machine = machines_[m];
    PlaySFX("cone machine on 1.mp3");
    machine.lamp->setPicture("shop_1_icecream_machine_on.png");
    if (teaches({12})) hint(*machines_[0].body, HintStep::Wait, "Wait till the softy gets ready", false);
    machine.cone->show();
    machine.particles->setScale({1, 1.25f});
    PlaySFX("cone machine sound 1.mp3");
    resetMakingItemProgress(*machine.bar, kMakingTime);
    for (Node* part : shakingPartsOf(m)) part->run(forever(moveBy(200ms, {1, 0}), moveBy(200ms, {-1, 0})));
    machine.particles->restart();
    machine.particles->run(scaleTo(kFillTime, 0.7f));
    machine.cream->run(progressTo(kFillTime, 100));
    machine.cone->setTag(kPlainCone);
    machine.body->run(wait(kMakingTime), [this, m] { finishMaking(m); });
}

void Parvola_1::finishMaking(int m) {
    Machine& machine = machines_[m];
    stopMakingItemProgress(*machine.bar);
    if (teaches({12})) hint(*machines_[0].body, HintStep::Wait, "Tap on the Softy", true);
    machine.ready = true;
    machine.lamp->setPicture("shop_1_icecream_machine_off.png");
    const auto parts = shakingPartsOf(m);
    for (std::size_t part = 0; part < parts.size(); ++part) {
        parts[part]->stopActions();
        // The shake stops wherever it is; each part goes back to its place, or they drift apart making by making.
        parts[part]->setPosition(machineRests_[m][part]);
    }
    machine.particles->stop();
    machine.cream->setPercentage(100);
}

void Parvola_1::serveMachines(Vec2 at) {
    for (int m = 0; m < 2; ++m) {
        Machine& machine = machines_[m];
        if (!reacts(*machine.body, at) || !machine.cone->isVisible() || !machine.ready) continue;
        TapEffect(*machine.cone);
        const Seconds flight{ServeItemToCustomer(*machine.cone)};
        Tap_Sound();
        if (flight > 0s) {
            machine.ready = false;
            background_->run(wait(flight), [this, m] { refillMachine(m, true); });
        }
        return;
    }
}

void Parvola_1::refillMachine(int m, bool withSound) {
    Machine& machine = machines_[m];
    machine.cream->setPercentage(0);
    // The tap's pulse may outlast a short flight, and the serve still waits on the cone to pay: the new cone's
    // pulse starts from the cone's true size instead, and both end there.
    machine.cone->setScale(1);
    for (Node* part : std::initializer_list<Node*>{machine.cone, machine.coneFront, machine.cream}) part->show();
    if (withSound) PlaySFX("cone come in machine 1.mp3");
    ItemEffect1(*machine.cone);
}

}  // namespace parvola
