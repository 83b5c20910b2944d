/*
 * Steps a node's tasks once a frame and lets callbacks start, stop or hold tasks meanwhile, by
 * marking stopped ones first and erasing them only when no pass is running.
 */
#include "engine/scene/task_list.h"

namespace parvola {

void TaskList::stop(const Filter& matches) {
    for (const auto& task : tasks_) task->stopped = task->stopped || matches(*task);
    sweep();
}

void TaskList::stopAll() {
    stop([](const Task&) { return true; });
}

int TaskList::count() const {
    return static_cast<int>(std::ranges::count_if(tasks_, [](const auto& task) { return !task->stopped; }));
}

bool TaskList::has(const Filter& matches) const {
    return std::ranges::any_of(tasks_, [&](const auto& task) { return !task->stopped && matches(*task); });
}

// Tasks started after this call are not yet admitted, so they wait for the next frame.
bool TaskList::admit() {
    for (const auto& task : tasks_) task->admitted = true;
    return !tasks_.empty() && !held_;
}

void TaskList::advance(Seconds frameTime) {
    advancing_ = true;
    // By index, since callbacks append.
    for (std::size_t i = 0; i < tasks_.size() && !held_; ++i) {
        // The reference survives an append, since the list holds pointers.
        Task& task = *tasks_[i];
        if (task.stopped || !task.admitted) continue;
        Turn turn{frameTime, task.stopped, held_};
        if (task.runner(turn)) task.stopped = true;
    }
    advancing_ = false;
    sweep();
}

void TaskList::sweep() {
    // A hold ends with the last live task, so that later ones do not start out held.
    if (count() == 0) held_ = false;
    // A task that stops itself is still on the call stack.
    if (!advancing_) std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

}  // namespace parvola
