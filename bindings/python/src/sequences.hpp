// The sequence classes every binding returns: `LazyIterator` and `Stream`
// (computed on request from an operations table, size unknown up front),
// `ContainerView` (an immutable, live view of a native contiguous sequence)
// and the per-element-type iterator classes of the views ("span_0x…" and
// "span_0x…_rev", attributes of `ContainerView`).
//
// A sequence object is {table, owner}: a pointer to a static table of
// operations for one (owner type, element type) pair and a strong reference
// to the Python object that owns the native data. Nothing is cached: every
// call asks the owner again, so views always show its current contents.
//
// Ordering rule of every table here: a walk over native data finishes
// before any Python code runs (items are gathered into a buffer, then
// converted or visited), so a visitor or a destructor run by a conversion
// may edit the very sequence being walked.
//
// Everything runs with the GIL held, on the calling thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nanobind/make_iterator.h>
#include <nanobind/nanobind.h>

#include "shared/errors.hpp"
#include "shared/load_guard.hpp"

namespace vorlan::py {

/// What a visitor answers: go on or stop.
enum class VisitAction : std::uint8_t { Continue = 0, Stop = 1 };

/// A visitor's answer as an action: `None` and `True` continue, `False` and
/// `VisitAction.Stop` stop, `VisitAction.Continue` continues. Any other
/// value raises `TypeError` ("visitor must return None, bool or
/// VisitAction, not {type}").
VisitAction to_visit_action(nanobind::handle result);

/// Calls `visitor(item)` and maps its answer; a Python error raised by the
/// visitor propagates.
VisitAction visit_item(nanobind::handle visitor, nanobind::handle item);

struct LazyTable;

/// What a lazy table operation receives: the owner (borrowed), the table
/// and the object's extra data (by default a static `int`).
struct LazyCall {
  nanobind::handle owner;
  const LazyTable* table;
  const void* payload;
  const std::type_info* payload_type;
};

/// Operations of one lazy (owner, element) pair.
struct LazyTable {
  vtables::TableHead head;
  /// The element at `index`, or no value past the end.
  std::optional<nanobind::object> (*at)(const LazyCall& call, std::uint64_t index);
  std::uint64_t (*count)(const LazyCall& call);
  bool (*empty)(const LazyCall& call);
  nanobind::list (*collect)(const LazyCall& call);
  /// Visits each element in order until the visitor stops.
  void (*for_each)(const LazyCall& call, nanobind::handle visitor);
  /// A Python iterator over the elements (one walk); the iterator holds
  /// `keep` (the sequence object) alive.
  nanobind::object (*iterate)(const LazyCall& call, nanobind::handle keep);
};

/// `LazyIterator`: a lazily computed sequence of unknown size.
class Visitable {
 public:
  Visitable(const LazyTable* table, nanobind::object owner) noexcept : table_(table), owner_(std::move(owner)) {}
  Visitable(const Visitable&) = default;
  Visitable(Visitable&&) noexcept = default;
  Visitable& operator=(const Visitable&) = default;
  Visitable& operator=(Visitable&&) noexcept = default;
  virtual ~Visitable() = default;

  /// Extra data handed to the table: none by default (a static `int`).
  [[nodiscard]] virtual std::pair<const void*, const std::type_info*> payload() const noexcept;

  [[nodiscard]] LazyCall call() const noexcept {
    const auto [data, type] = payload();
    return LazyCall{owner_, table_, data, type};
  }
  [[nodiscard]] const LazyTable* table() const noexcept { return table_; }
  [[nodiscard]] const nanobind::object& owner() const noexcept { return owner_; }

