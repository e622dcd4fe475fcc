// Crash contexts, raw stack capture, trace text and the exception in flight.
#include <cstring>
#include <exception>
#include <typeinfo>

#include <cxxabi.h>
#include <dlfcn.h>

#include <boost/core/demangle.hpp>
#include <boost/stacktrace/frame.hpp>
#include <boost/stacktrace/safe_dump_to.hpp>
#include <fmt/color.h>

#include "core/contract.hpp"
#include "core/crash_hooks.hpp"
#include "crash_reports/detail.hpp"
#include "crash_reports/throw_site.hpp"

namespace vorlan::crash_reports {
namespace {

/// The thrown object that an exception pointer refers to. libstdc++'s
/// exception_ptr is exactly that pointer.
const void* object_of(const std::exception_ptr& exception) noexcept {
  static_assert(sizeof(std::exception_ptr) == sizeof(void*));
  const void* object = nullptr;
  std::memcpy(&object, static_cast<const void*>(&exception), sizeof object);
  return object;
}

std::vector<void*> current_stack(std::size_t skip) {
  void* buffer[101] = {};
  const auto count = capture_frames(skip + 1, buffer, 100);
  return {buffer, buffer + count};
}

/// Appends " {type}: {what}" for the exception in flight, or " <unknown>".
void describe_exception(fmt::memory_buffer& out) {
  try {
    throw;
  } catch (const std::exception& e) {
    const auto* type = abi::__cxa_current_exception_type();
    fmt::format_to(std::back_inserter(out), " {}: {}", type ? boost::core::demangle(type->name()) : "std::exception",
                   e.what());
  } catch (...) {
    out.append(std::string_view(" <unknown>"));
  }
}

}  // namespace

std::size_t capture_frames(std::size_t skip, void** out, std::size_t max) noexcept {
  if (max == 0) return 0;
  // safe_dump_to writes a terminating null after the frames (counted in its
  // result): the caller's buffer has `max` + 1 places.
  const auto stored = boost::stacktrace::safe_dump_to(skip + 1, out, (max + 1) * sizeof(void*));
  return stored > 0 ? stored - 1 : 0;
}

std::uintptr_t object_address(void* address) noexcept {
  Dl_info info{};
  const auto raw = reinterpret_cast<std::uintptr_t>(address);
  if (::dladdr(address, &info) != 0 && info.dli_fbase != nullptr) {
    return raw - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
  }
  return raw;
}

std::string clean_function_name(std::string name) {
  if (const auto blank = name.rfind(' '); blank != std::string::npos && blank >= 1 && name[blank - 1] == '+') {
    name.clear();
  }
  return name;
}

std::vector<std::uintptr_t> format_trace(fmt::memory_buffer& out, std::span<void* const> frames, bool colour) {
  auto it = std::back_inserter(out);
  std::vector<std::uintptr_t> objects;
  objects.reserve(frames.size());
  fmt::format_to(it, "Stack trace (most recent call first):\n");
  std::size_t n = 0;
  for (void* address : frames) {
    const auto object = object_address(address);
    objects.push_back(object);
    // A return address points after its call: look up the call itself.
    const boost::stacktrace::frame frame(reinterpret_cast<boost::stacktrace::frame::native_frame_ptr_t>(
        reinterpret_cast<std::uintptr_t>(address) - (n == 0 ? 0 : 1)));
    std::string function = clean_function_name(frame.name());
    if (function.empty()) function = "<unknown>";
    const std::string file = frame.source_file();
    if (colour) {
      fmt::format_to(it, "#{} 0x{:016x} in {}", n, object, fmt::styled(function, fmt::fg(fmt::terminal_color::yellow)));
    } else {
      fmt::format_to(it, "#{} 0x{:016x} in {}", n, object, function);
    }
    if (!file.empty()) {
      const auto shown = vorlan::detail::shorten_source_file_name(file, vorlan::detail::build_tree_prefix());
      fmt::format_to(it, " at {}:{}", shown, frame.source_line());
    }
    out.push_back('\n');
    ++n;
  }
  return objects;
}

CrashContext::CrashContext() noexcept : thread_id(crash_hooks::current_thread_id()) {}

SignalContext::SignalContext(int signal) noexcept : signal_(signal) {
  count_ = capture_frames(0, buffer_.data(), buffer_.size() - 1);
}

void SignalContext::write_message(fmt::memory_buffer& out) {
  const char* name = signal_name(signal_);
  fmt::format_to(std::back_inserter(out), "Signal {} (0x{:x}) was raised", name ? name : "<unknown>", signal_);
}

MaybeExceptionContext::MaybeExceptionContext(std::string_view without_exception, std::string_view with_exception,
                                             Callback callback, void* user)
    : callback_(callback), user_(user) {
  if (std::current_exception()) {
    frames_ = current_exception_frames();
    message_.append(with_exception);
    fmt::memory_buffer description;
    describe_exception(description);
    message_.append(std::string_view(description.data(), description.size()));
  } else {
    message_.append(without_exception);
    frames_ = current_stack(1);
  }
}

void MaybeExceptionContext::write_message(fmt::memory_buffer& out) {
  if (callback_ != nullptr) callback_(user_, out);
  out.append(std::string_view(message_.data(), message_.size()));
}

std::vector<void*> current_exception_frames() {
  const auto exception = std::current_exception();
  if (!exception) return {};
  const auto& record = last_throw();
  if (record.object != nullptr && record.object == object_of(exception)) {
    return {record.frames, record.frames + record.count};
  }
  // Thrown where the wrapper does not reach (inside a shared library): the
  // best we have is where it is being handled.
  return current_stack(1);
}

void guarded_call(FunctionRef<void()> body, FunctionRef<void(const std::exception*)> on_error) {
  try {
    body();
  } catch (const std::exception& e) {
    on_error(&e);
  } catch (...) {
    on_error(nullptr);
  }
}

}  // namespace vorlan::crash_reports
