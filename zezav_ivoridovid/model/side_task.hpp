#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace zezav_ivoridovid {

// A function run beside the caller's own work: on a thread of its own when `beside` is true and
// a thread can be had, else on the caller's thread when the result is taken. The thread is joined
// before the task goes away, so it never outlives what the function reads.
template <typename T>
class SideTask {
public:
    SideTask(std::function<T()> function, bool beside) : function_(std::move(function)) {
        if (!beside) return;
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            // run when taken
        }
    }
    SideTask(const SideTask&) = delete;
    SideTask& operator=(const SideTask&) = delete;
    ~SideTask() { join(); }

    // The function's result; what it threw is thrown here.
    T take() {
        join();
        if (!result_ && !exception_) run();
        if (exception_) std::rethrow_exception(exception_);
        return std::move(*result_);
    }

private:
    void join() {
        if (thread_.joinable()) thread_.join();
    }

    void run() {
        try {
            result_.emplace(function_());
        } catch (...) {
            exception_ = std::current_exception();
        }
    }

    std::function<T()> function_;
    std::optional<T> result_;
    std::exception_ptr exception_;
    std::thread thread_;  // joinable only while the function may still run on it
};

}  // namespace zezav_ivoridovid
