#include "semantic_tokens.hpp"

#include <array>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nanobind/stl/optional.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/string_view.h>

#include "basic_ide/features/semantic_tokens.hpp"
#include "protocol.lsp/generated/enumerations.hpp"
#include "protocol.lsp/generated/records.hpp"
#include "shared/enums.hpp"
#include "shared/errors.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {
namespace {

namespace lsp = protocol::lsp;
using ide::AbsoluteSemanticToken;
using ide::DeltaSemanticToken;
using ide::SemanticTokenModifiersSet;
using ide::SemanticTokensBuilder;

// A token's `modifiers` word is shown to Python as a modifier set that
// refers into the token: the set is exactly that one word.
static_assert(std::is_standard_layout_v<SemanticTokenModifiersSet> &&
              sizeof(SemanticTokenModifiersSet) == sizeof(std::uint64_t));

SemanticTokenModifiersSet* modifiers_of(std::uint64_t& word) noexcept {
  return reinterpret_cast<SemanticTokenModifiersSet*>(&word);
}

// ---------------------------------------------------------------------------
// Live read-only views over the builder's and the records' sequences: each
// read asks the owner again, so a view shows the current contents; its
// iterators re-check the size at every step (tokens discarded between two
// steps end the iteration instead of reading freed memory).

struct SpanView {
  nb::object owner;
  std::size_t (*size)(nb::handle owner);
  nb::object (*at)(nb::handle owner, std::size_t index);
};

struct SpanIterator {
  SpanView view;
  std::size_t next;  ///< forward: the next index; reverse: one past it
  bool reversed;
};

std::size_t view_index(const SpanView& view, std::int64_t index) {
  const auto size = static_cast<std::int64_t>(view.size(view.owner));
  const std::int64_t at = index < 0 ? index + size : index;
  if (at < 0 || at >= size) {
    const std::string message = fmt::format("Index {} is out-of-bounds for container with size {}", index, size);
    throw make_index_error(message.c_str());
  }
  return static_cast<std::size_t>(at);
}

template <typename Owner, typename T, auto Get, nb::object (*Convert)(const T&, nb::handle)>
SpanView make_view(nb::handle owner) {
  return SpanView{
      nb::borrow(owner),
      [](nb::handle o) -> std::size_t { return Get(*nb::inst_ptr<Owner>(o)).size(); },
      [](nb::handle o, std::size_t i) -> nb::object {
        auto span = Get(*nb::inst_ptr<Owner>(o));
        return Convert(span[i], o);
      },
  };
}

nb::object integer(const std::uint64_t& value, nb::handle) { return nb::steal(PyLong_FromUnsignedLongLong(value)); }

template <typename T>
nb::object copy_of(const T& value, nb::handle) {
  return nb::cast(T(value), nb::rv_policy::move);
}

// Edits are handed out as references into their owner (one object per
// edit while it is alive), keeping the owner alive.
nb::object edit_reference(const lsp::SemanticTokensEdit& edit, nb::handle owner) {
  return nb::cast(const_cast<lsp::SemanticTokensEdit*>(&edit), nb::rv_policy::reference_internal, owner);
}

void bind_views(nb::module_& m) {
  nb::class_<SpanIterator>(m, "_SpanIterator")
      .def("__iter__", [](nb::handle self) { return nb::borrow(self); })
      .def("__next__", [](SpanIterator& it) {
        const std::size_t size = it.view.size(it.view.owner);
        if (it.reversed) {
          // Clamp to the current size: tokens may have been discarded.
          if (it.next > size) it.next = size;
          if (it.next == 0) throw nb::stop_iteration();
          return it.view.at(it.view.owner, --it.next);
        }
        if (it.next >= size) throw nb::stop_iteration();
        return it.view.at(it.view.owner, it.next++);
      });
  nb::class_<SpanView>(m, "_SpanView", "A live read-only view of a native sequence; it keeps its owner alive.")
      .def("__len__", [](const SpanView& v) { return v.size(v.owner); })
      .def("__getitem__", [](const SpanView& v, std::int64_t index) { return v.at(v.owner, view_index(v, index)); })
      .def("__iter__", [](const SpanView& v) { return SpanIterator{v, 0, false}; })
      .def("__reversed__", [](const SpanView& v) { return SpanIterator{v, v.size(v.owner), true}; })
      .def("__eq__",
           [](const SpanView& v, nb::handle other) -> nb::object {
             if (!PySequence_Check(other.ptr()) || PyUnicode_Check(other.ptr())) {
               return nb::borrow(Py_NotImplemented);
             }
             nb::list mine;
             for (std::size_t i = 0, n = v.size(v.owner); i < n; ++i) mine.append(v.at(v.owner, i));
             nb::object theirs = nb::steal(PySequence_List(other.ptr()));
             if (!theirs.is_valid()) throw nb::python_error();
             return nb::bool_(mine.equal(theirs));
           })
      .def("__repr__", [](const SpanView& v) {
        nb::list mine;
        for (std::size_t i = 0, n = v.size(v.owner); i < n; ++i) mine.append(v.at(v.owner, i));
        return nb::repr(mine);
      });
}

// ---------------------------------------------------------------------------
// Arguments

/// An unsigned 64-bit integer through `__index__` only.
std::uint64_t uint64_argument(nb::handle value, const char* what) {
  if (PyFloat_Check(value.ptr()) || !PyIndex_Check(value.ptr())) {
    const std::string message = fmt::format("{}: expected int, got {}", what, nb::inst_name(value).c_str());
    throw nb::type_error(message.c_str());
  }
  nb::object index = nb::steal(PyNumber_Index(value.ptr()));
  if (!index.is_valid()) throw nb::python_error();
  const unsigned long long v = PyLong_AsUnsignedLongLong(index.ptr());
  if (v == static_cast<unsigned long long>(-1) && PyErr_Occurred() != nullptr) {
    PyErr_Clear();
    const std::string message = fmt::format("{}: expected int in [0, 2**64 - 1]", what);
    throw nb::type_error(message.c_str());
  }
  return v;
}

std::pmr::vector<unsigned long long> integers_argument(nb::handle sequence, const char* what) {
  PyObject* o = sequence.ptr();
  if (PyUnicode_Check(o) || PyBytes_Check(o) || !PySequence_Check(o)) {
    const std::string message = fmt::format("{}: expected a sequence of int, got {}", what, nb::inst_name(sequence).c_str());
    throw nb::type_error(message.c_str());
  }
  const Py_ssize_t size = PySequence_Size(o);
  if (size < 0) throw nb::python_error();
  std::pmr::vector<unsigned long long> out;
  out.reserve(static_cast<std::size_t>(size));
  for (Py_ssize_t i = 0; i < size; ++i) {
    nb::object item = nb::steal(PySequence_GetItem(o, i));
    if (!item.is_valid()) throw nb::python_error();
    out.push_back(uint64_argument(item, what));
  }
  return out;
}

std::optional<std::pmr::string> optional_text(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return std::pmr::string(*text);
}

nb::object optional_text_out(const std::optional<std::pmr::string>& text) {
  if (!text) return nb::none();
  return nb::str(text->data(), text->size());
}

/// A modifier index: a `SemanticTokenModifiers` member or an `int` from 0
/// to 255 (the one-byte range of the modifier enumeration).
unsigned modifier_index(nb::handle index) {
  if (!PyLong_Check(index.ptr())) {
    const std::string message = fmt::format("modifier index: expected int, got {}", nb::inst_name(index).c_str());
    throw nb::type_error(message.c_str());
  }
  int overflow = 0;
  const long long v = PyLong_AsLongLongAndOverflow(index.ptr(), &overflow);
  if (overflow != 0 || v < 0 || v > 255) {
    PyErr_Clear();
    throw nb::type_error("modifier index: expected an int from 0 to 255");
  }
  return static_cast<unsigned>(v);
}

/// The word as a 32-bit integer, the range of the set's text and `int`
/// forms on every platform.
std::uint64_t checked_word(std::uint64_t bits) {
  if (bits > 0xFFFFFFFFULL) throw std::overflow_error("bitset overflow");
  return bits;
}

// ---------------------------------------------------------------------------
// Enumerations

template <typename E, std::size_t N>
nb::object bind_lsp_enum(nb::module_& lsp_module, nb::module_& ide, const char* name, const char* doc,
                         const std::array<std::string_view, N>& texts, EnumKind kind) {
  std::array<EnumEntry, N> entries{};
  for (std::size_t i = 0; i < N; ++i) entries[i] = EnumEntry{texts[i], static_cast<std::int64_t>(i)};
  nb::object type = detail::bind_enum_entries(lsp_module, typeid(E), name, doc, kind, false, sizeof(E),
                                              std::span<const EnumEntry>(entries.data(), entries.size()));
  ide.attr(name) = type;
  return type;
}

constexpr const char* position_encoding_doc = R"(
    LSP position encoding kind.

