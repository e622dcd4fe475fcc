// The dispatcher maps method names to handlers and runs incoming calls.
//
// A call is bound (its params converted to the handler's record) and its
// handler started as a coroutine on the dispatcher's executor. Methods are
// *ordered* or *concurrent*: ordered calls start their handlers in the order
// the calls were dispatched (each waits until every ordered call dispatched
// before it has passed its turn), concurrent ones as soon as the executor
// runs them. A turn is passed before the handler runs: a handler that
// suspends does not hold up the next ordered call, so ordering fixes the
// start order, not the finish order.
//
// Threads. `dispatch` is called from one thread at a time (the connection's
// thread); binding, turn tests and hand-overs run on the dispatcher's
// executor; handlers may suspend and complete anywhere, and the call then
// completes on the thread that completed the handler. `add_method` may run
// while calls are dispatched: a call keeps its own reference to its method.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include <boost/json/value.hpp>
#include <boost/json/value_from.hpp>
#include <boost/json/value_to.hpp>
#include <boost/system/result.hpp>

#include "core/coro/executor.hpp"
#include "core/coro/result.hpp"
#include "core/signal.hpp"
#include "core/utility.hpp"
#include "jsonrpc/errors.hpp"
#include "protocol/types.hpp"

namespace spdlog {
class logger;
}

namespace vorlan {

class Dispatcher {
 public:
  /// The value of a call, or its error record.
  using MethodOutcome = std::variant<boost::json::value, jsonrpc::error>;

  /// One byte of options; bit 0 makes the method concurrent.
  enum class HandlerOptions : std::uint8_t { None = 0, Concurrent = 1 };

  class BoundMethod;

  /// A registered method. `bind` converts params into a ready call.
  class Method {
   public:
    using bind_function = boost::system::result<std::unique_ptr<BoundMethod>> (*)(Method&, boost::json::value&&);

    explicit Method(bind_function bind, HandlerOptions options = HandlerOptions::None) noexcept
        : bind_(bind), options_(options) {}
    Method(const Method&) = delete;
    Method& operator=(const Method&) = delete;
    virtual ~Method() = default;

    boost::system::result<std::unique_ptr<BoundMethod>> operator()(boost::json::value&& params) {
      return bind_(*this, std::move(params));
    }
    [[nodiscard]] HandlerOptions options() const noexcept { return options_; }
    void set_options(HandlerOptions options) noexcept { options_ = options; }
    [[nodiscard]] bool concurrent() const noexcept {
      return (static_cast<std::uint8_t>(options_) & static_cast<std::uint8_t>(HandlerOptions::Concurrent)) != 0;
    }

   private:
    bind_function bind_;
    HandlerOptions options_;
  };

  /// One call, converted and ready to run.
  class BoundMethod {
   public:
    using invoke_function = coro::result<MethodOutcome> (*)(BoundMethod&, std::stop_token);

    BoundMethod(Method* method, invoke_function invoke) noexcept : method(method), invoke_(invoke) {}
    BoundMethod(const BoundMethod&) = delete;
    BoundMethod& operator=(const BoundMethod&) = delete;
    virtual ~BoundMethod() = default;

    coro::result<MethodOutcome> operator()(std::stop_token token) { return invoke_(*this, std::move(token)); }

    Method* method;  // not owning: the running call holds the method

   private:
    invoke_function invoke_;
  };

  template <typename R, typename... Args>
  class BoundTypedMethod;

  /// A method whose handler takes Args (none or one params record) and a
  /// stop token and returns `coro::result<R>`; R is void or has a writer.
  template <typename R, typename... Args>
  class TypedMethod final : public Method {
    static_assert(sizeof...(Args) <= 1, "a method takes at most one params record");

   public:
    using handler_type = std::function<coro::result<R>(Args..., std::stop_token)>;

    TypedMethod(handler_type handler, HandlerOptions options) : Method(&bind, options), handler(std::move(handler)) {}

    handler_type handler;

   private:
    static boost::system::result<std::unique_ptr<BoundMethod>> bind(Method& self, boost::json::value&& params) {
      auto& method = static_cast<TypedMethod&>(self);
      if constexpr (sizeof...(Args) == 0) {
        return std::unique_ptr<BoundMethod>(new BoundTypedMethod<R>(&method, std::tuple<>()));
      } else {
        auto args = deserialize_args<Args...>(params);
        if (!args) return args.error();
        return std::unique_ptr<BoundMethod>(new BoundTypedMethod<R, Args...>(&method, std::move(*args)));
      }
    }
  };

  template <typename R, typename... Args>
  class BoundTypedMethod final : public BoundMethod {
   public:
    BoundTypedMethod(TypedMethod<R, Args...>* method, std::tuple<Args...> args)
        : BoundMethod(method, &invoke), args(std::move(args)) {}

    std::tuple<Args...> args;

