#include "sequences.hpp"

#include <array>
#include <climits>
#include <memory>
#include <mutex>
#include <string>

#include <nanobind/stl/optional.h>

#include "shared/enums.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {

template <>
struct EnumText<VisitAction> {
  static constexpr std::array<EnumEntry, 2> entries{{{"Continue", 0}, {"Stop", 1}}};
};

namespace {

/// The placeholder payload of objects that carry no extra data.
const int no_payload = 0;

/// Index conversion of the lazy classes: a non-negative integer below
/// 2**64 through `__index__`; anything else is `TypeError`.
std::uint64_t lazy_index(nb::handle value) { return unsigned_index(value, "index"); }

/// A signed index through `__index__`. `TypeError` for texts, floats and
/// other objects; `overflowed` is set for an integer outside int64.
std::int64_t signed_index(nb::handle value, const char* what, bool& overflowed) {
  overflowed = false;
  PyObject* index = PyNumber_Index(value.ptr());
  if (index == nullptr) {
    PyErr_Clear();
    PyErr_Format(PyExc_TypeError, "%s must be an int, not %s", what, Py_TYPE(value.ptr())->tp_name);
    throw nb::python_error();
  }
  int overflow = 0;
  const long long number = PyLong_AsLongLongAndOverflow(index, &overflow);
  Py_DECREF(index);
  if (overflow != 0) {
    overflowed = true;
    return overflow < 0 ? LLONG_MIN : LLONG_MAX;
  }
  return number;
}

/// The `repr()` of an object as UTF-8, for messages.
std::string repr_text(nb::handle value) {
  nb::object repr = nb::steal(PyObject_Repr(value.ptr()));
  if (!repr.is_valid()) throw nb::python_error();
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(repr.ptr(), &size);
  if (data == nullptr) throw nb::python_error();
  return std::string(data, static_cast<std::size_t>(size));
}

/// Start or stop of `index`: negative counts from the end, then clamped
/// into [0, size] (Python's slice rule).
std::uint64_t clamp_bound(nb::handle value, std::uint64_t size, const char* what) {
  bool overflowed = false;
  const std::int64_t bound = signed_index(value, what, overflowed);
  if (bound < 0) {
    const std::uint64_t back = 0 - static_cast<std::uint64_t>(bound);
    return back >= size ? 0 : size - back;
  }
  return std::min<std::uint64_t>(static_cast<std::uint64_t>(bound), size);
}

std::optional<std::uint64_t> view_position(const ContainerView& view, nb::handle key) {
  const std::uint64_t size = view.table()->size(view.owner());
  bool overflowed = false;
  const std::int64_t index = signed_index(key, "index", overflowed);
  std::uint64_t position = 0;
  if (overflowed || !try_wrap_index(index, size, position)) return std::nullopt;
  return position;
}

void bind_lazy(nb::module_& module) {
  nb::class_<Visitable> lazy(module, "LazyIterator", nb::sig("class LazyIterator(typing.Generic[T])"),
                             "A base type for all internally-iterated objects.\n\n"
                             "Visit the items with ``for_each``, whose visitor returns\n"
                             "``None | bool | VisitAction``, or iterate with ``for`` (one walk of the\n"
                             "sequence). Internal iteration keeps the overhead low when sequences are\n"
                             "generated on the fly, for example when several sequences are combined\n"
                             "while traversing a graph.");
  lazy.def(
          "at",
          [](const Visitable& self, nb::handle index) -> nb::object {
            std::optional<nb::object> item = self.table()->at(self.call(), lazy_index(index));
            return item ? std::move(*item) : nb::none();
          },
          nb::sig("def at(self, arg0: int, /) -> T | None"),
          "Get value at index. This is computed lazily. Returns ``None`` for out of bounds index.\n\n"
          "Has complexity O(n) so should be used sparingly. Only non-negative indices\n"
          "are allowed since the size is unknown.")
      .def(
          "__getitem__",
          [](const Visitable& self, nb::handle index) -> nb::object {
            const std::uint64_t i = lazy_index(index);
            std::optional<nb::object> item = self.table()->at(self.call(), i);
            if (!item) {
              const std::string message = fmt::format("Index {} out of bounds", i);
              throw make_index_error(message.c_str());
            }
            return std::move(*item);
          },
          nb::sig("def __getitem__(self, arg0: int, /) -> T"),
          "Get value at index, This is computed lazily. Throws ``IndexError`` on out of bounds.\n\n"
          "Has complexity O(n) so should be used sparingly. Only non-negative indices\n"
          "are allowed since the size is unknown.")
      .def(
          "empty", [](const Visitable& self) { return self.table()->empty(self.call()); },
          "Check if this range is empty.")
      .def(
          "__bool__", [](const Visitable& self) { return !self.table()->empty(self.call()); },
          "Returns ``True`` if this range is not empty.")
      .def(
          "count", [](const Visitable& self) { return self.table()->count(self.call()); },
          "Count the number of items in this range. This is computed lazily.")
      .def(
          "collect", [](const Visitable& self) { return self.table()->collect(self.call()); },
          nb::sig("def collect(self) -> list[T]"), "Collect all items into a ``list``.")
      .def(
          "for_each",
          [](const Visitable& self, nb::handle visitor) {
            if (!PyCallable_Check(visitor.ptr())) {
              PyErr_Format(PyExc_TypeError, "visitor must be callable, not %s", Py_TYPE(visitor.ptr())->tp_name);
              throw nb::python_error();
            }
            self.table()->for_each(self.call(), visitor);
          },
          nb::arg().none(),
          nb::sig("def for_each(self, arg0: typing.Callable[[T], None | bool | VisitAction], /) -> None"),
          "Lazily visit each item in this range. Visitation is stopped on returning ``False`` or "
          "``VisitAction.Stop``;\n"
          "``None``, ``True`` and ``VisitAction.Continue`` go on.")
      .def(
          "__iter__",
          [](nb::handle self) {
            const Visitable& native = nb::cast<const Visitable&>(self);
            return native.table()->iterate(native.call(), self);
          },
          nb::sig("def __iter__(self) -> typing.Iterator[T]"), "Iterate over the items (one walk).");

  nb::class_<Stream, Visitable>(module, "Stream", nb::sig("class Stream(LazyIterator[T])"), "A type-erased iterable")
      .def(
          "__iter__",
          [](nb::handle self) {
            const Stream& native = nb::cast<const Stream&>(self);
            return native.table()->iterate(native.call(), self);
          },
          nb::sig("def __iter__(self) -> typing.Iterator[T]"));
}

void bind_view(nb::module_& module) {
  nb::class_<ContainerView> view(module, "ContainerView", nb::sig("class ContainerView(typing.Sequence[T])"),
                                 "An immutable view into a native random-access container. Implements Sequence "
                                 "protocol.");
  view.def(
          "__contains__",
          [](const ContainerView& self, nb::handle value) {
            const std::uint64_t size = self.table()->size(self.owner());
            return self.table()->index(self.owner(), value, 0, size).has_value();
          },
          "value"_a.none())
      .def(
          "__getitem__",
          [](const ContainerView& self, nb::handle index) -> nb::object {
            if (PySlice_Check(index.ptr())) return self.table()->slice(self.owner(), index);
            const std::uint64_t size = self.table()->size(self.owner());
            bool overflowed = false;
            const std::int64_t i = signed_index(index, "index", overflowed);
            if (overflowed) {
              const std::string message =
                  fmt::format("Index {} is out-of-bounds for container with size {}", repr_text(index), size);
              throw make_index_error(message.c_str());
            }
            return self.table()->at(self.owner(), wrap_index(i, size));
          },
          "index"_a, nb::sig("def __getitem__(self, index: int | slice) -> T | list[T]"))
      .def(
          "at",
          [](const ContainerView& self, nb::handle index) -> nb::object {
            const std::optional<std::uint64_t> position = view_position(self, index);
            return position ? self.table()->at(self.owner(), *position) : nb::none();
          },
          nb::sig("def at(self, arg0: int, /) -> T | None"),
          "Get value at index. Returns ``None`` if the index is out of bounds.")
      .def(
          "at",
          [](const ContainerView& self, nb::handle index, nb::handle fallback) -> nb::object {
            const std::optional<std::uint64_t> position = view_position(self, index);
            return position ? self.table()->at(self.owner(), *position) : nb::borrow(fallback);
          },
          nb::arg().none(), nb::arg().none(), nb::sig("def at(self, arg0: int, arg1: T, /) -> T"),
          "Get value at index. Returns the second argument if the index is out of bounds.")
      .def(
          "__iter__", [](const ContainerView& self) { return self.table()->iter(self.owner(), self.table(), false); },
          nb::sig("def __iter__(self) -> collections.abc.Iterator[T]"))
      .def(
          "__reversed__",
          [](const ContainerView& self) { return self.table()->iter(self.owner(), self.table(), true); },
          nb::sig("def __reversed__(self) -> collections.abc.Iterator[T]"))
      .def("__len__", [](const ContainerView& self) { return self.table()->size(self.owner()); })
      .def(
          "__bool__", [](const ContainerView& self) { return self.table()->size(self.owner()) != 0; },
          "Whether this container is not empty")
      .def(
          "empty", [](const ContainerView& self) { return self.table()->size(self.owner()) == 0; },
          "Whether this container is empty")
      .def(
          "count", [](const ContainerView& self, nb::handle value) { return self.table()->count(self.owner(), value); },
          "value"_a.none(), nb::sig("def count(self, value: T) -> int"),
          "Return the number of occurrences of ``value`` in this container.")
      .def(
          "index",
          [](const ContainerView& self, nb::handle value, nb::handle start, nb::handle stop) {
            const std::uint64_t size = self.table()->size(self.owner());
            const std::uint64_t first = clamp_bound(start, size, "start");
            const std::uint64_t last = stop.is_none() ? size : clamp_bound(stop, size, "stop");
            const std::optional<std::uint64_t> found = self.table()->index(self.owner(), value, first, last);
            if (!found) {
              const std::string message = fmt::format("{} is not in container", repr_text(value));
              throw make_value_error(message.c_str());
            }
            return *found;
          },
          "value"_a.none(), "start"_a = 0, "stop"_a.none() = nb::none(),
          nb::sig("def index(self, value: T, start: int = 0, stop: int | None = None) -> int"),
          "Return the index of ``value`` in this container.\n\nRaises ``ValueError`` if the value is not found.")
      .def("__str__", [](const ContainerView& self) { return self.table()->str(self.owner()); });
  // A live view compares by identity; it is no value to hash by contents.
}

}  // namespace