    Vorlan works in UTF-8 internally, so that encoding costs nothing; the
    others are converted lazily, avoiding allocations where possible. Use
    ``Utf32`` with Python strings, which are indexed and sliced by code point.

    See https://microsoft.github.io/language-server-protocol/specifications/lsp/3.17/specification/#positionEncodingKind
    )";

constexpr const char* token_types_doc = R"(
    LSP defined semantic token types.

    Technically, this is not a flag enum but ``nanobind`` does not permit arbitrary values otherwise.

    See https://microsoft.github.io/language-server-protocol/specifications/lsp/3.17/specification/#semanticTokenTypes
    and https://code.visualstudio.com/api/language-extensions/semantic-highlight-guide#standard-token-types-and-modifiers
    )";

constexpr const char* token_modifiers_doc = R"(
    LSP defined semantic token modifiers.

    Technically, this is not a flag enum but ``nanobind`` does not permit arbitrary values otherwise.

    See https://microsoft.github.io/language-server-protocol/specifications/lsp/3.17/specification/#semanticTokenModifiers
    and https://code.visualstudio.com/api/language-extensions/semantic-highlight-guide#standard-token-types-and-modifiers
    )";

// ---------------------------------------------------------------------------
// Records of `ide.lsp`

std::span<const unsigned long long> tokens_data(lsp::SemanticTokens& t) { return t.data; }
std::span<const lsp::SemanticTokensEdit> delta_edits(lsp::SemanticTokensDelta& d) { return d.edits; }
std::span<const unsigned long long> edit_data(lsp::SemanticTokensEdit& e) {
  return e.data ? std::span<const unsigned long long>(*e.data) : std::span<const unsigned long long>();
}

