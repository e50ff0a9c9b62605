#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 collision layers: their names and which pairs collide.
class LayerSettings {
public:
    static constexpr int kCount = 32;

    LayerSettings() { Reset(); }
    void Reset();

    bool Collides(int a, int b) const { return (masks_[Index(a)] >> Index(b)) & 1u; }
    void SetCollides(int a, int b, bool collide);
    uint32_t Mask(int layer) const { return masks_[Index(layer)]; }
    const std::string& Name(int layer) const;
    int Find(std::string_view name) const;

    // Reads the layers file; on bad data leaves this unchanged and says why.
    bool Load(const std::string& path, std::string& error);
    // The same from text already read (`source` names it in messages).
    bool Parse(const std::string& text, const std::string& source, std::string& error);

private:
    static int Index(int layer) { return layer & (kCount - 1); }
    std::array<std::string, kCount> names_;
    std::array<uint32_t, kCount> masks_{};
};

}  // namespace engine
