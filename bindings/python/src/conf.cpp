#include "conf.hpp"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "conf/config_loader.hpp"
#include "conf/config_schema.hpp"
#include "fs/file.hpp"
#include "shared/enums.hpp"

namespace nb = nanobind;

namespace vorlan::py {
namespace {

namespace conf = sysml::conf;
using toml::FieldKind;
using toml::FieldSpec;
using toml::RecordSpec;

// ---------------------------------------------------------------------------
// What the properties need at call time, made once at registration. The
// registry is never destroyed: it holds borrowed handles of the enumeration
// classes and their members, which the module keeps alive, and its entries
// are captured by the properties' functions.

/// A Python enumeration over a key table's names; identified by the
/// address of the names (one static table per native enumeration).
struct EnumClass {
  std::span<const std::string_view> names;
  PyObject* type = nullptr;          // borrowed
  std::vector<PyObject*> members;    // borrowed, by value
};

/// The operations of one `FormatPreserved<T>`: the table's address is the
/// identity of T, which a setter compares.
struct PreservedOps {
  const std::type_info* type;
  const RecordSpec* spec;  ///< RecordSchema<FormatPreserved<T>>::spec
  const EnumClass* enumeration;
  int (*fallback)(const void* pair) noexcept;
  void (*set_fallback)(void* pair, int value) noexcept;
  bool* (*preserve)(void* pair) noexcept;
};

/// A record with a Python class.
struct ClassEntry {
  const RecordSpec* spec;
  nb::object (*view)(void* member, nb::handle owner);
  bool (*assign)(void* member, nb::handle value);
};

struct Property {
  const FieldSpec* field;
  const char* owner_name;
  std::string name;
  std::string doc;
  const EnumClass* enumeration = nullptr;
  const ClassEntry* nested = nullptr;
  const PreservedOps* preserved = nullptr;
};

struct Registry {
  std::deque<EnumClass> enums;
  std::deque<ClassEntry> classes;
  std::deque<Property> properties;
  std::deque<std::string> texts;
  std::array<PreservedOps*, 6> preserved{};
  std::size_t preserved_count = 0;
};

Registry& registry() {
  static auto* instance = new Registry();
  return *instance;
}

const EnumClass* find_enum(std::span<const std::string_view> names) {
  auto& enums = registry().enums;
  for (auto it = enums.rbegin(); it != enums.rend(); ++it) {
    if (it->names.data() == names.data()) return &*it;
  }
  return nullptr;
}

const ClassEntry* find_class(const RecordSpec* spec) {
  auto& classes = registry().classes;
  for (auto it = classes.rbegin(); it != classes.rend(); ++it) {
    if (it->spec == spec) return &*it;
  }
  return nullptr;
}

const PreservedOps* find_preserved(const RecordSpec* spec) {
  auto& r = registry();
  for (std::size_t i = 0; i < r.preserved_count; ++i) {
    if (r.preserved[i]->spec == spec) return r.preserved[i];
  }
  return nullptr;
}

[[noreturn]] void refuse(const Property& p, const char* expected, nb::handle value) {
  const std::string message = fmt::format("{}.{}: expected {}, got {}", p.owner_name, p.name, expected,
                                          nb::inst_name(value).c_str());
  throw nb::type_error(message.c_str());
}

// ---------------------------------------------------------------------------
// Enumerations

template <typename E>
void bind_conf_enum(nb::module_& m, const char* name, const char* doc) {
  constexpr auto& names = toml::EnumNames<E>::names;
  std::array<EnumEntry, names.size()> entries{};
  for (std::size_t i = 0; i < names.size(); ++i) entries[i] = EnumEntry{names[i], static_cast<std::int64_t>(i)};
  nb::object type = detail::bind_enum_entries(m, typeid(E), name, doc, EnumKind::Plain, false, sizeof(E),
                                              std::span<const EnumEntry>(entries.data(), entries.size()));
  EnumClass& e = registry().enums.emplace_back();
  e.names = names;
  e.type = type.ptr();
  for (std::size_t i = 0; i < names.size(); ++i) {
    e.members.push_back(type.attr(python_member_name(names[i]).c_str()).ptr());
  }
}

/// The value of `value` as a member of `e`: a member, or an `int` equal to
/// a member's value; -1 when it is neither.
int enum_index(const EnumClass& e, nb::handle value) {
  for (std::size_t i = 0; i < e.members.size(); ++i) {
    if (e.members[i] == value.ptr()) return static_cast<int>(i);
  }
  if (PyLong_Check(value.ptr())) {
    int overflow = 0;
    const long long v = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    if (v == -1 && PyErr_Occurred() != nullptr) PyErr_Clear();
    if (overflow == 0 && v >= 0 && static_cast<std::size_t>(v) < e.members.size()) return static_cast<int>(v);
  }
  return -1;
}

// ---------------------------------------------------------------------------
// FormatPreserved

struct PyFormatPreserved {
  const PreservedOps* ops = nullptr;
  void* value = nullptr;  ///< the pair inside the owner's record
  nb::object owner;
};

template <typename T>
void add_preserved_ops() {
  using P = conf::FormatPreserved<T>;
  static PreservedOps ops{
      &typeid(T),
      &toml::RecordSchema<P>::spec,
      nullptr,
      [](const void* pair) noexcept { return static_cast<int>(static_cast<const P*>(pair)->fallback); },
      [](void* pair, int value) noexcept { static_cast<P*>(pair)->fallback = static_cast<T>(value); },
      [](void* pair) noexcept { return &static_cast<P*>(pair)->preserve; },
  };
  ops.enumeration = find_enum(toml::EnumNames<T>::names);
  auto& r = registry();
  if (find_preserved(ops.spec) == nullptr) r.preserved[r.preserved_count++] = &ops;
}

void bind_format_preserved(nb::module_& m) {
  add_preserved_ops<conf::AlwaysNever>();
  add_preserved_ops<conf::OptionalKw>();
  add_preserved_ops<conf::KwToken>();
  add_preserved_ops<conf::OptionalKwToken>();
  add_preserved_ops<conf::MultiOrder>();
  add_preserved_ops<conf::NullFormat>();
  nb::class_<PyFormatPreserved>(m, "FormatPreserved", nb::sig("class FormatPreserved[T]"),
                                "Formatting option that can either be preserved from source, or overridden.")
      .def_prop_rw(
          "preserve", [](const PyFormatPreserved& p) { return *p.ops->preserve(p.value); },
          [](PyFormatPreserved& p, nb::handle value) {
            if (value.ptr() != Py_True && value.ptr() != Py_False) {
              const std::string message =
                  fmt::format("FormatPreserved.preserve: expected bool, got {}", nb::inst_name(value).c_str());
              throw nb::type_error(message.c_str());
            }
            *p.ops->preserve(p.value) = value.ptr() == Py_True;
          },
          "Controls formatting in majority of cases. Set to ``true`` to preserve tokens and keywords as they "
          "appear in the source code.")
      .def_prop_rw(
          "fallback",
          [](const PyFormatPreserved& p) {
            return nb::borrow(p.ops->enumeration->members[static_cast<std::size_t>(p.ops->fallback(p.value))]);
          },
          [](PyFormatPreserved& p, nb::handle value) {
            const int index = enum_index(*p.ops->enumeration, value);
            if (index < 0) throw std::runtime_error("bad cast");
            p.ops->set_fallback(p.value, index);
          },
          nb::for_getter(nb::sig("def fallback(self) -> T")),
          nb::for_setter(nb::sig("def fallback(self, arg: T, /) -> None")),
          "Controls ``preserve`` formatting for cases when there is no associated source text or ``preserve`` is "
          "false.");
  m.attr("FormatPreserved").attr("__cpp_name__") = "vorlan::py::PyFormatPreserved";
}

// ---------------------------------------------------------------------------
// Properties over the key tables

using StringList = conf::StringList;

nb::object read_string(const std::pmr::string& text) {
  PyObject* s = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "strict");
  if (s == nullptr) throw nb::python_error();
  return nb::steal(s);
}

std::pmr::string string_argument(nb::handle value) {
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(value.ptr(), &size);
  if (data == nullptr) throw nb::python_error();
  return std::pmr::string(data, static_cast<std::size_t>(size));
}

nb::object get_field(const Property& p, void* member, nb::handle self) {
  const FieldSpec& f = *p.field;
  switch (f.kind) {
    case FieldKind::Flag:
      if (f.optional) {
        const auto& v = *static_cast<const std::optional<bool>*>(member);
        if (!v) return nb::none();
        return nb::bool_(*v);
      }
      return nb::bool_(*static_cast<const bool*>(member));
    case FieldKind::Unsigned:
      if (f.optional) {
        const auto& v = *static_cast<const std::optional<std::uint64_t>*>(member);
        if (!v) return nb::none();
        return nb::steal(PyLong_FromUnsignedLongLong(*v));
      }
      return nb::steal(PyLong_FromUnsignedLongLong(*static_cast<const std::uint64_t*>(member)));
    case FieldKind::Enum: {
      const int value = f.enum_value(member);
      if (value < 0) return nb::none();
      return nb::borrow(p.enumeration->members[static_cast<std::size_t>(value)]);
    }
    case FieldKind::Record:
      if (p.preserved != nullptr) {
        return nb::cast(PyFormatPreserved{p.preserved, member, nb::borrow(self)}, nb::rv_policy::move);
      }
      return p.nested->view(member, self);
    case FieldKind::String: {
      const auto& v = *static_cast<const std::optional<std::pmr::string>*>(member);
      if (!v) return nb::none();
      return read_string(*v);
    }
    case FieldKind::StringList: {
      const auto& v = *static_cast<const std::optional<StringList>*>(member);
      if (!v) return nb::none();
      nb::list out;
      for (const auto& s : *v) out.append(read_string(s));
      return out;
    }
  }
  return nb::none();
}

std::uint64_t unsigned_argument(const Property& p, nb::handle value) {
  // Integers through `__index__` only: a float or a text is refused, not
  // truncated or parsed.
  if (PyFloat_Check(value.ptr()) || !PyIndex_Check(value.ptr())) refuse(p, "int", value);
  nb::object index = nb::steal(PyNumber_Index(value.ptr()));
  if (!index.is_valid()) {
    PyErr_Clear();
    refuse(p, "int", value);
  }
  const unsigned long long v = PyLong_AsUnsignedLongLong(index.ptr());
  if (v == static_cast<unsigned long long>(-1) && PyErr_Occurred() != nullptr) {
    PyErr_Clear();
    refuse(p, "int in [0, 2**64 - 1]", value);
  }
  return v;
}

void set_field(const Property& p, void* member, nb::handle value) {
  const FieldSpec& f = *p.field;
  const bool none = value.is_none();
  if (none && !f.optional) refuse(p, "a value", value);
  switch (f.kind) {
    case FieldKind::Flag: {
      if (none) {
        static_cast<std::optional<bool>*>(member)->reset();
        return;
      }
      if (value.ptr() != Py_True && value.ptr() != Py_False) refuse(p, "bool", value);
      const bool v = value.ptr() == Py_True;
      if (f.optional) {
        *static_cast<std::optional<bool>*>(member) = v;
      } else {
        *static_cast<bool*>(member) = v;
      }
      return;
    }
    case FieldKind::Unsigned: {
      if (none) {
        static_cast<std::optional<std::uint64_t>*>(member)->reset();
        return;
      }
      const std::uint64_t v = unsigned_argument(p, value);
      if (f.optional) {
        *static_cast<std::optional<std::uint64_t>*>(member) = v;
      } else {
        *static_cast<std::uint64_t*>(member) = v;
      }
      return;
    }
    case FieldKind::Enum: {
      if (none) {
        f.set_enum_value(member, -1);
        return;
      }
      const int index = enum_index(*p.enumeration, value);
      if (index < 0) refuse(p, nb::inst_name(nb::handle(p.enumeration->type)).c_str(), value);
      f.set_enum_value(member, index);
      return;
    }
    case FieldKind::Record:
      if (p.preserved != nullptr) {
        PyFormatPreserved* other = nullptr;
        if (!nb::try_cast<PyFormatPreserved*>(value, other) || other == nullptr || other->ops != p.preserved) {
          refuse(p, "a FormatPreserved of the same enumeration", value);
        }
        p.preserved->set_fallback(member, p.preserved->fallback(other->value));
        *p.preserved->preserve(member) = *p.preserved->preserve(other->value);
        return;
      }
      if (!p.nested->assign(member, value)) refuse(p, p.nested->spec->name.data(), value);
      return;
    case FieldKind::String: {
      auto& target = *static_cast<std::optional<std::pmr::string>*>(member);
      if (none) {
        target.reset();
        return;
      }
      if (!PyUnicode_Check(value.ptr())) refuse(p, "str", value);
      target = string_argument(value);
      return;
    }
    case FieldKind::StringList: {
      auto& target = *static_cast<std::optional<StringList>*>(member);
      if (none) {
        target.reset();
        return;
      }
      PyObject* o = value.ptr();
      if (PyUnicode_Check(o) || PyBytes_Check(o) || PyByteArray_Check(o) || !PySequence_Check(o)) {
        refuse(p, "a sequence of str", value);
      }
      const Py_ssize_t size = PySequence_Size(o);
      if (size < 0) throw nb::python_error();
      StringList list;
      list.reserve(static_cast<std::size_t>(size));
      for (Py_ssize_t i = 0; i < size; ++i) {
        nb::object item = nb::steal(PySequence_GetItem(o, i));
        if (!item.is_valid()) throw nb::python_error();
        if (!PyUnicode_Check(item.ptr())) refuse(p, "a sequence of str", value);
        list.push_back(string_argument(item));
      }
      target = std::move(list);
      return;
    }
  }
}

template <typename R>
nb::object view_of(void* member, nb::handle owner) {
  return nb::cast(static_cast<R*>(member), nb::rv_policy::reference_internal, owner);
}

template <typename R>
bool assign_to(void* member, nb::handle value) {
  R* from = nullptr;
  if (!nb::try_cast<R*>(value, from) || from == nullptr) return false;
  *static_cast<R*>(member) = *from;
  return true;
}

const char* keep(std::string text) { return registry().texts.emplace_back(std::move(text)).c_str(); }

/// The Python types a property reads and takes, for its signatures.
std::pair<std::string, std::string> python_types(const Property& p) {
  const FieldSpec& f = *p.field;
  const char* none = f.optional ? " | None" : "";
  auto enum_name = [](const EnumClass* e) { return std::string(nb::type_name(nb::handle(e->type)).c_str()); };
  switch (f.kind) {
    case FieldKind::Flag:
      return {fmt::format("bool{}", none), fmt::format("bool{}", none)};
    case FieldKind::Unsigned:
      return {fmt::format("int{}", none), fmt::format("int{}", none)};
    case FieldKind::Enum: {
      const std::string name = enum_name(p.enumeration);
      return {name + none, name + none};
    }
    case FieldKind::Record: {
      const std::string name = p.preserved != nullptr
                                   ? fmt::format("FormatPreserved[{}]", enum_name(p.preserved->enumeration))
                                   : std::string(p.nested->spec->name);
      return {name, name};
    }
    case FieldKind::String:
      return {"str | None", "str | None"};
    case FieldKind::StringList:
      return {"list[str] | None", "collections.abc.Sequence[str] | None"};
  }
  return {"object", "object"};
}

template <typename R, typename... Base>
void bind_record(nb::module_& m) {
  const RecordSpec& spec = toml::RecordSchema<R>::spec;
  const char* class_name = keep(std::string(spec.name));
  nb::class_<R, Base...> cls(m, class_name, keep(std::string(spec.doc)));
  cls.def(nb::init<>());
  for (const FieldSpec& field : spec.fields) {
    if (!field.bound) continue;
    Property& p = registry().properties.emplace_back();
    p.field = &field;
    p.owner_name = class_name;
    p.name = conf_property_name(field.key);
    p.doc = std::string(field.doc);
    if (field.kind == FieldKind::Enum) {
      p.enumeration = find_enum(field.names);
      if (p.enumeration == nullptr) throw std::logic_error("conf: enumeration registered after its first use");
    } else if (field.kind == FieldKind::Record) {
      p.preserved = find_preserved(field.record);
      if (p.preserved == nullptr) {
        p.nested = find_class(field.record);
        if (p.nested == nullptr) throw std::logic_error("conf: record registered after its first use");
      }
    }
    const Property* property = &p;
    const auto [read_type, write_type] = python_types(p);
    const char* getter_sig = keep(fmt::format("def {}(self, /) -> {}", p.name, read_type));
    const char* setter_sig = keep(fmt::format("def {}(self, value: {}, /) -> None", p.name, write_type));
    cls.def_prop_rw(
        p.name.c_str(),
        [property](nb::pointer_and_handle<R> self) {
          return get_field(*property, property->field->member(self.p), self.h);
        },
        [property](R& self, nb::handle value) { set_field(*property, property->field->member(&self), value); },
        nb::for_getter(nb::sig(getter_sig)), nb::for_setter(nb::sig(setter_sig)),
        nb::for_setter(nb::arg("value").none()), p.doc.c_str());
  }
  registry().classes.push_back(ClassEntry{&spec, &view_of<R>, &assign_to<R>});
}

// The records with a class, in registration order (a nested record before
// the record that holds it).
constexpr std::array<const RecordSpec*, 30> record_specs = {
    &toml::RecordSchema<conf::SynthOptions>::spec,
    &toml::RecordSchema<conf::BreakOptions>::spec,
    &toml::RecordSchema<conf::WhileLoopParentheses>::spec,
    &toml::RecordSchema<conf::MergeOptions>::spec,
    &toml::RecordSchema<conf::BinaryEndsFormat>::spec,
    &toml::RecordSchema<conf::RedefinesKeyword>::spec,
    &toml::RecordSchema<conf::ActionKeyword>::spec,
    &toml::RecordSchema<conf::OccurrenceKeyword>::spec,
    &toml::RecordSchema<conf::FirstKeyword>::spec,
    &toml::RecordSchema<conf::OfKeyword>::spec,
    &toml::RecordSchema<conf::RefKeyword>::spec,
    &toml::RecordSchema<conf::FromKeyword>::spec,
    &toml::RecordSchema<conf::FeatureKeyword>::spec,
    &toml::RecordSchema<conf::SpecializationKeyword>::spec,
    &toml::RecordSchema<conf::CommaOptions>::spec,
    &toml::RecordSchema<conf::ParenthesesFormat>::spec,
    &toml::RecordSchema<conf::DeclFormat>::spec,
    &toml::RecordSchema<conf::KeywordOptions>::spec,
    &toml::RecordSchema<conf::FormatOptions>::spec,
    &toml::RecordSchema<conf::Lint>::spec,
    &toml::RecordSchema<conf::ImpliedRedefinitionHints>::spec,
    &toml::RecordSchema<conf::ConstantHint>::spec,
    &toml::RecordSchema<conf::RefHint>::spec,
    &toml::RecordSchema<conf::EffectiveNameHints>::spec,
    &toml::RecordSchema<conf::ImpliedHeritageHints>::spec,
    &toml::RecordSchema<conf::InlayHints>::spec,
    &toml::RecordSchema<conf::Telemetry>::spec,
    &toml::RecordSchema<conf::Lsp>::spec,
    &toml::RecordSchema<conf::Format>::spec,
    &toml::RecordSchema<conf::Config>::spec,
};

void bind_format_options(nb::module_& m) {
  bind_record<conf::SynthOptions>(m);
  bind_record<conf::BreakOptions>(m);
  bind_record<conf::WhileLoopParentheses>(m);
  bind_record<conf::MergeOptions>(m);
  bind_record<conf::BinaryEndsFormat>(m);
  bind_record<conf::RedefinesKeyword>(m);
  bind_record<conf::ActionKeyword>(m);
  bind_record<conf::OccurrenceKeyword>(m);
  bind_record<conf::FirstKeyword>(m);
  bind_record<conf::OfKeyword>(m);
  bind_record<conf::RefKeyword>(m);
  bind_record<conf::FromKeyword>(m);
  bind_record<conf::FeatureKeyword>(m);
  bind_record<conf::SpecializationKeyword>(m);
  bind_record<conf::CommaOptions>(m);
  bind_record<conf::ParenthesesFormat>(m);
  bind_record<conf::DeclFormat>(m);
  bind_record<conf::KeywordOptions>(m);
  bind_record<conf::FormatOptions>(m);
  m.attr("FormatOptions").attr("__cpp_name__") = "vorlan::sysml::conf::FormatOptions";
}

// ---------------------------------------------------------------------------
// load_config

/// The path as the file system's bytes (`os.fsencode`'s rule), so that a
/// name that is not valid UTF-8 still names its file.
std::string path_bytes(nb::handle path) {
  nb::object fs_path = nb::steal(PyOS_FSPath(path.ptr()));
  if (!fs_path.is_valid()) throw nb::python_error();
  nb::object bytes;
  if (PyUnicode_Check(fs_path.ptr())) {
    bytes = nb::steal(PyUnicode_EncodeFSDefault(fs_path.ptr()));
    if (!bytes.is_valid()) throw nb::python_error();
  } else {
    bytes = fs_path;
  }
  char* data = nullptr;
  Py_ssize_t size = 0;
  if (PyBytes_AsStringAndSize(bytes.ptr(), &data, &size) != 0) throw nb::python_error();
  return std::string(data, static_cast<std::size_t>(size));
}

nb::object load_config(nb::handle path) {
  const std::string bytes = path_bytes(path);
  auto loaded = conf::load_config(fs::PathView(bytes));
  if (loaded) return nb::cast(std::move(loaded->config), nb::rv_policy::move);

  const toml::FileError& error = loaded.error();
  std::string text;
  if (const auto* code = std::get_if<std::error_code>(&error.kind)) {
    text = code->message();
  } else {
    text = toml::to_string(static_cast<const toml::Error&>(error));
  }
  nb::object shown = nb::steal(PyUnicode_DecodeFSDefaultAndSize(bytes.data(), static_cast<Py_ssize_t>(bytes.size())));
  if (!shown.is_valid()) throw nb::python_error();
  nb::object message = nb::steal(PyUnicode_FromFormat("%U: %s", shown.ptr(), text.c_str()));
  if (!message.is_valid()) throw nb::python_error();
  PyErr_SetObject(toml::is_not_found(error) ? PyExc_FileNotFoundError : PyExc_RuntimeError, message.ptr());
  throw nb::python_error();
}

}  // namespace

