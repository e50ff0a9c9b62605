#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Tumblekin {

// A multicast event: subscribers add a handler and remove it by the id they got back.
// Raising runs over a copy, so a handler may unsubscribe itself (or others) while it runs.
template <class... Args>
class GameEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        int id = nextId_++;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { handlers_.clear(); }
    bool HasHandlers() const { return !handlers_.empty(); }
    int Count() const { return static_cast<int>(handlers_.size()); }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot) {
            if (!StillSubscribed(id)) continue;
            handler(args...);
        }
    }

private:
    bool StillSubscribed(int id) const {
        return std::any_of(handlers_.begin(), handlers_.end(), [id](const auto& entry) { return entry.first == id; });
    }
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace Tumblekin
