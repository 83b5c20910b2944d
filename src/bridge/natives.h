#pragma once

#include <string>
#include <vector>

/// The host's calls into the game, to be made on the game's thread. Each only leaves a value for the screens to find.
/// Those that need the engine do nothing before it has started.
namespace parvola::natives {

using Texts = std::vector<std::string>;

void getReward();
void SignInSuccessfully();
void SignOutSuccessfully();

void PauseView();
void ResumeView();
/// Makes room for the banner by shrinking the running scene.
void ScaleMyView(const std::string& pixels);
bool isSoundFIleExist(const std::string& path);
std::string GetAccessModifier();
void getMountFilePath(const std::string& path);

void isshowFullAdAtLevelScreenFromService(bool flag);
void FullAdClosedCallback(bool flag);
void isAdLoadFirstTimeAtLevelFromService(bool flag);
void isRewardedVideoAdDisplayFromService(bool flag);
void isAdColonyAdAvailable();
void AdColonyVideoShown();

void isMoreAppShowFromService(bool flag);
void getMorePath(const std::string& path);
void getMoreAppImgPath(Texts paths, Texts urls);
void getMoreAppBtnImgPath(Texts paths, Texts urls);
void getMoreAppExtras(std::vector<int> values);

}  // namespace parvola::natives