std::pair<const void*, const std::type_info*> Visitable::payload() const noexcept {
  return {&no_payload, &typeid(int)};
}

VisitAction to_visit_action(nb::handle result) {
  if (result.is_none() || result.ptr() == Py_True) return VisitAction::Continue;
  if (result.ptr() == Py_False) return VisitAction::Stop;
  VisitAction action = VisitAction::Continue;
  if (nb::try_cast<VisitAction>(result, action, false)) return action;
  PyErr_Format(PyExc_TypeError, "visitor must return None, bool or VisitAction, not %s",
               Py_TYPE(result.ptr())->tp_name);
  throw nb::python_error();
}

VisitAction visit_item(nb::handle visitor, nb::handle item) {
  PyObject* args[] = {item.ptr()};
  nb::object result = nb::steal(PyObject_Vectorcall(visitor.ptr(), args, 1, nullptr));
  if (!result.is_valid()) throw nb::python_error();
  return to_visit_action(result);
}

bool SpanElement<std::uint64_t>::load(nb::handle value, std::uint64_t& out) {
  if (PyFloat_Check(value.ptr()) || PyUnicode_Check(value.ptr())) return false;
  PyObject* index = PyNumber_Index(value.ptr());
  if (index == nullptr) {
    PyErr_Clear();
    return false;
  }
  const unsigned long long number = PyLong_AsUnsignedLongLong(index);
  Py_DECREF(index);
  if (number == static_cast<unsigned long long>(-1) && PyErr_Occurred() != nullptr) {
    PyErr_Clear();
    return false;
  }
  out = number;
  return true;
}