nb::object integer_ull(const unsigned long long& value, nb::handle h) {
  return integer(static_cast<std::uint64_t>(value), h);
}

void bind_records(nb::module_& m) {
  nb::class_<lsp::SemanticTokensEdit>(
      m, "SemanticTokensEdit",
      "LSP compatible ``SemanticTokensEdit`` structure.\n\n"
      "See https://microsoft.github.io/language-server-protocol/specifications/lsp/3.17/specification/"
      "#semanticTokensEdit")
      .def(
          "__init__",
          [](lsp::SemanticTokensEdit* self, nb::handle start, nb::handle delete_count, nb::handle data) {
            lsp::SemanticTokensEdit edit;
            edit.start = uint64_argument(start, "start");
            edit.deleteCount = uint64_argument(delete_count, "delete_count");
            if (!data.is_none()) edit.data = integers_argument(data, "data");
            new (self) lsp::SemanticTokensEdit(std::move(edit));
          },
          "start"_a, "delete_count"_a, "data"_a.none() = nb::none(),
          nb::sig("def __init__(self, start: int, delete_count: int, data: collections.abc.Sequence[int] | None = "
                  "None) -> None"))
      .def_prop_rw(
          "start", [](const lsp::SemanticTokensEdit& e) { return static_cast<std::uint64_t>(e.start); },
          [](lsp::SemanticTokensEdit& e, nb::handle v) { e.start = uint64_argument(v, "start"); },
          "The start offset of the edit.")
      .def_prop_rw(
          "delete_count", [](const lsp::SemanticTokensEdit& e) { return static_cast<std::uint64_t>(e.deleteCount); },
          [](lsp::SemanticTokensEdit& e, nb::handle v) { e.deleteCount = uint64_argument(v, "delete_count"); },
          "The count of elements to remove.")
      .def_prop_ro(
          "data",
          [](nb::pointer_and_handle<lsp::SemanticTokensEdit> self) -> nb::object {
            if (!self.p->data) return nb::none();
            return nb::cast(make_view<lsp::SemanticTokensEdit, unsigned long long, &edit_data, &integer_ull>(self.h),
                            nb::rv_policy::move);
          },
          "The elements to insert.");

  nb::class_<lsp::SemanticTokens>(
      m, "SemanticTokens",
      "LSP compatible ``SemanticTokens`` structure.\n\n"
      "See https://microsoft.github.io/language-server-protocol/specifications/lsp/3.17/specification/"
      "#semanticTokens")
      .def(
          "__init__",
          [](lsp::SemanticTokens* self, const std::optional<std::string>& result_id, nb::handle data) {
            lsp::SemanticTokens tokens;
            tokens.resultId = optional_text(result_id);
            if (!data.is_none()) tokens.data = integers_argument(data, "data");
            new (self) lsp::SemanticTokens(std::move(tokens));
          },
          "result_id"_a.none() = nb::none(), "data"_a = nb::list(),
          nb::sig("def __init__(self, result_id: str | None = None, data: collections.abc.Sequence[int] = []) -> "
                  "None"))
      .def_prop_rw(
          "result_id", [](const lsp::SemanticTokens& t) { return optional_text_out(t.resultId); },
          [](lsp::SemanticTokens& t, const std::optional<std::string>& id) { t.resultId = optional_text(id); },
          nb::for_setter(nb::arg("value").none()),
          "An optional result id. A client that supports deltas sends it back, so that the server can answer "
          "with a delta.")
      .def_prop_ro(
          "data",
          [](nb::handle self) {
            return make_view<lsp::SemanticTokens, unsigned long long, &tokens_data, &integer_ull>(self);
          },
          "The actual tokens. Their values depend on the position encoding used when building.");

  nb::class_<lsp::SemanticTokensDelta>(
      m, "SemanticTokensDelta",
      "LSP compatible ``SemanticTokensDelta`` structure.\n\n"
      "See https://microsoft.github.io/language-server-protocol/specifications/lsp/3.17/specification/"
      "#semanticTokensDelta")
      .def(
          "__init__",
          [](lsp::SemanticTokensDelta* self, const std::optional<std::string>& result_id, nb::handle edits) {
            lsp::SemanticTokensDelta delta;
            delta.resultId = optional_text(result_id);
            PyObject* o = edits.ptr();
            if (PyUnicode_Check(o) || !PySequence_Check(o)) throw nb::type_error("edits: expected a sequence of SemanticTokensEdit");
            const Py_ssize_t size = PySequence_Size(o);
            if (size < 0) throw nb::python_error();
            for (Py_ssize_t i = 0; i < size; ++i) {
              nb::object item = nb::steal(PySequence_GetItem(o, i));
              if (!item.is_valid()) throw nb::python_error();
              lsp::SemanticTokensEdit* edit = nullptr;
              if (!nb::try_cast<lsp::SemanticTokensEdit*>(item, edit, false) || edit == nullptr) {
                throw nb::type_error("edits: expected a sequence of SemanticTokensEdit");
              }
              delta.edits.push_back(*edit);
            }
            new (self) lsp::SemanticTokensDelta(std::move(delta));
          },
          "result_id"_a.none() = nb::none(), "edits"_a = nb::list(),
          nb::sig("def __init__(self, result_id: str | None = None, edits: "
                  "collections.abc.Sequence[SemanticTokensEdit] = []) -> None"))
      .def_prop_rw(
          "result_id", [](const lsp::SemanticTokensDelta& t) { return optional_text_out(t.resultId); },
          [](lsp::SemanticTokensDelta& t, const std::optional<std::string>& id) { t.resultId = optional_text(id); },
          nb::for_setter(nb::arg("value").none()), "An optional result id.")
      .def_prop_ro(
          "edits",
          [](nb::handle self) {
            return make_view<lsp::SemanticTokensDelta, lsp::SemanticTokensEdit, &delta_edits, &edit_reference>(self);
          },
          "The semantic token edits to transform a previous result into a new result.");
}

