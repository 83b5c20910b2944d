#pragma once

#include <array>
#include <functional>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/popup.h"

namespace parvola {

/// The eight languages of the translation table, by the flag that offers each.
constexpr std::array kLanguageColumns{13, 19, 10, 4, 54, 25, 24, 29};

/// Whether the picker offers the column.
bool isOfferedLanguage(int column);
/// At the start of a run: back to the language that the player picked last, if the picker still offers it.
void restoreLanguage();

/// The language picker: eight flags, the current one highlighted. A pick rebuilds the hub in the new language.
class LanguageSelection final : public Popup {
public:
    /// `onClosed` runs as the picker closes without a pick.
    explicit LanguageSelection(std::function<void()> onClosed = {});

    const Sprite& flag(int k) const { return *flags_.at(static_cast<std::size_t>(k)); }
    const Sprite& highlight() const { return *highlight_; }

private:
    void Start_Vocal() override;
    void onTap(Vec2 at) override;
    void close() override;
    void pick(int k);

    std::function<void()> onClosed_;
    Sprite* highlight_ = nullptr;
    std::array<Sprite*, kLanguageColumns.size()> flags_{};
};

}  // namespace parvola
