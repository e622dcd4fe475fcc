#include "sysml.interpreter/builtins.hpp"

#include <algorithm>
#include <array>
#include <variant>

#include <fmt/format.h>

#include "basic_parser/ast/document.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.interpreter/builtin_bodies.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml::vm {

namespace {

constexpr std::optional<StaticType> typed(TypeKind kind, bool required = true) {
  return StaticType{{kind, Multiplicity::One}, required, {}};
}
constexpr std::optional<StaticType> any{};

constexpr std::optional<StaticType> Str = typed(TypeKind::String);
constexpr std::optional<StaticType> Int = typed(TypeKind::Integer);
constexpr std::optional<StaticType> OptInt = typed(TypeKind::Integer, false);
constexpr std::optional<StaticType> Re = typed(TypeKind::Real);
constexpr std::optional<StaticType> Rat = typed(TypeKind::Rational);
constexpr std::optional<StaticType> Bool = typed(TypeKind::Bool);
constexpr std::optional<StaticType> Cx = typed(TypeKind::Complex);

// Parameter lists, shared between rows of the same shape.
constexpr std::array<std::optional<StaticType>, 1> p_any{any};
constexpr std::array<std::optional<StaticType>, 2> p_any2{any, any};
constexpr std::array<std::optional<StaticType>, 1> p_str{Str};
constexpr std::array<std::optional<StaticType>, 1> p_real{Re};
constexpr std::array<std::optional<StaticType>, 2> p_real2{Re, Re};
constexpr std::array<std::optional<StaticType>, 2> p_int2{Int, Int};
constexpr std::array<std::optional<StaticType>, 1> p_rat{Rat};
constexpr std::array<std::optional<StaticType>, 2> p_rat2{Rat, Rat};
constexpr std::array<std::optional<StaticType>, 3> p_substring{Str, Int, Int};
constexpr std::array<std::optional<StaticType>, 3> p_including_at{any, any, Int};
constexpr std::array<std::optional<StaticType>, 3> p_any_int_optint{any, Int, OptInt};

// -- Adapters -------------------------------------------------------------------------------

// A typed argument after conversion; untyped ones stay values.
using Converted = std::variant<const Value*, double, Integer, Rational, std::string_view, std::optional<Integer>>;

Error cast_failure(const CastError& error) { return Error{"type-error", to_string(error)}; }

std::expected<Converted, Error> convert(const Value& value, const std::optional<StaticType>& type) {
  if (!type) return Converted(&value);
  // The common cases first: an argument already of the parameter's kind.
  if (value.is_integer() && type->descriptor.kind == TypeKind::Integer) {
    return type->required ? Converted(value.get_integer()) : Converted(std::optional<Integer>(value.get_integer()));
  }
  if (value.is_real() && type->descriptor.kind == TypeKind::Real) return Converted(value.get_real());
  switch (type->descriptor.kind) {
    case TypeKind::Real: {
      const auto real = value.to_real();
      if (!real) return std::unexpected(cast_failure(real.error()));
      return Converted(*real);
    }
    case TypeKind::Integer: {
      if (!type->required && value.is_null()) return Converted(std::optional<Integer>());
      const auto integer = value.to_integer();
      if (!integer) return std::unexpected(cast_failure(integer.error()));
      if (!type->required) return Converted(std::optional<Integer>(*integer));
      return Converted(*integer);
    }
    case TypeKind::Rational: {
      const auto rational = value.to_rational();
      if (!rational) return std::unexpected(cast_failure(rational.error()));
      return Converted(*rational);
    }
    case TypeKind::String: {
      const auto text = value.as_string();
      if (!text) return std::unexpected(cast_failure(text.error()));
      return Converted(*text);
    }
    default: return Converted(&value);
  }
}

using Body = std::expected<Value, Error> (*)(std::span<const Converted> arguments);

const Value& untyped(const Converted& argument) { return *std::get<const Value*>(argument); }

std::expected<Value, Error> size_body(std::span<const Converted> arguments) {
  const Value& seq = untyped(arguments[0]);
  if (seq.is_range() && !seq.get_range().end().has_value()) return Value(Integer{0});
  return Value(static_cast<Integer>(seq.size()));
}

bool is_empty(const Value& seq) {
  if (seq.is_range()) return seq.get_range().empty();
  return seq.is_null();
}

std::expected<Value, Error> is_empty_body(std::span<const Converted> arguments) {
  return Value(is_empty(untyped(arguments[0])));
}
std::expected<Value, Error> not_empty_body(std::span<const Converted> arguments) {
  return Value(!is_empty(untyped(arguments[0])));
}
std::expected<Value, Error> length_body(std::span<const Converted> arguments) {
  return Value(static_cast<Integer>(std::get<std::string_view>(arguments[0]).size()));
}


// Bindings of the bodies (builtin_bodies.hpp) to converted arguments.
using builtin::Result;
template <Result (*F)(const Value&)>
Result v1(std::span<const Converted> a) { return F(untyped(a[0])); }
template <Result (*F)(const Value&, const Value&)>
Result v2(std::span<const Converted> a) { return F(untyped(a[0]), untyped(a[1])); }
template <Result (*F)(double)>
Result r1(std::span<const Converted> a) { return F(std::get<double>(a[0])); }
template <Result (*F)(double, double)>
Result r2(std::span<const Converted> a) { return F(std::get<double>(a[0]), std::get<double>(a[1])); }
template <Result (*F)(const Rational&)>
Result q1(std::span<const Converted> a) { return F(std::get<Rational>(a[0])); }
template <Result (*F)(const Rational&, const Rational&)>
Result q2(std::span<const Converted> a) { return F(std::get<Rational>(a[0]), std::get<Rational>(a[1])); }
template <Result (*F)(std::string_view)>
Result s1(std::span<const Converted> a) { return F(std::get<std::string_view>(a[0])); }
template <bool Greater>
Result select(std::span<const Converted> a) { return builtin::compare_select(untyped(a[0]), untyped(a[1]), Greater); }
template <bool (*F)(const Value&) noexcept>
Result b1(std::span<const Converted> a) { return Value(F(untyped(a[0]))); }
Result substring_body(std::span<const Converted> a) {
  return builtin::substring(std::get<std::string_view>(a[0]), std::get<Integer>(a[1]), std::get<Integer>(a[2]));
}
template <bool (*F)(const Value&, const Value&)>
Result b2(std::span<const Converted> a) { return Value(F(untyped(a[0]), untyped(a[1]))); }
template <Value (*F)(const Value&)>
Result w1(std::span<const Converted> a) { return F(untyped(a[0])); }
Result excludes_body(std::span<const Converted> a) { return Value(builtin::excludes(untyped(a[0]), untyped(a[1]))); }
Result equals_body(std::span<const Converted> a) { return Value(untyped(a[0]) == untyped(a[1])); }
Result intersection_body(std::span<const Converted> a) { return builtin::intersection(untyped(a[0]), untyped(a[1])); }
Result including_at_body(std::span<const Converted> a) {
  return builtin::including_at(untyped(a[0]), untyped(a[1]), std::get<Integer>(a[2]));
}
template <Result (*F)(const Value&, Integer, std::optional<Integer>)>
Result positions(std::span<const Converted> a) {
  return F(untyped(a[0]), std::get<Integer>(a[1]), std::get<std::optional<Integer>>(a[2]));
}
Result rat_body(std::span<const Converted> a) { return builtin::rat(std::get<Integer>(a[0]), std::get<Integer>(a[1])); }

// Count check, empty slots as null, conversions from the last parameter to
// the first (so the last failing one decides), then the body.
std::expected<Value, Error> run_adapter(std::span<const std::optional<StaticType>> types, Body body,
                                        std::span<const Value* const> arguments) {
  if (arguments.size() < types.size()) return std::unexpected(Error{"type-error", "insufficient arguments"});
  if (arguments.size() > types.size()) return std::unexpected(Error{"type-error", "too many arguments"});
  static const Value null_value;
  std::array<Converted, 3> converted{};
  for (std::size_t i = types.size(); i-- > 0;) {
    const Value& value = arguments[i] != nullptr ? *arguments[i] : null_value;
    auto result = convert(value, types[i]);
    if (!result) return std::unexpected(std::move(result.error()));
    converted[i] = *result;
  }
  return body(std::span<const Converted>(converted.data(), types.size()));
}

template <std::size_t N, const std::array<std::optional<StaticType>, N>& Types, Body B>
std::expected<Value, Error> adapter(std::span<const Value* const> arguments) {
  return run_adapter(Types, B, arguments);
}

constexpr std::uint64_t required_of(std::span<const std::optional<StaticType>> types) {
  std::uint64_t count = 0;
  for (const auto& type : types) count += (type && type->required) ? 1 : 0;
  return count;
}

struct Row {
  std::string_view name;
  std::optional<StaticType> result;
  std::span<const std::optional<StaticType>> parameters;
  BuiltinFunctionFn evaluate;
};

constexpr std::array<Row, builtin_function_count_value> rows{{
    {"ToString", Str, p_any, &adapter<1, p_any, &v1<&builtin::to_string>>},
    {"rect", Cx, p_real2, &adapter<2, p_real2, &r2<&builtin::rect>>},
    {"polar", Cx, p_real2, &adapter<2, p_real2, &r2<&builtin::polar>>},
    {"re", Re, p_any, &adapter<1, p_any, &v1<&builtin::re>>},
    {"im", Re, p_any, &adapter<1, p_any, &v1<&builtin::im>>},
    {"isZero", Bool, p_any, &adapter<1, p_any, &v1<&builtin::is_zero>>},
    {"isUnit", Bool, p_any, &adapter<1, p_any, &v1<&builtin::is_unit>>},
    {"abs", any, p_any, &adapter<1, p_any, &v1<&builtin::abs>>},
    {"arg", Re, p_any, &adapter<1, p_any, &v1<&builtin::arg>>},
    {"ToComplex", Cx, p_str, &adapter<1, p_str, &s1<&builtin::to_complex>>},
    {"ToBoolean", Bool, p_str, &adapter<1, p_str, &s1<&builtin::to_boolean>>},
    {"allTrue", Bool, p_any, &adapter<1, p_any, &b1<&builtin::all_true>>},
    {"anyTrue", Bool, p_any, &adapter<1, p_any, &b1<&builtin::any_true>>},
    {"max", any, p_any2, &adapter<2, p_any2, &select<true>>},
    {"min", any, p_any2, &adapter<2, p_any2, &select<false>>},
    {"product", any, p_any, &adapter<1, p_any, &v1<&builtin::product>>},
    {"product1", any, p_any2, &adapter<2, p_any2, &v2<&builtin::product1>>},
    {"sum", any, p_any, &adapter<1, p_any, &v1<&builtin::sum>>},
    {"sum0", any, p_any2, &adapter<2, p_any2, &v2<&builtin::sum0>>},
    {"rat", Rat, p_int2, &adapter<2, p_int2, &rat_body>},
    {"numer", Int, p_rat, &adapter<1, p_rat, &q1<&builtin::numer>>},
    {"denom", Int, p_rat, &adapter<1, p_rat, &q1<&builtin::denom>>},
    {"gcd", Rat, p_rat2, &adapter<2, p_rat2, &q2<&builtin::gcd>>},
    {"sqrt", Re, p_real, &adapter<1, p_real, &r1<&builtin::sqrt>>},
    {"floor", Int, p_real, &adapter<1, p_real, &r1<&builtin::floor>>},
    {"round", Int, p_real, &adapter<1, p_real, &r1<&builtin::round>>},
    {"ToRational", Rat, p_any, &adapter<1, p_any, &v1<&builtin::to_rational>>},
    {"ToReal", Re, p_any, &adapter<1, p_any, &v1<&builtin::to_real>>},
    {"ToInteger", Int, p_any, &adapter<1, p_any, &v1<&builtin::to_integer>>},
    {"Length", Int, p_str, &adapter<1, p_str, &length_body>},
    {"Substring", Str, p_substring, &adapter<3, p_substring, &substring_body>},
    {"notEmpty", Bool, p_any, &adapter<1, p_any, &not_empty_body>},
    {"isEmpty", Bool, p_any, &adapter<1, p_any, &is_empty_body>},
    {"size", Int, p_any, &adapter<1, p_any, &size_body>},
    {"includes", Bool, p_any2, &adapter<2, p_any2, &b2<&builtin::includes>>},
    {"excludes", Bool, p_any2, &adapter<2, p_any2, &excludes_body>},
    {"equals", Bool, p_any2, &adapter<2, p_any2, &equals_body>},
    {"same", Bool, p_any2, &adapter<2, p_any2, &equals_body>},
    {"includesOnly", Bool, p_any2, &adapter<2, p_any2, &b2<&builtin::includes_only>>},
    {"union", any, p_any2, &adapter<2, p_any2, &v2<&builtin::union_values>>},
    {"intersection", any, p_any2, &adapter<2, p_any2, &intersection_body>},
    {"including", any, p_any2, &adapter<2, p_any2, &v2<&builtin::union_values>>},
    {"includingAt", any, p_including_at, &adapter<3, p_including_at, &including_at_body>},
    {"excluding", any, p_any2, &adapter<2, p_any2, &v2<&builtin::excluding>>},
    {"excludingAt", any, p_any_int_optint, &adapter<3, p_any_int_optint, &positions<&builtin::excluding_at>>},
    {"subsequence", any, p_any_int_optint, &adapter<3, p_any_int_optint, &positions<&builtin::subsequence>>},
    {"head", any, p_any, &adapter<1, p_any, &w1<&builtin::head>>},
    {"tail", any, p_any, &adapter<1, p_any, &w1<&builtin::tail>>},
    {"last", any, p_any, &adapter<1, p_any, &v1<&builtin::last>>},
    {"deg", Re, p_real, &adapter<1, p_real, &r1<&builtin::deg>>},
    {"rad", Re, p_real, &adapter<1, p_real, &r1<&builtin::rad>>},
    {"sin", Re, p_real, &adapter<1, p_real, &r1<&builtin::sin>>},
    {"cos", Re, p_real, &adapter<1, p_real, &r1<&builtin::cos>>},
    {"tan", Re, p_real, &adapter<1, p_real, &r1<&builtin::tan>>},
    {"cot", Re, p_real, &adapter<1, p_real, &r1<&builtin::cot>>},
    {"arcsin", Re, p_real, &adapter<1, p_real, &r1<&builtin::arcsin>>},
    {"arccos", Re, p_real, &adapter<1, p_real, &r1<&builtin::arccos>>},
    {"arctan", Re, p_real, &adapter<1, p_real, &r1<&builtin::arctan>>},
    {"ToNatural", Int, p_any, &adapter<1, p_any, &v1<&builtin::to_natural>>},
    {"UnitBoundedReal", Re, p_real, &adapter<1, p_real, &r1<&builtin::unit_bounded_real>>},
}};

constexpr std::uint32_t fnv1(std::string_view name) noexcept {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash *= 16777619u;
    hash ^= static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
  }
  return hash;
}