std::span<const toml::RecordSpec* const> conf_record_specs() noexcept { return record_specs; }

namespace {

nb::list conf_schema_table() {
  static constexpr std::array<const char*, 6> kinds = {"flag", "unsigned", "enum", "record", "string", "string_list"};
  nb::list out;
  for (const RecordSpec* spec : record_specs) {
    nb::list fields;
    for (const FieldSpec& f : spec->fields) {
      nb::list names;
      for (std::string_view n : f.names) names.append(nb::str(n.data(), n.size()));
      nb::object nested = nb::none();
      if (f.record != nullptr) {
        // This may run in another module's copy of the tables: a preserved
        // option is recognised by its two keys, not by its address.
        const auto& inner = f.record->fields;
        const bool preserved = inner.size() == 2 && inner[0].key == "fallback" && inner[1].key == "preserve";
        nested = preserved ? nb::str("FormatPreserved") : nb::str(f.record->name.data(), f.record->name.size());
      }
      nb::object property = f.bound ? nb::object(nb::str(conf_property_name(f.key).c_str())) : nb::none();
      fields.append(nb::make_tuple(nb::str(f.key.data(), f.key.size()), property,
                                   kinds[static_cast<std::size_t>(f.kind)], f.optional, nb::tuple(names), nested));
    }
    nb::object base = spec->base != nullptr ? nb::object(nb::str(spec->base->name.data(), spec->base->name.size()))
                                            : nb::none();
    out.append(nb::make_tuple(nb::str(spec->name.data(), spec->name.size()), base, fields));
  }
  return out;
}

}  // namespace

