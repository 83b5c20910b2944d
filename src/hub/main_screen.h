/*
 * Declares the screen whose touch handler tries its three tap methods in turn.
 */
#pragma once

#include "engine/scene/director.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/screen.h"

namespace parvola {

/// The title screen.
class MainScreen final : public Screen {
public:
    static std::shared_ptr<Scene> createScene() { return sceneOf<MainScreen>(); }

    MainScreen();

private:
    void addLoadingBar();

    void Start_Vocal() override;
    bool onTouchBegan(Vec2 at) override;
    void onTouchEnded(Vec2 at) override;
    void onKeyBack() override;

    bool tapPrivacyLink(Vec2 at) const;
    bool tapPlay(Vec2 at);
    bool tapTitle(Vec2 at);

    // Members are initialised in this order, which is thus the order the nodes are added in; the
    // link comes before the background and needs its higher z.
    Label& privacyLink_;
    Sprite& background_;
    Sprite& title_;
    Sprite& play_;
};

}  // namespace parvola