struct HashEntry {
  std::uint32_t hash;
  BuiltinFunctionID id;
};

constexpr std::array<HashEntry, builtin_function_count_value> name_index = [] {
  std::array<HashEntry, builtin_function_count_value> index{};
  for (std::uint32_t i = 0; i < builtin_function_count_value; ++i) index[i] = {fnv1(rows[i].name), i};
  std::ranges::sort(index, {}, &HashEntry::hash);
  return index;
}();

constexpr bool hashes_unique() {
  for (std::size_t i = 1; i < name_index.size(); ++i) {
    if (name_index[i - 1].hash == name_index[i].hash) return false;
  }
  return true;
}
static_assert(hashes_unique(), "the catalogue's names must hash apart");

std::optional<BuiltinFunctionID> lookup(std::string_view package, std::string_view name) noexcept {
  if (package == "CollectionFunctions") return std::nullopt;
  const std::uint32_t hash = fnv1(name);
  const auto* it = std::ranges::lower_bound(name_index, hash, {}, &HashEntry::hash);
  if (it == name_index.end() || it->hash != hash) return std::nullopt;
  // The hash only proposes a row; the name decides.
  if (rows[it->id].name != name) return std::nullopt;
  return it->id;
}

bool in_library(const Element& element) {
  return element.generated_document().document_tier() == DocumentTier::StandardLibrary;
}

}  // namespace

