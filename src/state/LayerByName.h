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
    // Bodies of side 1 (the human's fighter).
    static const LayerByName kSideOneBody;
    // Bodies of side 2 (the computer opponents).
    static const LayerByName kSideTwoBody;
    // Weapons of side 1.
    static const LayerByName kSideOneWeapon;
    // Weapons of side 2.
    static const LayerByName kSideTwoWeapon;

private:
    const char* name_;
    int fallback_;
};

}  // namespace Tumblekin