 private:
  const LazyTable* table_;
  nanobind::object owner_;
};

/// `Stream`: a lazy sequence that Python iterates with `for`.
class Stream : public Visitable {
 public:
  using Visitable::Visitable;
};

struct ContainerTable;

/// Operations of one (owner, span accessor) pair; the element operations
/// depend only on the element type.
struct ContainerTable {
  vtables::TableHead head;
  /// The element at a valid index.
  nanobind::object (*at)(nanobind::handle owner, std::uint64_t index);
  /// The elements of a `slice`, as a new list.
  nanobind::list (*slice)(nanobind::handle owner, nanobind::handle slice);
  std::uint64_t (*size)(nanobind::handle owner);
  /// Elements equal to `value` (0 when `value` is not of the element type).
  std::uint64_t (*count)(nanobind::handle owner, nanobind::handle value);
  /// First position in [start, stop) equal to `value`.
  std::optional<std::uint64_t> (*index)(nanobind::handle owner, nanobind::handle value, std::uint64_t start,
                                        std::uint64_t stop);
  /// A forward or reverse iterator.
  nanobind::object (*iter)(nanobind::handle owner, const ContainerTable* table, bool reversed);
  nanobind::str (*str)(nanobind::handle owner);
};

/// `ContainerView`: {table, owner}; not polymorphic.
class ContainerView {
 public:
  ContainerView(const ContainerTable* table, nanobind::object owner) noexcept
      : table_(table), owner_(std::move(owner)) {}

  [[nodiscard]] const ContainerTable* table() const noexcept { return table_; }
  [[nodiscard]] const nanobind::object& owner() const noexcept { return owner_; }

 private:
  const ContainerTable* table_;
  nanobind::object owner_;
};

/// How elements of type T cross into Python and are matched. Specialise for
/// each element type; the primary template serves copyable bound classes
/// (copies, equality by `operator==`, text form the owner's `str()`).
template <typename T>
struct SpanElement {
  static nanobind::object to_python(const T& value) { return nanobind::cast(T(value), nanobind::rv_policy::move); }
  /// Loads `value` without implicit conversion; false when it is no T.
  static bool load(nanobind::handle value, const T*& out) {
    T* loaded = nullptr;
    if (!nanobind::try_cast<T*>(value, loaded, false) || loaded == nullptr) return false;
    out = loaded;
    return true;
  }
  static bool matches(const T& stored, const T& wanted) { return stored == wanted; }
  static constexpr bool has_text = false;
};

/// Unsigned 64-bit integers: `int`, `bool` or an `__index__` object match
/// by value; texts and floats never do.
template <>
struct SpanElement<std::uint64_t> {
  static nanobind::object to_python(std::uint64_t value) {
    return nanobind::steal(PyLong_FromUnsignedLongLong(value));
  }
  static bool load(nanobind::handle value, std::uint64_t& out);
  static bool matches(std::uint64_t stored, std::uint64_t wanted) { return stored == wanted; }
  static constexpr bool has_text = true;
};

namespace detail {

/// The class names of the iterators of one element type: "span_{address}"
/// and "span_{address}_rev", formatted once per process.
const char* span_iterator_name(const void* key, bool reversed);

/// The Python class `ContainerView`, the scope of the iterator classes.
nanobind::handle container_view_type();

/// A Python iterator over `items` that holds `keep` alive.
nanobind::object iterate_list(nanobind::handle keep, nanobind::list items);

/// Python's slice rules over `size`: start, step and length of the slice.
/// A step of 0 raises the interpreter's `ValueError`.
struct SliceBounds {
  Py_ssize_t start;
  Py_ssize_t step;
  Py_ssize_t length;
};
SliceBounds slice_bounds(nanobind::handle slice, std::uint64_t size);

template <typename T>
struct ElementKey {
  static constexpr char key = 0;
};

template <typename Owner>
Owner& owner_of(nanobind::handle owner, std::string_view owner_name) {
  Owner* native = nullptr;
  if (!nanobind::try_cast<Owner*>(owner, native, false) || native == nullptr) {
    throw_internal_cast_error(owner_name, owner);
  }
  return *native;
}

/// Forward iterator of a view: `position` is the next index to read;
/// `current` the element the next `__next__` returns (empty at the end).
template <typename T>
struct SpanIterator {
  struct End {};
  nanobind::object owner;
  const ContainerTable* table;
  std::uint64_t position = 0;
  std::optional<nanobind::object> current;

