// Method descriptors: the types that name an LSP message's payloads. A
// descriptor is a type only; the handlers read params and write results
// through the payload pair of protocol.lsp/payload.hpp on the types it names.
//
//   using M = lsp::messages::TextDocumentHoverRequest;
//   auto params = lsp::read_payload<M::Params>(json);   // HoverParams
//   boost::json::value result = lsp::write_payload(M::Result{}, {});
//
// `void` stands where the protocol defines no payload: a request without
// params is Request<R(), ...>, one whose result is always null has R void.
#pragma once

#include <cstdint>

namespace vorlan::protocol {

/// Who sends a message. One byte.
enum class MessageDirection : std::uint8_t { ClientToServer = 0, ServerToClient = 1, Both = 2 };

template <typename Signature, typename PartialResult, typename ErrorData, typename RegistrationOptions,
          MessageDirection Direction>
struct Request;

/// A request: its result, params, partial result, error data and
/// registration options.
template <typename R, typename P, typename PartialResultT, typename ErrorDataT, typename RegistrationOptionsT,
          MessageDirection Direction>
struct Request<R(P), PartialResultT, ErrorDataT, RegistrationOptionsT, Direction> {
  using Result = R;
  using Params = P;
  using PartialResult = PartialResultT;
  using ErrorData = ErrorDataT;
  using RegistrationOptions = RegistrationOptionsT;
  static constexpr bool is_request = true;
  static constexpr MessageDirection direction = Direction;
};

/// A request without params ("shutdown", the refresh requests).
template <typename R, typename PartialResultT, typename ErrorDataT, typename RegistrationOptionsT,
          MessageDirection Direction>
struct Request<R(), PartialResultT, ErrorDataT, RegistrationOptionsT, Direction>
    : Request<R(int), PartialResultT, ErrorDataT, RegistrationOptionsT, Direction> {
  using Params = void;
};

template <typename Signature, typename RegistrationOptions, MessageDirection Direction>
struct Notification;

/// A notification: its params and registration options.
template <typename P, typename RegistrationOptionsT, MessageDirection Direction>
struct Notification<void(P), RegistrationOptionsT, Direction> {
  using Params = P;
  using RegistrationOptions = RegistrationOptionsT;
  static constexpr bool is_request = false;
  static constexpr MessageDirection direction = Direction;
};

/// A notification without params ("exit").
template <typename RegistrationOptionsT, MessageDirection Direction>
struct Notification<void(), RegistrationOptionsT, Direction> : Notification<void(int), RegistrationOptionsT, Direction> {
  using Params = void;
};

/// A list of descriptors, to go over with a fold.
template <typename... Messages>
struct MessageList {};

}  // namespace vorlan::protocol
