#pragma once

#include <array>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/popup.h"

namespace parvola {

/// Three pages about sending supplies to friends, behind three tabs. No screen opens it, and it reaches no service:
/// its buttons only answer and switch pages.
class ConnectWithFaceBook final : public Popup {
public:
    enum Page { kMessages, kInvites, kSupplies, kPages };

    ConnectWithFaceBook();

    const Sprite& tab(Page page) const { return *tabs_.at(page); }
    const Layer& page(Page page) const { return *pages_.at(page); }
    const Label& sendLabel(int k) const { return *sendLabels_.at(static_cast<std::size_t>(k)); }

private:
    Layer& addPage(Page page);
    void addFriendsPage(Page page);
    void addSuppliesPage();

    void Start_Vocal() override;
    void onTap(Vec2 at) override;
    void close() override;
    void closeTapSound() override;
    void ResetBtn();
    bool tapTab(Vec2 at);
    /// A button that only answers: the input gate shuts for half a second.
    bool tapFeedback(Sprite* button, Vec2 at);

    std::array<Sprite*, kPages> tabs_{};
    std::array<Label*, kPages> tabLabels_{};
    std::array<Layer*, kPages> pages_{};
    std::array<Sprite*, 2> facebook_{};
    std::array<Sprite*, 2> send_{};
    std::array<Label*, 2> sendLabels_{};
};

}  // namespace parvola