namespace detail {

/// The iterator over a gathered list: holds the sequence object.
struct ListWalk {
  struct End {};
  nb::object keep;
  nb::list items;
  std::size_t position = 0;

  ListWalk& operator++() {
    ++position;
    return *this;
  }
  nb::object operator*() const { return items[position]; }
  friend bool operator==(const ListWalk& walk, End) { return walk.position >= nb::len(walk.items); }
};

const char* span_iterator_name(const void* key, bool reversed) {
  // One pair of names per element type for the process: nanobind keeps
  // the pointer it is given as the class name.
  static std::mutex mutex;
  static std::vector<std::pair<const void*, std::array<std::unique_ptr<std::string>, 2>>> names;
  std::lock_guard lock(mutex);
  for (auto& [k, pair] : names) {
    if (k == key) return pair[reversed ? 1 : 0]->c_str();
  }
  const std::string base = fmt::format("span_{}", fmt::ptr(key));
  auto& entry = names.emplace_back(key, std::array<std::unique_ptr<std::string>, 2>{
                                            std::make_unique<std::string>(base),
                                            std::make_unique<std::string>(base + "_rev")});
  return entry.second[reversed ? 1 : 0]->c_str();
}

nb::handle container_view_type() { return nb::type<ContainerView>(); }

SliceBounds slice_bounds(nb::handle slice, std::uint64_t size) {
  Py_ssize_t start = 0;
  Py_ssize_t stop = 0;
  Py_ssize_t step = 0;
  if (PySlice_Unpack(slice.ptr(), &start, &stop, &step) < 0) throw nb::python_error();
  const Py_ssize_t length = PySlice_AdjustIndices(static_cast<Py_ssize_t>(size), &start, &stop, step);
  return SliceBounds{start, step, length};
}

nb::object iterate_list(nb::handle keep, nb::list items) {
  return nb::make_iterator<nb::rv_policy::automatic_reference>(nb::type<Visitable>(), "iterator",
                                                               ListWalk{nb::borrow(keep), std::move(items), 0},
                                                               ListWalk::End{});
}

}  // namespace detail

void bind_sequences(nb::module_& module) {
  bind_enum<VisitAction>(module, "VisitAction", "A strongly typed explicit visitation operation", EnumKind::Plain);
  bind_lazy(module);
  bind_view(module);
}

}  // namespace vorlan::py
