// The model's enumerations, the operator enumerations, and the two list
// classes `QualifiedName` and `Path` for Python.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/string_view.h>

#include "casters/string_id.hpp"
#include "shared/enums.hpp"
#include "shared/errors.hpp"
#include "sysml.model/enum_conversions.hpp"
#include "sysml.model/enums.hpp"
#include "sysml.model/operators.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml/model_bindings.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {

namespace {

// -- Enumerations ------------------------------------------------------------------

// The entries of a model enumeration from its text table (values from 0).
template <typename E>
constexpr auto model_entries() {
  constexpr auto& names = sysml::EnumTexts<E>::names;
  std::array<EnumEntry, names.size()> entries{};
  for (std::size_t i = 0; i < names.size(); ++i) entries[i] = EnumEntry{names[i], static_cast<std::int64_t>(i)};
  return entries;
}

template <typename E>
void bind_model_enum(nb::module_& scope, const char* name, const char* doc) {
  static constexpr auto entries = model_entries<E>();
  detail::bind_enum_entries(scope, typeid(E), name, doc, EnumKind::Plain, false, sizeof(E),
                            std::span<const EnumEntry>(entries));
}

#define VORLAN_OPERATOR_ENTRY(name, text) EnumEntry{#name, static_cast<std::int64_t>(sysml::Operator::name)},

// Value order, but `Operator` lists Dot, Collect, Index, Select after Comma
// (the order in which its members were always added).
constexpr std::array<EnumEntry, sysml::explicit_operator_count> explicit_operator_entries{
    {VORLAN_EXPLICIT_OPERATORS(VORLAN_OPERATOR_ENTRY)}};
constexpr std::array<EnumEntry, sysml::operator_count> operator_entries = [] {
  std::array<EnumEntry, sysml::operator_count> out{};
  for (std::size_t i = 0; i < explicit_operator_entries.size(); ++i) out[i] = explicit_operator_entries[i];
  out[35] = EnumEntry{"Dot", 36};
  out[36] = EnumEntry{"Collect", 37};
  out[37] = EnumEntry{"Index", 35};
  out[38] = EnumEntry{"Select", 38};
  return out;
}();

#undef VORLAN_OPERATOR_ENTRY

template <typename E>
void bind_operator_enum(nb::module_& scope, const char* name, const char* doc, std::span<const EnumEntry> entries,
                        const char* cpp_name) {
  nb::object cls =
      detail::bind_enum_entries(scope, typeid(E), name, doc, EnumKind::Plain, false, sizeof(E), entries);
  cls.attr("__str__") = nb::cpp_function(
      [](E op) {
        const std::string_view text = sysml::operator_text(op);
        return text.empty() ? std::string_view("unknown") : text;
      },
      nb::is_method(), nb::name("__str__"));
  nb::object staticmethod = nb::module_::import_("builtins").attr("staticmethod");
  cls.attr("from_string") = staticmethod(nb::cpp_function(
      [cpp_name](std::string_view text) {
        if (auto op = sysml::enum_from<E>(text)) return *op;
        throw nb::value_error(fmt::format("Cannot convert {:?} to {}", text, cpp_name).c_str());
      },
      "text"_a, nb::name("from_string"),
      "Convert an operator string to a corresponding enum value.\n\nRaises ``ValueError`` if conversion fails."));
}

constexpr std::array<EnumEntry, 4> sema_state_entries{{{"none", 0}, {"active", 1}, {"resolved", 2}, {"cached", 3}}};

// The class docstring of a metamodel enumeration: the header sentence; the
// specification's own texts are filled in with the metaclass docstrings.
#define VORLAN_ENUM_DOC(name, spec) "\n    Implementation of ``" name "`` defined in the " spec " specification.\n  "

}  // namespace

void bind_model_enums(nb::module_& scope) {
  using namespace sysml::api;
  bind_model_enum<FeatureDirectionKind>(scope, "FeatureDirectionKind", VORLAN_ENUM_DOC("FeatureDirectionKind", "KerML"));
  bind_model_enum<PortionKind>(scope, "PortionKind", VORLAN_ENUM_DOC("PortionKind", "SysML"));
  bind_model_enum<RequirementConstraintKind>(scope, "RequirementConstraintKind",
                                             "\n    Implementation of ``RequirementConstraintKind`` defined in the "
                                             "SysML\n    specification.\n  ");
  bind_model_enum<StateSubactionKind>(scope, "StateSubactionKind", VORLAN_ENUM_DOC("StateSubactionKind", "SysML"));
  bind_model_enum<TransitionFeatureKind>(scope, "TransitionFeatureKind",
                                         VORLAN_ENUM_DOC("TransitionFeatureKind", "SysML"));
  bind_model_enum<TriggerKind>(scope, "TriggerKind", VORLAN_ENUM_DOC("TriggerKind", "SysML"));
  bind_model_enum<VisibilityKind>(scope, "VisibilityKind", VORLAN_ENUM_DOC("VisibilityKind", "KerML"));
  bind_operator_enum<sysml::ExplicitOperator>(scope, "ExplicitOperator",
                                              "Operator that can be declared explicitly, e.g. excluding ``select``.",
                                              explicit_operator_entries, "vorlan::sysml::ExplicitOperator");
  bind_operator_enum<sysml::Operator>(scope, "Operator", "Any operator, including implicit operators",
                                      operator_entries, "vorlan::sysml::Operator");
  detail::bind_enum_entries(scope, typeid(sysml::SemaState), "SemaState",
                            "\n      Semantic resolution state of ``Elements``.\n\n"
                            "      Sema will use this information to discard duplicate work, e.g. when resolving\n"
                            "      elements in a group of related documents.\n    ",
                            EnumKind::Plain, false, sizeof(sysml::SemaState), sema_state_entries);
}

