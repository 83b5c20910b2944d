#pragma once

#include "engine/base/seconds.h"
#include "engine/services/audio.h"

namespace parvola {

/// Plays a clip once and returns when what follows it is due: its length, as the host tells it, plus `extraDelay`.
Seconds PlaySFX(const std::string& file, bool stopPrevious = false, Seconds extraDelay = 0s);

// The sounds that many screens share.

inline void TapSound() { audio().playEffect("Other button.mp3"); }
inline void TapButtonSound() { audio().playEffect("ui tap.mp3"); }
inline void ButtonSound() { audio().playEffect("object common tap .mp3"); }
inline void UIBtnTapSound() { audio().playEffect("ui button open close.mp3"); }
inline void Sound_TapSound() { audio().playEffect("level number tap.mp3"); }
inline void Sound_CoinAdd() { audio().playEffect("coin add plus_1.mp3"); }
inline void Sound_CoinGo() { audio().playEffect("coin add plus_2.mp3"); }
inline void Sound_ExtraCoinAdd() { audio().playEffect("coin collect activity done.mp3"); }
inline void Sound_StarFill() { audio().playEffect("progress bar main star (3).mp3"); }
inline void Sound_StarGoInPanel() { audio().playEffect("star go in panel.mp3"); }
inline void PopupOpenSFX() { audio().playEffect("well come pop up in.mp3"); }
inline void PopupCloseSFX() { audio().playEffect("well come pop up out.mp3"); }

inline void playMenuMusic() { audio().playMusic("level screen music.mp3"); }

}  // namespace parvola
