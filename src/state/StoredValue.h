#pragma once

#include <cstdint>
#include <string_view>

namespace Tumblekin {

// One value of the saved game with its settings-store key. Assigning it writes the key at once,
// so the value in memory and the value on disk cannot drift apart. The rare change that must stay
// in memory only says so with SetInMemory; the next PutBackUnsaved returns it to the saved value.
// Integers are stored as 32-bit integers, floats as floats, and on/off switches as the integer 1
// or 0 (a stored number other than 1 reads back as off).
template <class T>
class StoredValue {
public:
    constexpr StoredValue(std::string_view key, T startValue) : key_(key), start_(startValue), value_(startValue) {}

    // A copy is a snapshot for comparing states: it has no key, so nothing assigned to it reaches the
    // store; assigning one saved value to another would hide a write, so that is not allowed.
    constexpr StoredValue(const StoredValue& other) : key_(), start_(other.start_), value_(other.value_) {}
    StoredValue& operator=(const StoredValue&) = delete;

    StoredValue& operator=(T value) {
        value_ = value;
        unsaved_ = false;
        Write();
        return *this;
    }
    StoredValue& operator+=(T amount) { return *this = static_cast<T>(value_ + amount); }
    StoredValue& operator-=(T amount) { return *this = static_cast<T>(value_ - amount); }

    constexpr operator T() const { return value_; }
    constexpr T Get() const { return value_; }
    constexpr std::string_view Key() const { return key_; }

    // A change the saved game must not see; it lasts until the next PutBackUnsaved.
    void SetInMemory(T value) {
        value_ = value;
        unsaved_ = true;
    }
    // Reads the key; an absent key (or one holding another type) leaves the value as it is.
    void Load() {
        value_ = Read(value_);
        unsaved_ = false;
    }
    // Undoes a SetInMemory, where the key exists to read back.
    void PutBackUnsaved() {
        if (unsaved_) Load();
    }
    // The value the process started with, without touching the store.
    void ResetToStart() {
        value_ = start_;
        unsaved_ = false;
    }

private:
    T Read(T current) const;
    void Write() const;

    std::string_view key_;
    T start_;
    T value_;
    bool unsaved_ = false;
};

using StoredInt = StoredValue<int32_t>;
using StoredFloat = StoredValue<float>;
using StoredSwitch = StoredValue<bool>;

extern template class StoredValue<int32_t>;
extern template class StoredValue<float>;
extern template class StoredValue<bool>;

}  // namespace Tumblekin