void bind_conf_test_helpers(nb::module_& m) {
  m.def("conf_schema", &conf_schema_table);
  m.def("conf_keyword_rep", [](const conf::KeywordOptions& k) {
    const std::string_view text = toml::enum_name(k.rep.fallback);
    return nb::make_tuple(nb::str(text.data(), text.size()), k.rep.preserve);
  });
}

std::string conf_property_name(std::string_view key) {
  static constexpr std::array<std::string_view, 35> keywords = {
      "False", "None",   "True",    "and",      "as",     "assert", "async",  "await",    "break",
      "class", "continue", "def",   "del",      "elif",   "else",   "except", "finally",  "for",
      "from",  "global", "if",      "import",   "in",     "is",     "lambda", "nonlocal", "not",
      "or",    "pass",   "raise",   "return",   "try",    "while",  "with",   "yield"};
  std::string name(key);
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  for (std::string_view keyword : keywords) {
    if (name == keyword) {
      name.push_back('_');
      break;
    }
  }
  return name;
}

void bind_conf(nb::module_& m) {
  bind_conf_enum<conf::AlwaysNever>(m, "AlwaysNever", "An option to ``always`` print some token, or ``never``.");
  bind_conf_enum<conf::OptionalKw>(m, "OptionalKw", "An option to ``always`` print some token, or ``as-needed``.");
  bind_conf_enum<conf::OptionalToken>(m, "OptionalToken",
                                      "An option to ``always`` print some token, ``never`` print, or print "
                                      "``on-break`` due to line width limits.");
  bind_conf_enum<conf::MultiOrder>(m, "MultiOrder",
                                   "Whether to place ``ordered``, or ``nonunique``, first when printing "
                                   "multiplicity ranges.");
  bind_conf_enum<conf::OptionalKwToken>(m, "OptionalKwToken",
                                        "An option to print a non-word ``token``, word ``keyword``, or ``none``.");
  bind_conf_enum<conf::KwToken>(m, "KwToken", "An option to print a non-word ``token``, or word ``keyword``.");
  bind_conf_enum<conf::MultiPlacement>(
      m, "MultiPlacement", "An option to control multiplicity range placement relative to declaration specializations.");
  bind_conf_enum<conf::OperatorBreak>(m, "OperatorBreak",
                                      "Whether to place operators ``before`` line break, or ``after``.");
  bind_conf_enum<conf::FloatFormat>(m, "FloatFormat", "Synthetic float format");
  bind_conf_enum<conf::NullFormat>(m, "NullFormat", "Whether to print null expressions as ``null``, or ``()``.");

  bind_format_preserved(m);
  bind_format_options(m);

  bind_conf_enum<conf::MultiplicityBoundType>(m, "MultiplicityBoundType",
                                              "Type to check multiplicity range bounds expression result against.");
  bind_conf_enum<conf::DiagnosticSeverity>(m, "DiagnosticSeverity", "Severity of a lint rule.");
  bind_record<conf::Lint>(m);

  bind_conf_enum<conf::NameHintPreference>(m, "NameHintPreference", "Hinted name preference");
  bind_conf_enum<conf::Toggle>(m, "Toggle", "Toggle option");
  bind_record<conf::ImpliedRedefinitionHints>(m);
  bind_record<conf::ConstantHint>(m);
  bind_record<conf::RefHint>(m);
  bind_record<conf::EffectiveNameHints>(m);
  bind_record<conf::ImpliedHeritageHints>(m);
  bind_record<conf::InlayHints>(m);

  bind_conf_enum<conf::CrashTelemAction>(m, "CrashTelemAction", "Action to take on crash in regard to crash reports.");
  bind_conf_enum<conf::Edit>(m, "Edit", "LSP editing scope.");
  bind_record<conf::Telemetry>(m);
  bind_record<conf::Lsp>(m);
  bind_record<conf::Format, conf::FormatOptions>(m);
  bind_record<conf::Config>(m);

  m.def("load_config", &load_config, nb::sig("def load_config(path: str | os.PathLike, /) -> Config"),
        R"(
    Load ``Config`` from the given ``path``.

    Raises ``FileNotFoundError`` if there is no such file, and
    ``RuntimeError`` if loading fails otherwise (a syntax error, a key of the
    wrong type, a file that cannot be read or is not a regular file).
    )");
}

}  // namespace vorlan::py