  SpanIterator& operator++() {
    current.reset();
    if (position < table->size(owner)) current = table->at(owner, position++);
    return *this;
  }
  nanobind::object operator*() const { return *current; }
  friend bool operator==(const SpanIterator& it, End) noexcept { return !it.current.has_value(); }
};

/// Reverse iterator: `position` counts the elements not yet read. The
/// sequence may shrink between two steps: the position is clamped to the
/// current size before every read, so nothing past the end is read.
template <typename T>
struct ReverseSpanIterator {
  struct End {};
  nanobind::object owner;
  const ContainerTable* table;
  std::uint64_t position = 0;
  std::optional<nanobind::object> current;

  ReverseSpanIterator& operator++() {
    current.reset();
    position = std::min(position, table->size(owner));
    if (position > 0) current = table->at(owner, --position);
    return *this;
  }
  nanobind::object operator*() const { return *current; }
  friend bool operator==(const ReverseSpanIterator& it, End) noexcept { return !it.current.has_value(); }
};

/// The element operations of a span table, given the span accessor.
template <typename T, auto Get>
struct SpanOps {
  using E = SpanElement<T>;

  static nanobind::object at(nanobind::handle owner, std::uint64_t index) {
    const std::span<const T> items = Get(owner);
    if (index >= items.size()) throw make_index_error("Index out of bounds");
    // Copied out of the span before the conversion runs Python code.
    T item = items[index];
    return E::to_python(item);
  }

  static nanobind::list slice(nanobind::handle owner, nanobind::handle slice) {
    const SliceBounds bounds = slice_bounds(slice, Get(owner).size());
    std::vector<T> items;
    items.reserve(static_cast<std::size_t>(bounds.length));
    {
      const std::span<const T> span = Get(owner);
      for (Py_ssize_t k = 0; k < bounds.length; ++k) {
        items.push_back(span[static_cast<std::size_t>(bounds.start + k * bounds.step)]);
      }
    }
    nanobind::list out;
    for (const T& item : items) out.append(E::to_python(item));
    return out;
  }

  static std::uint64_t size(nanobind::handle owner) { return Get(owner).size(); }

  static std::uint64_t count(nanobind::handle owner, nanobind::handle value) {
    if constexpr (std::is_same_v<T, std::uint64_t>) {
      std::uint64_t wanted = 0;
      if (!E::load(value, wanted)) return 0;
      std::uint64_t n = 0;
      for (const T& item : Get(owner)) n += E::matches(item, wanted) ? 1 : 0;
      return n;
    } else {
      const T* wanted = nullptr;
      if (!E::load(value, wanted)) return 0;
      std::uint64_t n = 0;
      for (const T& item : Get(owner)) n += E::matches(item, *wanted) ? 1 : 0;
      return n;
    }
  }

  static std::optional<std::uint64_t> index(nanobind::handle owner, nanobind::handle value, std::uint64_t start,
                                            std::uint64_t stop) {
    const auto find = [&](const auto& wanted) -> std::optional<std::uint64_t> {
      const std::span<const T> items = Get(owner);
      stop = std::min<std::uint64_t>(stop, items.size());
      for (std::uint64_t i = start; i < stop; ++i) {
        if (E::matches(items[i], wanted)) return i;
      }
      return std::nullopt;
    };
    if (start >= stop) return std::nullopt;
    if constexpr (std::is_same_v<T, std::uint64_t>) {
      std::uint64_t wanted = 0;
      if (!E::load(value, wanted)) return std::nullopt;
      return find(wanted);
    } else {
      const T* wanted = nullptr;
      if (!E::load(value, wanted)) return std::nullopt;
      return find(*wanted);
    }
  }