// ---------------------------------------------------------------------------
// Values and the builder of `ide`

template <typename Token>
std::string token_text(const char* name, const std::array<const char*, 5>& fields, const Token& t,
                       const std::array<std::uint64_t, 4>& values) {
  return fmt::format("{} {{\n  .{} = {},\n  .{} = {},\n  .{} = {},\n  .{} = {},\n  .{} = {},\n}}", name, fields[0],
                     values[0], fields[1], values[1], fields[2], values[2], fields[3], values[3], fields[4],
                     checked_word(t.modifiers));
}

void bind_modifier_set(nb::module_& m) {
  nb::class_<SemanticTokenModifiersSet>(m, "SemanticTokenModifiersSet", "A set of semantic token modifiers.")
      .def(nb::init<>(), "Construct an empty set.")
      .def(
          "__init__",
          [](SemanticTokenModifiersSet* self, nb::handle bits) {
            new (self) SemanticTokenModifiersSet(uint64_argument(bits, "SemanticTokenModifiersSet"));
          },
          nb::sig("def __init__(self, arg: int, /) -> None"), "Construct set from an unsigned integer.")
      .def("__int__", [](const SemanticTokenModifiersSet& s) { return checked_word(s.value()); })
      // 64 bits, whatever is set: the size of the container.
      .def("__len__", [](const SemanticTokenModifiersSet&) { return 64; })
      .def(
          "__getitem__",
          [](const SemanticTokenModifiersSet& s, nb::handle index) {
            const unsigned bit = modifier_index(index);
            return bit < 64 && s.test(bit);
          },
          nb::sig("def __getitem__(self, arg: SemanticTokenModifiers | int, /) -> bool"))
      .def(
          "__setitem__",
          [](SemanticTokenModifiersSet& s, nb::handle index, nb::handle value) {
            const unsigned bit = modifier_index(index);
            if (value.ptr() != Py_True && value.ptr() != Py_False) {
              throw nb::type_error("SemanticTokenModifiersSet: the value must be True or False");
            }
            if (bit >= 64) {
              const std::string message = fmt::format("Index {} is out-of-bounds for container with size 64", bit);
              throw make_index_error(message.c_str());
            }
            const std::uint64_t mask = std::uint64_t{1} << bit;
            s = SemanticTokenModifiersSet(value.ptr() == Py_True ? (s.value() | mask) : (s.value() & ~mask));
          },
          nb::sig("def __setitem__(self, arg0: SemanticTokenModifiers | int, arg1: bool, /) -> None"))
      .def("__str__", [](const SemanticTokenModifiersSet& s) { return ide::to_string(s); })
      .def("__eq__", [](const SemanticTokenModifiersSet& a, const SemanticTokenModifiersSet& b) { return a == b; })
      .def("__ne__", [](const SemanticTokenModifiersSet& a, const SemanticTokenModifiersSet& b) { return !(a == b); });
  m.attr("SemanticTokenModifiersSet").attr("__cpp_name__") = "vorlan::ide::SemanticTokenModifiersSet";
}

