// Shop 3's slush makers and the glasses on the counter that their slush moves to.

#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/timed_actions.h"
#include "shops/shop3/parvola_3.h"
#include "state/globals.h"

namespace parvola {
namespace {

constexpr Seconds kSlushTime = 9s;

}  // namespace

bool Parvola_3::tapSlushMakers(Vec2 at) {
    for (int m = 1; m >= 0; --m) {
        SlushMaker& maker = slushMakers_[m];
        const bool hit = maker.maker->contains(at) || maker.top->contains(at);
        if (!hit || !maker.maker->isVisible() || !IsWalkThroughTouch(*maker.jug)) continue;
        answerTap(*maker.maker);
        const float fill = maker.fill->percentage();
        if (fill == 100) {
            NoSpaceAvailable(onLayer(*maker.jugFront), !maker.jug->isVisible());
            return true;
        }
        if (fill > 0) return true;
        if (walkthroughOn(9)) {
            showWalkThroughHint(*slushMakers_[0].jug, HintStep::Wait, "Wait till the drink get ready", false);
        }
        PlaySFX("slush machine on 3.mp3");
        CreateProgress(onLayer(*maker.jugFront), kSlushTime, false, false);
        maker.pour->restart();
        maker.loop = playLoop("slush machine pour sound 3.mp3");
        maker.fill->run(progressTo(kSlushTime, 100), [this, &maker] {
            stopLoop(maker.loop);
            DrinkReadyToServe();
        });
        maker.maker->run(repeat(static_cast<int>(kSlushTime / 40ms),
                                sequence(moveBy(10ms, {2, 0}), moveBy(20ms, {-4, 0}), moveBy(10ms, {2, 0}))));
        maker.light->run(FxImageChange(maker.light->name()),
                         FxImageChange("PRV2_icecreamMachineOff.png", kSlushTime - 300ms), [this, &maker] {
                             maker.pour->stop();
                             if (walkthroughOn(9)) {
                                 showWalkThroughHint(*glassSlots_[0].glass, HintStep::Next, "Tap to serve", true);
                             }
                         });
        return true;
    }
    return false;
}

void Parvola_3::DrinkReadyToServe() {
    int i = 0;
    // A locked place still takes a glass: only its lock shows that it is not yet bought.
    while (i < 4 && (glassSlots_[i].glass->isVisible() || slushMakers_[i / 2].fill->percentage() != 100)) ++i;
    if (i == 4) return;
    const int m = i / 2;
    SlushMaker& maker = slushMakers_[m];
    GlassSlot& slot = glassSlots_[i];
    Sprite& jug = *maker.jug;
    const Seconds flight{ItemGo2Item(jug, *slot.glass, false)};
    jug.run(
        wait(flight),
        [this, &jug, &slot, m] {
            PlaySFX("slush glass put 3.mp3");
            // A slush served while it was still on its way has gone: its place must not spoil the next one.
            const bool stillThere = slot.glass->isVisible() && slot.glass->tag() == m + 4;
            if (!globals.isWalkThrough && stillThere) HighlightItem(*slot.glass, kSlushTime, kSlushTime);
            jug.show();
            HideShowAllChild(jug, true);
            if (stillThere) {
                slot.outline->show();
                slot.shadow->show();
            }
            jug.setScale(1.5f);
        },
        scaleTo(200ms, 1));
    slot.outline->hide();
    slot.shadow->hide();
    slot.glass->setTag(m + 4);
    HideShowAllChild(jug, true);
}

bool Parvola_3::tapGlassSlots(Vec2 at) {
    for (int m = 3; m >= 0; --m) {
        Sprite& glass = *glassSlots_[m].glass;
        if (!reacts(glass, glass, at)) continue;
        answerTap(glass);
        const bool wasThere = glass.isVisible();
        serveOrThrow(glass);
        // The place is free again: a slush waiting in its maker comes to it.
        if (wasThere && !glass.isVisible() && slushMakers_[m / 2].fill->percentage() == 100) DrinkReadyToServe();
        return true;
    }
    return false;
}

}  // namespace parvola
