#pragma once
// Calls that run once, on the main thread, between frames, after a delay in game time.
// They belong to the scene that scheduled them and are dropped when it is left.
#include <functional>
#include <vector>

namespace platform {

class DelayedCalls {
public:
    void Schedule(double now, float delaySeconds, std::function<void()> call);
    // Runs, in order of their due time, the calls due by `now`. A call scheduled while
    // running waits at least until the next time this runs.
    void RunDue(double now);
    void Clear() { pending_.clear(); }
    size_t Pending() const { return pending_.size(); }
    // The due time of the earliest waiting call; infinity when none waits.
    double NextDue() const;

private:
    struct Entry {
        double due;
        unsigned long order;
        std::function<void()> call;
    };
    std::vector<Entry> pending_;
    unsigned long nextOrder_ = 0;
};

}  // namespace platform