template <typename Token>
void bind_token(nb::module_& m, const char* name, const std::array<const char*, 5>& fields,
                const std::array<const char*, 5>& docs, std::uint64_t Token::*f0, std::uint64_t Token::*f1) {
  nb::class_<Token> cls(m, name);
  cls.def(
      "__init__",
      [](Token* self, nb::handle a, nb::handle b, nb::handle length, nb::handle type,
         const SemanticTokenModifiersSet& modifiers) {
        new (self) Token{uint64_argument(a, "token"), uint64_argument(b, "token"), uint64_argument(length, "length"),
                         uint64_argument(type, "type"), modifiers.value()};
      },
      nb::arg(fields[0]), nb::arg(fields[1]), "length"_a, "type"_a, "modifiers"_a);
  auto field = [&cls](const char* field_name, std::uint64_t Token::*member, const char* doc) {
    cls.def_prop_rw(
        field_name, [member](const Token& t) { return t.*member; },
        [member, field_name](Token& t, nb::handle v) { t.*member = uint64_argument(v, field_name); }, doc);
  };
  field(fields[0], f0, docs[0]);
  field(fields[1], f1, docs[1]);
  field("length", &Token::length, docs[2]);
  field("type", &Token::type, docs[3]);
  cls.def_prop_rw(
      "modifiers",
      [](nb::pointer_and_handle<Token> self) {
        return nb::cast(modifiers_of(self.p->modifiers), nb::rv_policy::reference_internal, self.h);
      },
      [](Token& t, const SemanticTokenModifiersSet& s) { t.modifiers = s.value(); }, docs[4]);
  cls.def("__str__", [name, fields, f0, f1](const Token& t) {
    return token_text(name, fields, t, {t.*f0, t.*f1, t.length, t.type});
  });
  cls.def("__eq__", [](const Token& a, const Token& b) { return a == b; });
  cls.def("__ne__", [](const Token& a, const Token& b) { return !(a == b); });
  cls.attr("__cpp_name__") = std::string("vorlan::ide::") + name;
}

