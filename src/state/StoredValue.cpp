/*
 * Moves a setting between memory and the preferences store, choosing the integer or float call at
 * compile time from T.
 */
#include "state/StoredValue.h"

#include <type_traits>

#include "engine/storage/Prefs.h"

namespace Tumblekin {

template <class T>
T StoredValue<T>::Read(T current) const {
    if constexpr (std::is_same_v<T, bool>) {
        // Only a stored 1 means on; any other stored number switches the setting off.
        return engine::Prefs::GetInt(key_, current ? 1 : 0) == 1;
    } else if constexpr (std::is_same_v<T, float>) {
        return engine::Prefs::GetFloat(key_, current);
    } else {
        return engine::Prefs::GetInt(key_, current);
    }
}

template <class T>
void StoredValue<T>::Write() const {
    // Copies have no key, so writing one does nothing.
    if (key_.empty()) return;  // a snapshot
    if constexpr (std::is_same_v<T, bool>) {
        engine::Prefs::SetInt(key_, value_ ? 1 : 0);
    } else if constexpr (std::is_same_v<T, float>) {
        engine::Prefs::SetFloat(key_, value_);
    } else {
        engine::Prefs::SetInt(key_, value_);
    }
}

// The member bodies exist only here, so another T needs its own line, or linking fails.
template class StoredValue<int32_t>;
template class StoredValue<float>;
template class StoredValue<bool>;

}  // namespace Tumblekin
