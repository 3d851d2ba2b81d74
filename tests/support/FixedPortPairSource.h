// A port source that tests fill: the pairs it yields, or no list at all.
#pragma once

#include "link/PortList.h"

#include <mutex>
#include <optional>
#include <vector>

namespace sorvan {

class FixedPortPairSource final : public PortPairSource {
public:
    explicit FixedPortPairSource(std::optional<std::vector<PortPair>> pairs = std::vector<PortPair>{})
        : pairs_(std::move(pairs)) {}
    void SetPairs(std::optional<std::vector<PortPair>> pairs) {
        std::lock_guard lock(mutex_);
        pairs_ = std::move(pairs);
    }
    std::optional<std::vector<PortPair>> Pairs() const override {
        std::lock_guard lock(mutex_);
        return pairs_;
    }

private:
    mutable std::mutex mutex_; // the search reads on a worker while a test may refill
    std::optional<std::vector<PortPair>> pairs_;
};

} // namespace sorvan
