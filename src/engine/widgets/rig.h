#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/seconds.h"

namespace parvola {

/// The bones of a skeleton and their animations, as its json file gives them (see `assets/README.md`).
struct Rig {
    struct Bone {
        std::optional<std::size_t> parent;
        Vec2 at;  ///< in the parent bone's space
        std::string picture;
        Vec2 pivot;  ///< the point of the picture that lies on the bone, from its top-left corner
    };

    template <class Value>
    struct Key {
        float time = 0;
        Value value;
    };

    /// What one animation does to one bone. Keys are in time order.
    struct Motion {
        std::vector<Key<Vec2>> move;
        std::vector<Key<Vec2>> scale;
        std::vector<Key<float>> turn;
        std::vector<Key<std::string>> picture;
    };

    struct Animation {
        Seconds length{};
        std::vector<Motion> motions;  ///< one for each bone
    };

    struct BonePose {
        Transform toSkeleton;
        std::string_view picture;
    };

    /// None for a file that is missing or malformed.
    static std::optional<Rig> load(const std::filesystem::path& file);

    /// Every bone at a moment of an animation; at rest for a name that the rig does not have.
    std::vector<BonePose> pose(const std::string& animation, Seconds time) const;

    std::vector<Bone> bones;             ///< parents before their children
    std::vector<std::size_t> drawOrder;  ///< of the bones, from the back
    std::map<std::string, Animation> animations;
};

}  // namespace parvola