std::uint32_t builtin_function_count() noexcept { return builtin_function_count_value; }

std::string_view builtin_function_name(BuiltinFunctionID id) noexcept {
  return id < builtin_function_count_value ? rows[id].name : std::string_view();
}

std::optional<StaticType> builtin_function_return_type(BuiltinFunctionID id) noexcept {
  return id < builtin_function_count_value ? rows[id].result : std::nullopt;
}

std::span<const std::optional<StaticType>> builtin_function_argument_types(BuiltinFunctionID id) noexcept {
  return id < builtin_function_count_value ? rows[id].parameters : std::span<const std::optional<StaticType>>();
}

std::pair<std::uint64_t, std::uint64_t> builtin_function_argument_count(BuiltinFunctionID id) noexcept {
  if (id >= builtin_function_count_value) return {0, 0};
  return {required_of(rows[id].parameters), rows[id].parameters.size()};
}

std::optional<BuiltinFunctionFn> builtin_function_evaluator(BuiltinFunctionID id) noexcept {
  if (id >= builtin_function_count_value || rows[id].evaluate == nullptr) return std::nullopt;
  return rows[id].evaluate;
}

std::string format_argument_bounds(std::uint64_t lower, std::uint64_t upper) {
  return lower == upper ? fmt::format("{}", lower) : fmt::format("[{}..{}]", lower, upper);
}

