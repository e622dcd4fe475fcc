// The catalogue of built-in functions: the 60 standard-library functions
// the interpreter evaluates natively instead of running their library
// definitions, and the one built-in constant `pi`.
//
// One constant table of rows indexed by `BuiltinFunctionID` (0 to 59): the
// function's simple name, the static type of its result (absent when it
// depends on the arguments) and of each parameter (absent: any value), the
// number of required typed arguments, and the adapter that checks the
// argument count, converts the typed arguments and runs the body
// (builtin_bodies.hpp). Every row has an adapter. Every accessor answers an
// empty form for an identifier above 59 instead of failing.
//
// A built-in is recognised by name, and only among functions of
// standard-library documents: the FNV-1 hash of the name finds a candidate
// row and the names are compared, so a function whose name merely shares
// the hash is not taken for a built-in.
//
// The tables are immutable; adapters are pure and callable from any thread.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "sysml.interpreter/codegen.hpp"
#include "sysml.interpreter/static_type.hpp"
#include "sysml.interpreter/value.hpp"

namespace vorlan::sysml {
class Element;
class Feature;
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

/// The failure of a built-in: a static code ("type-error", "value-error")
/// and an owned message.
struct Error {
  std::string_view code;
  std::string message;
  friend bool operator==(const Error&, const Error&) = default;
};

/// Arguments arrive as one pointer per parameter; a null pointer is an
/// argument the call did not give and reads as the null value.
using BuiltinFunctionFn = std::expected<Value, Error> (*)(std::span<const Value* const> arguments);

struct BuiltinFunction {
  std::string_view name;
  std::optional<StaticType> return_type;
  std::span<const std::optional<StaticType>> argument_types;
  std::uint64_t required_arguments = 0;
  BuiltinFunctionFn evaluate = nullptr;
};

inline constexpr BuiltinFunctionID builtin_function_count_value = 60;
using BuiltinConstantID = std::uint32_t;

[[nodiscard]] std::uint32_t builtin_function_count() noexcept;
/// Empty past 59.
[[nodiscard]] std::string_view builtin_function_name(BuiltinFunctionID id) noexcept;
[[nodiscard]] std::optional<StaticType> builtin_function_return_type(BuiltinFunctionID id) noexcept;
[[nodiscard]] std::span<const std::optional<StaticType>> builtin_function_argument_types(BuiltinFunctionID id) noexcept;
/// (required typed arguments, arity); (0, 0) past 59.
[[nodiscard]] std::pair<std::uint64_t, std::uint64_t> builtin_function_argument_count(BuiltinFunctionID id) noexcept;
/// The adapter; absent past 59.
[[nodiscard]] std::optional<BuiltinFunctionFn> builtin_function_evaluator(BuiltinFunctionID id) noexcept;

/// "2" when both bounds are equal, "[1..3]" otherwise.
[[nodiscard]] std::string format_argument_bounds(std::uint64_t lower, std::uint64_t upper);

/// The 32-bit FNV-1 hash of a name, each byte taken as a signed char.
[[nodiscard]] std::uint32_t builtin_name_hash(std::string_view name) noexcept;

/// The built-in a function of a standard-library document stands for: none
/// in other tiers, for an element without name or without a named owner,
/// and for the functions of "CollectionFunctions".
[[nodiscard]] std::optional<BuiltinFunctionID> find_builtin_function(const Element& function);
/// The same test on a package name and a function name.
[[nodiscard]] std::optional<BuiltinFunctionID> find_builtin_function(std::string_view package,
                                                                     std::string_view name) noexcept;

/// 0 (`pi`) for a feature of a standard-library document, without owning
/// type, declared "pi"; otherwise none.
[[nodiscard]] std::optional<BuiltinConstantID> find_builtin_constant(const Feature& feature);
[[nodiscard]] std::optional<BuiltinConstantID> find_builtin_constant(std::string_view name) noexcept;
[[nodiscard]] std::uint32_t builtin_constant_count() noexcept;
[[nodiscard]] std::string_view builtin_constant_name(BuiltinConstantID id) noexcept;
/// Real (One, required) for 0; (element, Any) for any other.
[[nodiscard]] StaticType builtin_constant_type(BuiltinConstantID id) noexcept;
/// 3.141592653589793 for 0; null for any other.
[[nodiscard]] Value builtin_constant_value(BuiltinConstantID id) noexcept;

}  // namespace vorlan::sysml::vm
