#pragma once

#include <jni.h>

#include "bridge/host.h"

namespace parvola {

/// Calls static methods of the Java application that loaded the library.
/// A call whose class or method is missing does nothing, and its result is zero.
class JavaHost final : public Host {
public:
    explicit JavaHost(JavaVM& vm) : vm_(vm) {}

    void request(HostRequest what) override;
    void submitScore(const std::string& leaderboard, int score) override;
    void showLeaderboard(const std::string& leaderboard) override;
    void sendScreen(const std::string& name) override;
    Seconds soundDuration(const std::string& file) override;
    bool hasNewerVersion() override;

private:
    JavaVM& vm_;
};

}  // namespace parvola
