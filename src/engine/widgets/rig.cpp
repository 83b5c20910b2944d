/*
 * Reads a skeleton's json into plain tables and works out where each bone stands at a given
 * moment. Reading replaces bone names by indices, sorts the keys by time and sets the draw order.
 * Posing then walks the bones once, blending each one's keys and multiplying by its parent's
 * finished transform, so it depends both on the sorted keys and on parents coming before children.
 */
#include "engine/widgets/rig.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/scene/ease.h"

namespace parvola {
namespace {

using Json = nlohmann::json;

Vec2 pairAt(const Json& numbers, std::size_t first) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

Vec2 pairOrOrigin(const Json& object, const char* key) {
    return object.contains(key) ? pairAt(object.at(key), 0) : Vec2{};
}

/// A key is an array: the time, then the value.
template <class Value>
std::vector<Rig::Key<Value>> readKeys(const Json& motion, const char* track) {
    std::vector<Rig::Key<Value>> keys;
    // A track that the motion lacks gives no keys, which leaves the bone at rest in that respect.
    for (const Json& key : motion.value(track, Json::array())) {
        if constexpr (std::same_as<Value, Vec2>) {
            keys.push_back({key.at(0).get<float>(), pairAt(key, 1)});
        } else {
            keys.push_back({key.at(0).get<float>(), key.at(1).get<Value>()});
        }
    }
    std::ranges::stable_sort(keys, {}, &Rig::Key<Value>::time);
    return keys;
}

Rig readRig(const Json& json) {
    Rig rig;
    std::map<std::string, std::size_t> indexOf;
    std::vector<int> depths;
    for (const Json& bone : json.at("bones")) {
        // A parent that has not been read yet makes at() throw, which is what keeps parents before
        // children.
        const auto parent = bone.contains("parent") ? std::optional{indexOf.at(bone.at("parent"))} : std::nullopt;
        indexOf[bone.at("name")] = rig.bones.size();
        rig.bones.push_back({parent, pairOrOrigin(bone, "at"), bone.value("picture", ""), pairOrOrigin(bone, "pivot")});
        depths.push_back(bone.value("z", 0));
    }
    rig.drawOrder.resize(rig.bones.size());
    std::iota(rig.drawOrder.begin(), rig.drawOrder.end(), 0);
    // Equal depths keep the file's order: z values 1, 0, 1 draw the bones 1, 0, 2.
    std::ranges::stable_sort(rig.drawOrder, {}, [&](std::size_t bone) { return depths[bone]; });

    for (const auto& [name, source] : json.at("animations").items()) {
        Rig::Animation animation{Seconds{source.at("length").get<double>()},
                                 std::vector<Rig::Motion>(rig.bones.size())};
        // A loop takes the remainder by the length, so zero would leave no valid time. The
        // exception makes load return no rig at all.
        if (animation.length <= 0s) throw std::domain_error("an animation without length");
        for (const auto& [bone, motion] : source.at("bones").items()) {
            animation.motions[indexOf.at(bone)] = {readKeys<Vec2>(motion, "move"), readKeys<Vec2>(motion, "scale"),
                                                   readKeys<float>(motion, "turn"),
                                                   readKeys<std::string>(motion, "picture")};
        }
        rig.animations[name] = std::move(animation);
    }
    return rig;
}

template <class Value>
Value blendedAt(const std::vector<Rig::Key<Value>>& keys, float time, Value atRest) {
    if (keys.empty()) return atRest;
    // This finds the first key strictly later than the time, so the divisor below is above zero
    // even where keys share a time. Outside the keys the nearest value holds; at time 2 between
    // keys at 1 and 3, sineInOut(0.5) of the difference is added.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Rig::Key<Value>::time);
    if (next == keys.begin()) return next->value;
    const auto last = std::prev(next);
    if (next == keys.end()) return last->value;
    return last->value + (next->value - last->value) * sineInOut((time - last->time) / (next->time - last->time));
}

}  // namespace

std::optional<Rig> Rig::load(const std::filesystem::path& file) {
    try {
        return readRig(Json::parse(std::ifstream{file}));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<Rig::BonePose> Rig::pose(const std::string& animation, Seconds time) const {
    static const Motion kStill;
    const auto playing = animations.find(animation);
    const auto moment = static_cast<float>(time.count());

    std::vector<BonePose> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) {
        // The number of poses made so far is the index of this bone.
        const Motion& motion = playing == animations.end() ? kStill : playing->second.motions[poses.size()];
        const Vec2 scale = blendedAt(motion.scale, moment, {1, 1});
        const Transform local = Transform::placing(bone.at + blendedAt(motion.move, moment, {}), {scale.x, scale.y},
                                                   blendedAt(motion.turn, moment, 0.0f));
        const auto nextPicture = std::ranges::upper_bound(motion.picture, moment, {}, &Key<std::string>::time);
        // Pictures switch at their key instead of blending; before the first key the bone's own
        // shows. The pose holds a view of the rig's string, so the rig must outlive it.
        poses.push_back({bone.parent ? poses[*bone.parent].toSkeleton * local : local,
                         nextPicture == motion.picture.begin() ? bone.picture : std::prev(nextPicture)->value});
    }
    return poses;
}

}  // namespace parvola