#undef VORLAN_ENUM_DOC

// -- QualifiedName and Path -------------------------------------------------------

namespace {

// The segment conversions of the two list classes.
struct NameTraits {
  using Value = sysml::QualifiedName;
  using Segment = sysml::NameSegment;

  static Segment from_python(nb::handle item) {
    if (!PyUnicode_Check(item.ptr())) {
      throw nb::type_error(
          fmt::format("QualifiedName segments are str, not {}", nb::str(item.type().attr("__name__")).c_str()).c_str());
    }
    return Segment{nb::cast<StringID>(item)};
  }
  static nb::object to_python(const Segment& segment) { return nb::cast(segment.name); }
  static void write(fmt::memory_buffer& out, const Value& value) { fmt::format_to(std::back_inserter(out), "{}", value); }
};

struct PathTraits {
  using Value = sysml::Path;
  using Segment = sysml::PathSegment;

  static Segment from_python(nb::handle item) {
    if (PyUnicode_Check(item.ptr())) return sysml::NameSegment{nb::cast<StringID>(item)};
    return static_cast<std::uint32_t>(unsigned_index(item, "path index", 0xFFFFFFFFu));
  }
  static nb::object to_python(const Segment& segment) {
    if (const auto* name = std::get_if<sysml::NameSegment>(&segment)) return nb::cast(name->name);
    return nb::cast(std::get<std::uint32_t>(segment));
  }
  static void write(fmt::memory_buffer& out, const Value& value) { sysml::write_path(out, value); }
};

/// Iterates a list object's segments; keeps the list alive.
template <typename Traits>
struct SegmentIterator {
  nb::object owner;
  std::size_t index = 0;
};

template <typename Traits>
auto& segments_of(typename Traits::Value& value) {
  return value.segments;
}

template <typename Traits>
std::pair<std::size_t, std::size_t> slice_range(nb::slice slice, std::size_t size, std::size_t& step_out,
                                                std::size_t& count) {
  auto [start, stop, step, length] = slice.compute(size);
  step_out = static_cast<std::size_t>(step);
  count = length;
  return {static_cast<std::size_t>(start), static_cast<std::size_t>(stop)};
}

template <typename Traits>
nb::class_<typename Traits::Value> bind_segment_list(nb::module_& scope, const char* name, const char* item_type,
                                                    const char* doc) {
  using Value = typename Traits::Value;
  using Iterator = SegmentIterator<Traits>;
  nb::class_<Value> cls(scope, name, nb::sig(fmt::format("class {}(typing.Sequence[{}])", name, item_type).c_str()),
                        doc);
  nb::class_<Iterator>(cls, "Iterator")
      .def("__iter__", [](nb::handle self) { return nb::borrow(self); })
      .def("__next__", [](Iterator& it) {
        auto& segments = nb::cast<Value&>(it.owner).segments;
        if (it.index >= segments.size()) throw nb::stop_iteration();
        return Traits::to_python(segments[it.index++]);
      });

  auto wrap = [](Value& self, std::int64_t index) {
    return static_cast<std::size_t>(wrap_index(index, self.segments.size()));
  };
  cls.def(nb::init<>())
      .def("__init__",
           [](Value* self, const Value& other) { new (self) Value(other); }, "other"_a)
      .def("__init__",
           [](Value* self, nb::iterable items) {
             Value value;
             for (nb::handle item : items) value.segments.push_back(Traits::from_python(item));
             new (self) Value(std::move(value));
           },
           "iterable"_a)
      .def("__len__", [](const Value& self) { return self.segments.size(); })
      .def("__bool__", [](const Value& self) { return !self.segments.empty(); })
      .def("__iter__", [](nb::handle self) { return Iterator{nb::borrow(self), 0}; })
      .def("__str__",
           [](const Value& self) {
             fmt::memory_buffer out;
             Traits::write(out, self);
             return std::string(out.data(), out.size());
           })
      .def("__repr__",
           [name](nb::handle self) {
             nb::list items;
             for (const auto& s : nb::cast<Value&>(self).segments) items.append(Traits::to_python(s));
             return fmt::format("{}({})", name, nb::repr(items).c_str());
           })
      .def("__getitem__", [wrap](Value& self, std::int64_t i) { return Traits::to_python(self.segments[wrap(self, i)]); })
      .def("__getitem__",
           [](Value& self, nb::slice slice) {
             std::size_t step = 0, count = 0;
             auto [start, stop] = slice_range<Traits>(slice, self.segments.size(), step, count);
             (void)stop;
             Value out;
             if constexpr (requires { out.to_owning_membership; }) out.to_owning_membership = self.to_owning_membership;
             for (std::size_t k = 0; k < count; ++k) out.segments.push_back(self.segments[start + k * step]);
             return out;
           })
      .def("__setitem__",
           [wrap](Value& self, std::int64_t i, nb::handle item) { self.segments[wrap(self, i)] = Traits::from_python(item); })
      .def("__setitem__",
           [](Value& self, nb::slice slice, nb::iterable items) {
             std::size_t step = 0, count = 0;
             auto [start, stop] = slice_range<Traits>(slice, self.segments.size(), step, count);
             (void)stop;
             std::vector<typename Traits::Segment> values;
             for (nb::handle item : items) values.push_back(Traits::from_python(item));
             if (values.size() != count) {
               throw nb::index_error("The left and right hand side of the slice assignment have mismatched sizes!");
             }
             for (std::size_t k = 0; k < count; ++k) self.segments[start + k * step] = std::move(values[k]);
           })
      .def("__delitem__", [wrap](Value& self, std::int64_t i) { self.segments.erase(self.segments.begin() + wrap(self, i)); })
      .def("__delitem__",
           [](Value& self, nb::slice slice) {
             std::size_t step = 0, count = 0;
             auto [start, stop] = slice_range<Traits>(slice, self.segments.size(), step, count);
             (void)stop;
             // Back to front, so earlier positions stay valid.
             for (std::size_t k = count; k-- > 0;) self.segments.erase(self.segments.begin() + (start + k * step));
           })
      .def("__contains__",
           [](const Value& self, nb::handle item) {
             try {
               const auto segment = Traits::from_python(item);
               return std::ranges::find(self.segments, segment) != self.segments.end();
             } catch (const nb::builtin_exception&) {
               return false;
             }
           })
      .def("__eq__", [](const Value& a, const Value& b) { return a == b; })
      .def("__ne__", [](const Value& a, const Value& b) { return !(a == b); })
      .def("append", [](Value& self, nb::handle item) { self.segments.push_back(Traits::from_python(item)); }, "x"_a)
      .def(
          "insert",
          [](Value& self, std::int64_t i, nb::handle item) {
            const auto size = static_cast<std::int64_t>(self.segments.size());
            if (i < 0) i += size;
            if (i < 0 || i > size) throw nb::index_error();
            self.segments.insert(self.segments.begin() + i, Traits::from_python(item));
          },
          "i"_a, "x"_a)
      .def(
          "pop",
          [wrap](Value& self, std::int64_t i) {
            if (self.segments.empty()) throw nb::index_error();
            const std::size_t at = wrap(self, i);
            nb::object out = Traits::to_python(self.segments[at]);
            self.segments.erase(self.segments.begin() + at);
            return out;
          },
          "i"_a = -1)
      .def(
          "extend",
          [](Value& self, nb::iterable items) {
            for (nb::handle item : items) self.segments.push_back(Traits::from_python(item));
          },
          "iterable"_a)
      .def("clear", [](Value& self) { self.segments.clear(); })
      .def(
          "count",
          [](const Value& self, nb::handle item) {
            const auto segment = Traits::from_python(item);
            return std::ranges::count(self.segments, segment);
          },
          "x"_a)
      .def(
          "remove",
          [](Value& self, nb::handle item) {
            const auto segment = Traits::from_python(item);
            auto it = std::ranges::find(self.segments, segment);
            if (it == self.segments.end()) throw nb::value_error();
            self.segments.erase(it);
          },
          "x"_a);
  nb::implicitly_convertible<nb::iterable, Value>();
  return cls;
}

constexpr const char* qualified_name_doc = R"(
    A sequence of qualified name segments that stringifies with unrestricted
    names as needed.

