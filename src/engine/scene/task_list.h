#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/action.h"

namespace parvola {

/// The running actions, or the timers, of one node. Their callbacks may change the list while it advances.
class TaskList {
public:
    struct Task {
        Runner runner;
        int tag = -1;      ///< actions are found by tag,
        std::string name;  ///< timers by name
        bool stopped = false;
        bool admitted = false;
    };
    using Filter = std::function<bool(const Task&)>;

    void start(Task task) { tasks_.push_back(std::make_unique<Task>(std::move(task))); }
    void stop(const Filter& matches);
    void stopAll();
    int count() const;
    bool has(const Filter& matches) const;

    /// Holding is tied to the tasks: it does nothing to an empty list, and it ends when the last task is stopped.
    void hold() { held_ = count() > 0; }
    void release() { held_ = false; }

    /// Admits the present tasks to the coming `advance`, so that one started during a frame gets none of its time.
    /// Returns whether there is anything to advance.
    bool admit();
    void advance(Seconds frameTime);

private:
    void sweep();

    std::vector<std::unique_ptr<Task>> tasks_;
    bool held_ = false;
    bool advancing_ = false;
};

}  // namespace parvola