  static nanobind::object iter(nanobind::handle owner, const ContainerTable* table, bool reversed) {
    nanobind::handle scope = container_view_type();
    const void* key = &ElementKey<T>::key;
    if (reversed) {
      ReverseSpanIterator<T> it{nanobind::borrow(owner), table, Get(owner).size(), std::nullopt};
      ++it;
      return nanobind::make_iterator<nanobind::rv_policy::automatic_reference>(
          scope, span_iterator_name(key, true), std::move(it), typename ReverseSpanIterator<T>::End{});
    }
    SpanIterator<T> it{nanobind::borrow(owner), table, 0, std::nullopt};
    ++it;
    return nanobind::make_iterator<nanobind::rv_policy::automatic_reference>(
        scope, span_iterator_name(key, false), std::move(it), typename SpanIterator<T>::End{});
  }

  static nanobind::str str(nanobind::handle owner) {
    if constexpr (E::has_text) {
      const std::string text = fmt::format("{}", Get(owner));
      return nanobind::str(text.data(), text.size());
    } else {
      return nanobind::str(owner);
    }
  }
};

}  // namespace detail

/// The static table of a span-valued accessor `Get(nanobind::handle owner)
/// -> std::span<const T>` of owners of type `Owner`.
template <typename Owner, typename T, auto Get>
const ContainerTable* span_table() {
  using Ops = detail::SpanOps<T, Get>;
  static const ContainerTable table{
      {&typeid(Owner), &typeid(T)}, &Ops::at, &Ops::slice, &Ops::size, &Ops::count, &Ops::index, &Ops::iter, &Ops::str,
  };
  return &table;
}

/// A read-only property of a view: each read builds a new `ContainerView`
/// over the owner (keeping it alive).
template <typename Class>
void def_span_property(Class& cls, const char* name, const ContainerTable* table, const char* doc) {
  cls.def_prop_ro(
      name, [table](nanobind::handle self) { return ContainerView(table, nanobind::borrow(self)); }, doc);
}

/// Gathers the elements of a walk (`Walk(owner, visit)`, `visit(item) ->
/// bool` false to stop early) into lazy operations. The walk ends before
/// any Python code runs.
template <typename Owner, typename T, auto Walk>
struct WalkedLazy {
  using E = SpanElement<T>;

  static std::optional<nanobind::object> at(const LazyCall& call, std::uint64_t index) {
    std::optional<T> found;
    std::uint64_t i = 0;
    Walk(call.owner, [&](const T& item) {
      if (i++ == index) {
        found.emplace(item);
        return false;
      }
      return true;
    });
    if (!found) return std::nullopt;
    return E::to_python(*found);
  }
  static std::uint64_t count(const LazyCall& call) {
    std::uint64_t n = 0;
    Walk(call.owner, [&](const T&) {
      ++n;
      return true;
    });
    return n;
  }
  static bool empty(const LazyCall& call) {
    bool any = false;
    Walk(call.owner, [&](const T&) {
      any = true;
      return false;
    });
    return !any;
  }
  static std::vector<T> gather(const LazyCall& call) {
    std::vector<T> items;
    Walk(call.owner, [&](const T& item) {
      items.push_back(item);
      return true;
    });
    return items;
  }
  static nanobind::list collect(const LazyCall& call) {
    nanobind::list out;
    for (const T& item : gather(call)) out.append(E::to_python(item));
    return out;
  }
  static void for_each(const LazyCall& call, nanobind::handle visitor) {
    for (const T& item : gather(call)) {
      if (visit_item(visitor, E::to_python(item)) == VisitAction::Stop) return;
    }
  }
  static nanobind::object iterate(const LazyCall& call, nanobind::handle keep) {
    return detail::iterate_list(keep, collect(call));
  }
};

template <typename Owner, typename T, auto Walk>
const LazyTable* lazy_table() {
  using Ops = WalkedLazy<Owner, T, Walk>;
  static const LazyTable table{
      {&typeid(Owner), &typeid(T)}, &Ops::at, &Ops::count, &Ops::empty, &Ops::collect, &Ops::for_each, &Ops::iterate,
  };
  return &table;
}

/// Registers on `module`, in this order: `VisitAction`, `LazyIterator`,
/// `Stream`, `ContainerView`.
void bind_sequences(nanobind::module_& module);

}  // namespace vorlan::py