   private:
    static coro::result<MethodOutcome> invoke(BoundMethod& self, std::stop_token token) {
      auto& bound = static_cast<BoundTypedMethod&>(self);
      auto& method = static_cast<TypedMethod<R, Args...>&>(*bound.method);
      coro::result<R> running = std::apply(
          [&](Args&... args) { return method.handler(std::move(args)..., std::move(token)); }, bound.args);
      if (!running) throw coro::errors::empty_result("The handler returned a result that holds no task");
      if constexpr (std::is_void_v<R>) {
        co_await std::move(running);
        co_return MethodOutcome(boost::json::value());
      } else {
        co_return MethodOutcome(boost::json::value_from(co_await std::move(running)));
      }
    }
  };

  /// `executor` runs every call's binding and handler start; required.
  explicit Dispatcher(std::shared_ptr<coro::executor> executor);
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;
  ~Dispatcher();

  /// Registers (or replaces) the method `name`. The name's text must live
  /// for the whole run (in practice a literal). A replaced method lives on
  /// while calls still hold it.
  void add_method(static_string_view name, std::shared_ptr<Method> method,
                  HandlerOptions options = HandlerOptions::None);
  /// Registers (or replaces) the method that receives "$/progress" of
  /// `token` (compared in canonical form).
  void add_progress_method(protocol::ProgressToken token, std::shared_ptr<Method> method,
                           HandlerOptions options = HandlerOptions::None);

  /// Runs one call. An unknown method: -32601 "Method {name} not found",
  /// after the matching unhandled signal, except that a notification whose
  /// name starts with "$/" is ignored (null). The result fails only when a
  /// handler raises something that is not a std::exception, or a slot of
  /// an unhandled signal raises. One thread at a time.
  coro::result<MethodOutcome> dispatch(bool is_notification, std::string_view name, boost::json::value params,
                                       std::stop_token token);

  using UnhandledSignal = detail::SignalState<void(std::string_view, boost::json::value)>;
  using UnhandledProgressSignal = detail::SignalState<void(protocol::ProgressToken, boost::json::value)>;
  /// Emitted for a request (notification) whose method is not registered,
  /// and for a "$/progress" whose token has no method. Connect to listen.
  [[nodiscard]] std::shared_ptr<UnhandledSignal> unhandled_requests() const;
  [[nodiscard]] std::shared_ptr<UnhandledSignal> unhandled_notifications() const;
  [[nodiscard]] std::shared_ptr<UnhandledProgressSignal> unhandled_progress() const;

  [[nodiscard]] const std::shared_ptr<coro::executor>& executor() const noexcept;
  /// Receives the turn messages ("Suspending ...", "Resuming ..."); may be
  /// empty. Set only while no call is dispatched.
  void set_logger(std::shared_ptr<spdlog::logger> logger) noexcept;

  /// Converts params to the handler's argument tuple with the record's
  /// reader; its error passes on unchanged.
  template <typename... Args>
  static boost::system::result<std::tuple<Args...>> deserialize_args(const boost::json::value& params) {
    if constexpr (sizeof...(Args) == 0) {
      return std::tuple<>();
    } else {
      static_assert(sizeof...(Args) == 1);
      using Arg = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
      auto converted = boost::json::try_value_to<Arg>(params);
      if (!converted) return converted.error();
      return std::tuple<Args...>(std::move(*converted));
    }
  }

  /// A method for a handler that takes the Args and a stop token and
  /// returns `coro::result<R>`.
  template <typename R, typename... Args, typename F>
  static std::shared_ptr<Method> normalize_async_handler(F&& handler,
                                                         HandlerOptions options = HandlerOptions::None) {
    return std::make_shared<TypedMethod<R, Args...>>(
        typename TypedMethod<R, Args...>::handler_type(std::forward<F>(handler)), options);
  }

  /// A method for a synchronous handler that takes only the Args and returns
  /// R (or nothing); its exception becomes the call's failure.
  template <typename R, typename... Args, typename F>
  static std::shared_ptr<Method> normalize_any_handler(F&& handler, HandlerOptions options = HandlerOptions::None) {
    return normalize_async_handler<R, Args...>(
        [handler = std::forward<F>(handler)](Args... args, std::stop_token) mutable -> coro::result<R> {
          return run_now<R>(handler, std::move(args)...);
        },
        options);
  }

  struct Impl;

 private:
  template <typename R, typename F, typename... Args>
  static coro::result<R> run_now(F& handler, Args... args) {
    if constexpr (std::is_void_v<R>) {
      handler(std::move(args)...);
      co_return;
    } else {
      co_return handler(std::move(args)...);
    }
  }

  /// Shared with every running call, so a call never outlives what it
  /// touches (turns, tables, signals, logger).
  std::shared_ptr<Impl> impl_;
};

}  // namespace vorlan
