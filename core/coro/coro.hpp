// The coroutine runtime in one include: results, combinators, executors,
// timers, the async lock and the runtime that owns the shared executors.
#pragma once

#include "core/coro/async_lock.hpp"
#include "core/coro/errors.hpp"
#include "core/coro/executor.hpp"
#include "core/coro/executors.hpp"
#include "core/coro/result.hpp"
#include "core/coro/runtime.hpp"
#include "core/coro/task.hpp"
#include "core/coro/timer_queue.hpp"
#include "core/coro/when.hpp"