std::uint32_t builtin_name_hash(std::string_view name) noexcept { return fnv1(name); }

std::optional<BuiltinFunctionID> find_builtin_function(const Element& function) {
  if (!in_library(function)) return std::nullopt;
  const Element* owner = function.owner();
  if (owner == nullptr) return std::nullopt;
  const auto owner_name = owner->name();
  const auto name = function.name();
  if (!owner_name || !name) return std::nullopt;
  return lookup(owner_name->view(), name->view());
}

std::optional<BuiltinFunctionID> find_builtin_function(std::string_view package, std::string_view name) noexcept {
  return lookup(package, name);
}

std::optional<BuiltinConstantID> find_builtin_constant(const Feature& feature) {
  if (!in_library(feature) || feature.owning_type() != nullptr) return std::nullopt;
  const auto name = feature.declared_name();
  if (!name) return std::nullopt;
  return find_builtin_constant(name->view());
}

std::optional<BuiltinConstantID> find_builtin_constant(std::string_view name) noexcept {
  return name == "pi" ? std::optional<BuiltinConstantID>(0) : std::nullopt;
}

std::uint32_t builtin_constant_count() noexcept { return 1; }

std::string_view builtin_constant_name(BuiltinConstantID id) noexcept { return id == 0 ? "pi" : std::string_view(); }

StaticType builtin_constant_type(BuiltinConstantID id) noexcept {
  if (id == 0) return StaticType{{TypeKind::Real, Multiplicity::One}, true, {}};
  return StaticType{{TypeKind::Element, Multiplicity::Any}, true, {}};
}

Value builtin_constant_value(BuiltinConstantID id) noexcept {
  if (id == 0) return Value(3.141592653589793);
  return Value();
}

}  // namespace vorlan::sysml::vm
