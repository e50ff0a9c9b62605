#pragma once

namespace Tumblekin {

// A physics layer the game code means by its name in the layer table (physics/layers.json), read
// like the layer number it stands for:
//   const LayerByName kSide2Body{"Player2Body", 11};
//   if (other.layer() == kSide2Body) ...
// The number is the table's; the fallback serves only where no table is loaded (unit fixtures).
class LayerByName {
public:
    constexpr LayerByName(const char* name, int fallback) : name_(name), fallback_(fallback) {}

    operator int() const { return Get(); }
    int Get() const;

    // The layers the fighters' bodies and weapons live on, by side.
    static const LayerByName kSideOneBody;
    static const LayerByName kSideTwoBody;
    static const LayerByName kSideOneWeapon;
    static const LayerByName kSideTwoWeapon;

private:
    const char* name_;
    int fallback_;
};

}  // namespace Tumblekin
