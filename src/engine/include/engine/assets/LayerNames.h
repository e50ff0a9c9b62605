#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Layer names the content files may use in place of numbers ("layer": "Ground").
// The physics module owns the names (its layers data file) and fills this in,
// either name by name or with a resolver; content files always accept numbers.
class LayerNames {
public:
    static constexpr int kLayerCount = 32;
    // Returns the layer for a name, or -1 when the resolver does not know it.
    using Resolver = std::function<int(std::string_view name)>;

    static void Register(std::string name, int layer);
    static void SetResolver(Resolver resolver);
    static void Clear();
    // Registered names first, then the resolver; -1 when neither knows the name.
    static int Find(std::string_view name);
};

}  // namespace engine
