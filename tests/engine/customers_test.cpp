/*
 * Checks the data of the customer rigs rather than their drawing: that animations exist with
 * fitting lengths, that the atlas has the pictures they name, and that the rest pose sits where
 * expected around the origin. The suite runs once per name in kCustomers, and that name selects
 * both the rig file and the atlas.
 */
#include <array>
#include <set>

#include "engine/widgets/rig.h"
#include "support/stage.h"

namespace parvola {
namespace {

// The game's customer types, and what it plays on them.
constexpr std::array kCustomers{"OldMan-1", "OldWoman-1", "Boy-1", "Girl1", "Man-1", "Woman-1"};
constexpr std::array kAnimations{"Walk", "Idle",  "Idle_EB", "Happy",     "Random-1",   "Random-2", "Sad",
                                 "Sad2", "Angry", "Cry",     "FullHappy", "FullHappy2", "Done"};

struct Customers : testing::TestWithParam<const char*> {
    Stage stage;
    // A rig that cannot be loaded becomes an empty one, which the check for bones in the first
    // test reports.
    Rig rig = Rig::load(resources().pathOf(std::string{GetParam()} + ".json")).value_or(Rig{});
    Frames parts = resources().framesOf(std::string{GetParam()} + ".atlas");
};

TEST_P(Customers, HaveEveryAnimationOfTheGameAtAnEasyLength) {
    ASSERT_FALSE(rig.bones.empty());
    for (const char* name : kAnimations) {
        ASSERT_TRUE(rig.animations.contains(name)) << name;
        const Seconds length = rig.animations.at(name).length;
        EXPECT_GE(length, 0.8s) << name;
        EXPECT_LE(length, 2.5s) << name;
    }
    EXPECT_NEAR(rig.animations.at("Walk").length.count(), 0.8, 1e-6);
}

TEST_P(Customers, HaveEveryPartThatTheirAnimationsShow) {
    std::set<std::string> shown;
    for (const auto& [name, animation] : rig.animations) {
        for (const Rig::Motion& motion : animation.motions) {
            for (const auto& key : motion.picture) shown.insert(key.value);
        }
    }
    // Pictures set on the bones themselves count too, since a part may never be named by an
    // animation key.
    for (const Rig::Bone& b : rig.bones) shown.insert(b.picture);
    shown.erase("");
    shown.erase("front");  // glasses and a moustache: not everyone's
    for (const std::string& picture : shown) EXPECT_TRUE(parts.contains(picture)) << picture;
}

TEST_P(Customers, StandWithTheirChinAtTheOriginAndTheirBodyBelowIt) {
    const auto atRest = rig.pose("", 0s);
    // Maps the bone's own origin into skeleton coordinates, where y points up.
    const auto placeOf = [&](std::size_t bone) { return atRest.at(bone).toSkeleton(Vec2{}); };
    // In the rig's order: body, the arms, head, hair, flush, fringe, brows, eyes, mouth...
    const Vec2 body = placeOf(0);
    const Vec2 head = placeOf(5);
    const Vec2 eyes = placeOf(10);
    EXPECT_LT(body.y, -200);
    EXPECT_NEAR(head.x, 0, 1);
    EXPECT_LT(head.y, 0);
    EXPECT_GT(eyes.y, 10);
    EXPECT_LT(eyes.y, 40);
}

std::string testName(const testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    // GoogleTest allows no hyphen in a parameter's name, so "OldMan-1" becomes "OldMan1"; the
    // results must also stay distinct.
    std::erase(name, '-');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Everyone, Customers, testing::ValuesIn(kCustomers), testName);

}  // namespace
}  // namespace parvola
