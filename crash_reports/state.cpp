// The crash state, the "crash-handler" thread, the process-wide handlers
// and the hand-off from a crashing thread.
//
// A crashing thread does as little as it can: it marks itself, builds its
// context on its own stack, pushes a pointer into the fixed queue, posts a
// semaphore (sem_post is async-signal-safe) and sleeps. Formatting, symbol
// lookup, file writing and the upload run on the handler thread, started at
// install so that no thread has to be created in a broken process.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <thread>

#include <pthread.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <unistd.h>

#include "core/crash_hooks.hpp"
#include "core/fd_write.hpp"
#include "core/process.hpp"
#include "crash_reports/detail.hpp"
#include "crash_reports/throw_site.hpp"

namespace vorlan::crash_reports {
namespace {

constexpr std::string_view nested_crash_message =
    "Vorlan has crashed while generating a crash trace... Aborting immediately.";
static_assert(nested_crash_message.size() == 74);

constexpr int fatal_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t alternate_stack_bytes = 64 * 1024;

enum Started : std::uint8_t { not_started = 0, starting = 1, running = 2, start_failed = 3 };
enum Phase : std::uint8_t { idle = 0, crashed = 1, exiting = 2 };

/// One per process, never destroyed: a forked child inherits a `std::thread`
/// it does not have, whose destructor must never run there.
struct CrashState {
  std::thread thread;
  std::atomic<std::uint8_t> started{not_started};
  std::atomic<std::uint8_t> phase{idle};
  sem_t event{};
  /// The process whose handler thread `thread` is; a forked child differs.
  std::atomic<pid_t> owner{0};
};

CrashState& state() noexcept {
  static CrashState* const s = [] {
    auto* created = new CrashState;
    ::sem_init(&created->event, 0, 0);
    return created;
  }();
  return *s;
}

thread_local bool thread_crashing = false;


[[noreturn]] void sleep_then_exit() noexcept {
  // Bounds the report, its copy and its upload: the handler thread ends
  // the process long before.
  timespec remaining{600, 0};
  while (::nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
  }
  std::_Exit(1);
}

[[noreturn]] void on_terminate() noexcept {
  enter_crash();
  MaybeExceptionContext context("Terminate called without an active exception",
                                "Terminate called after throwing an instance of");
  raise_crash(context);
}

void on_signal(int signal, siginfo_t*, void*) {
  enter_crash();
  SignalContext context(signal);
  raise_crash(context);
}

/// An alternate signal stack of this thread, released when it ends.
struct AlternateStack {
  void* memory = nullptr;
  ~AlternateStack() {
    if (memory == nullptr) return;
    stack_t disable{};
    disable.ss_flags = SS_DISABLE;
    ::sigaltstack(&disable, nullptr);
    ::munmap(memory, alternate_stack_bytes);
  }
};
thread_local AlternateStack alternate_stack;

void handler_thread_main() {
  vorlan::detail::set_thread_name("crash-handler");
  auto& s = state();
  s.started.store(running);
  s.started.notify_all();
  while (true) {
    while (::sem_wait(&s.event) != 0 && errno == EINTR) {
    }
    const auto phase = s.phase.load();
    if (phase == crashed) {
      // A fault while writing must end the process at once, not leave its
      // context queued for nobody.
      enter_crash();
      ReportFlags flags;
      flags.colour = use_colour();
      write_report([] { return context_queue().pop(); }, flags);
    }
    if (phase == exiting) return;
  }
}

void shutdown_handler_thread() {
  auto& s = state();
  if (s.owner.load() != ::getpid()) return;  // a forked child: not ours
  if (s.phase.exchange(exiting) == crashed) {
    // A crash is being written: let the handler end the process.
    sleep_then_exit();
  }
  ::sem_post(&s.event);
  std::uint8_t now = s.started.load();
  while (now == starting) {
    s.started.wait(now);
    now = s.started.load();
  }
  if (s.thread.joinable() && s.thread.get_id() != std::this_thread::get_id()) s.thread.join();
  // A crash later in the exit (a static destructor) has no handler thread
  // left to wake: it writes its report itself.
  s.started.store(not_started);
  while (context_queue().pop() != nullptr) {
  }
}

void start_handler_thread() {
  // Warm up the unwinder and the module lookup, which load lazily.
  void* frames[10] = {};
  if (capture_frames(0, frames, 10) > 0) (void)object_address(frames[0]);
  auto& s = state();
  s.started.store(starting);
  try {
    s.thread = std::thread(handler_thread_main);
    s.owner.store(::getpid());
  } catch (const std::exception& e) {
    s.started.store(start_failed);
    s.started.notify_all();
    const auto message = fmt::format("Crash-handler warmup failed: {}", e.what());
    write_all_to_fd(STDERR_FILENO, message);
    std::_Exit(1);
  }
}

void install_handlers() {
  std::set_terminate(on_terminate);
  struct sigaction action {};
  action.sa_sigaction = on_signal;
  // SA_NODEFER: a fault inside the handler re-enters it, where the crash
  // flag ends the process at once instead of the kernel's silent kill.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (const int signal : fatal_signals) ::sigaction(signal, &action, nullptr);
  crash_hooks::set_thread_start_hook(&prepare_thread);
  detail_install::register_contract_reporter();
  prepare_thread();
  start_handler_thread();
  std::atexit(shutdown_handler_thread);
}

std::atomic<bool> install_done{false};

}  // namespace

const char* signal_name(int signal) noexcept {
  switch (signal) {
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGSEGV: return "SIGSEGV";
    default: return nullptr;
  }
}

bool ContextQueue::push(CrashContext* context) noexcept {
  const auto index = claimed_.fetch_add(1);
  if (index >= capacity) return false;
  slots_[index].store(context, std::memory_order_release);
  return true;
}

CrashContext* ContextQueue::pop() noexcept {
  const auto index = taken_.load();
  const auto claimed = claimed_.load();
  if (index >= capacity || index >= claimed) return nullptr;
  // The slot was claimed; its pointer follows within instructions unless
  // its thread was stopped in between. Wait a little, then skip it.
  for (int spins = 0; spins < 100000; ++spins) {
    if (auto* context = slots_[index].load(std::memory_order_acquire)) {
      taken_.store(index + 1);
      return context;
    }
    std::this_thread::yield();
  }
  taken_.store(index + 1);
  return pop();
}

ContextQueue& context_queue() noexcept {
  static ContextQueue queue;
  return queue;
}

void enter_crash() noexcept {
  if (thread_crashing) {
    write_all_to_fd(STDERR_FILENO, nested_crash_message);
    std::_Exit(1);
  }
  thread_crashing = true;
}

bool thread_is_crashing() noexcept { return thread_crashing; }

void raise_crash(CrashContext& context) noexcept {
  auto& s = state();
  context_queue().push(&context);
  s.phase.exchange(crashed);
  crash_hooks::set_crash_in_progress(true);
  const auto started = s.started.load();
  const bool have_handler = s.owner.load() == ::getpid() && (started == starting || started == running);
  if (have_handler) {
    ::sem_post(&s.event);
    sleep_then_exit();
  }
  // No handler thread in this process (a forked child, or handlers called
  // before install): write the report here. The crash flag is set, so a
  // fault meanwhile ends the process at once.
  ReportFlags flags;
  flags.colour = use_colour();
  write_report([] { return context_queue().pop(); }, flags);
}

bool is_crashing() noexcept { return state().phase.load() == crashed; }

void prepare_thread() noexcept {
  if (alternate_stack.memory != nullptr) return;
  // The stack's bounds let throw sites be recorded by the fast walk.
  pthread_attr_t attributes;
  if (::pthread_getattr_np(::pthread_self(), &attributes) == 0) {
    void* low = nullptr;
    std::size_t size = 0;
    if (::pthread_attr_getstack(&attributes, &low, &size) == 0 && low != nullptr) {
      const auto begin = reinterpret_cast<std::uintptr_t>(low);
      set_thread_stack_bounds(begin, begin + size);
    }
    ::pthread_attr_destroy(&attributes);
  }
  void* memory = ::mmap(nullptr, alternate_stack_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return;
  stack_t stack{};
  stack.ss_sp = memory;
  stack.ss_size = alternate_stack_bytes;
  if (::sigaltstack(&stack, nullptr) != 0) {
    ::munmap(memory, alternate_stack_bytes);
    return;
  }
  alternate_stack.memory = memory;
}

int install_once() {
  static const int once = [] {
    install_handlers();
    install_done.store(true);
    return 0;
  }();
  return once;
}

bool installed() noexcept { return install_done.load(); }

}  // namespace vorlan::crash_reports