std::span<const AbsoluteSemanticToken> builder_absolute(SemanticTokensBuilder& b) { return b.absolute_tokens(); }
std::span<const DeltaSemanticToken> builder_delta(SemanticTokensBuilder& b) { return b.delta_tokens(); }
std::span<const DeltaSemanticToken> builder_previous(SemanticTokensBuilder& b) { return b.previous_tokens(); }

void bind_builder(nb::module_& m) {
  nb::class_<SemanticTokensBuilder>(m, "SemanticTokensBuilder", R"(
    Helper for building LSP compatible semantic tokens.

    Typically used for one document that may be edited: the builder keeps the
    previous build, so that the next one can be sent as a delta, which makes
    LSP messages smaller. It does not know the position encoding: the
    appended tokens imply it.
    )")
      .def(nb::init<>())
      .def(
          "append", [](SemanticTokensBuilder& b, const AbsoluteSemanticToken& t) { b.append(t); },
          "Append a new semantic token.")
      .def_prop_ro("id", &SemanticTokensBuilder::id, "Randomly generated ID of this builder.")
      .def_prop_ro(
          "absolute_tokens",
          [](nb::handle self) {
            return make_view<SemanticTokensBuilder, AbsoluteSemanticToken, &builder_absolute,
                             &copy_of<AbsoluteSemanticToken>>(self);
          },
          "The current tokens in absolute form; this may require decoding delta tokens first.")
      .def_prop_ro(
          "delta_tokens",
          [](nb::handle self) {
            return make_view<SemanticTokensBuilder, DeltaSemanticToken, &builder_delta, &copy_of<DeltaSemanticToken>>(
                self);
          },
          "The current tokens in delta form; they are encoded first if tokens were appended out of order.")
      .def_prop_ro(
          "previous_tokens",
          [](nb::handle self) {
            return make_view<SemanticTokensBuilder, DeltaSemanticToken, &builder_previous,
                             &copy_of<DeltaSemanticToken>>(self);
          },
          "The previous result's tokens; ``previous_result`` makes them available.")
      .def(
          "previous_result", [](SemanticTokensBuilder& b, std::uint64_t id) { b.previous_result(id); },
          nb::arg().noconvert(),
          "Move the contents of this builder to previous result and reset the state.\n\n"
          "When ``id`` is this builder's ``id``, its tokens become the base of ``build_edits``; otherwise they\n"
          "are discarded and ``build_edits`` answers full tokens.")
      .def(
          "previous_result", [](SemanticTokensBuilder& b, std::string_view id) { b.previous_result(id); },
          "Overload of ``previous_result`` that will parse the provided id to int.")
      .def(
          "build",
          [](SemanticTokensBuilder& b) { return b.build(std::pmr::get_default_resource()); },
          "Build currently collected semantic tokens into LSP compatible format.")
      .def(
          "build_edits",
          [](SemanticTokensBuilder& b) -> nb::object {
            auto result = b.build_edits(std::pmr::get_default_resource());
            return std::visit([](auto&& r) { return nb::cast(std::move(r), nb::rv_policy::move); }, std::move(result));
          },
          nb::sig("def build_edits(self) -> vorlan.core.ide.lsp.SemanticTokens | vorlan.core.ide.lsp.SemanticTokensDelta"),
          "Build a delta to the previous result when ``can_build_edits``, else full tokens.")
      .def_prop_ro("can_build_edits", &SemanticTokensBuilder::can_build_edits,
                   "Returns ``true`` if ``build_edits`` would return delta to the previous result.");
  m.attr("SemanticTokensBuilder").attr("__cpp_name__") = "vorlan::ide::SemanticTokensBuilder";
}

}  // namespace