    Unlike a string, it lets segments be queried without parsing the name
    again, and it is cheaper to build: the string is made only when needed.
  )";

constexpr const char* path_doc = R"(
    A sequence of path segments that stringifies with unrestricted names as
    needed.

    Like ``QualifiedName``, but it may contain indices of unnamed elements,
    printed literally after a ``/`` separator. Indices count from 1, as in the
    specification.
  )";

constexpr const char* owning_membership_doc = R"(
    When ``True``, the path leads to the owning membership of the element the
    segments resolve to. This is a flag rather than a segment because an
    owning membership can only be the last segment; formatting adds the
    suffix ``/owningMembership``. Set it only when all segments are names:
    owning memberships of elements without qualified names are encoded purely
    with indices.
  )";

}  // namespace

void bind_names(nb::module_& scope) {
  bind_segment_list<NameTraits>(scope, "QualifiedName", "str", qualified_name_doc);
  bind_segment_list<PathTraits>(scope, "Path", "str | int", path_doc)
      .def_prop_rw(
          "to_owning_membership", [](const sysml::Path& self) { return self.to_owning_membership; },
          [](sysml::Path& self, bool value) { self.to_owning_membership = value; }, nb::arg("value").noconvert(),
          owning_membership_doc);
}

}  // namespace vorlan::py
