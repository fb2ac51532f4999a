#include "platform/DelayedCalls.h"

#include <algorithm>
#include <limits>

namespace platform {

void DelayedCalls::Schedule(double now, float delaySeconds, std::function<void()> call) {
    pending_.push_back({now + delaySeconds, nextOrder_++, std::move(call)});
}

void DelayedCalls::RunDue(double now) {
    std::vector<Entry> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [now](const Entry& e) { return e.due > now; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    std::sort(due.begin(), due.end(),
              [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& e : due) e.call();
}

double DelayedCalls::NextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const Entry& e : pending_) due = std::min(due, e.due);
    return due;
}

}  // namespace platform