void bind_ide_lsp(nb::module_& ide) {
  nb::module_ lsp_module = ide.def_submodule("lsp", "LSP structures and types.");
  static constexpr std::array<std::string_view, 3> encodings = {"utf-8", "utf-16", "utf-32"};
  bind_lsp_enum<lsp::PositionEncodingKind>(lsp_module, ide, "PositionEncodingKind", position_encoding_doc, encodings,
                                           EnumKind::Plain);
  bind_lsp_enum<lsp::SemanticTokenTypes>(lsp_module, ide, "SemanticTokenTypes", token_types_doc,
                                         ide::semantic_token_types, EnumKind::Flag);
  bind_lsp_enum<lsp::SemanticTokenModifiers>(lsp_module, ide, "SemanticTokenModifiers", token_modifiers_doc,
                                             ide::semantic_token_modifiers, EnumKind::Flag);
  bind_views(ide);
  bind_records(lsp_module);

  bind_modifier_set(ide);
  bind_token<AbsoluteSemanticToken>(
      ide, "AbsoluteSemanticToken", {"line", "character", "length", "type", "modifiers"},
      {"Line where the token starts.", "Character where the token starts.", "Number of bytes this token extends.",
       "Encoded semantic token type.", "Set of semantic token modifiers."},
      &AbsoluteSemanticToken::line, &AbsoluteSemanticToken::character);
  bind_token<DeltaSemanticToken>(
      ide, "DeltaSemanticToken", {"delta_line", "delta_character", "length", "type", "modifiers"},
      {"Number of lines after the previous semantic token start line.",
       "Start character of the token when ``delta_line`` is not 0, else the number of characters after the "
       "previous token's start character.",
       "Number of bytes this token extends.", "Encoded semantic token type.", "Set of semantic token modifiers."},
      &DeltaSemanticToken::delta_line, &DeltaSemanticToken::delta_character);
  bind_builder(ide);
}

}  // namespace vorlan::py
