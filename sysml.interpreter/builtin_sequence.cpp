// Sequence built-ins. Ranges stay ranges where the result is one interval;
// everything else is gathered item by item, and every expansion of a range
// goes through the capped append (sequence.hpp), whose size check runs
// before anything is allocated.
#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <fmt/format.h>

#include "sysml.interpreter/builtin_bodies.hpp"
#include "sysml.interpreter/membership.hpp"
#include "sysml.interpreter/sequence.hpp"
#include "sysml.interpreter/value_format.hpp"

namespace vorlan::sysml::vm::builtin {

namespace {

__extension__ using Int128 = __int128;

constexpr Integer int_max = std::numeric_limits<Integer>::max();

using Gathered = boost::container::small_vector<Scalar, 8>;

std::unexpected<Error> value_error(std::string message) {
  return std::unexpected(Error{"value-error", std::move(message)});
}

Value gathered(Gathered& items) { return Value::take_sequence(std::span<Scalar>(items.data(), items.size())); }

/// Calls `f` with each item of a value that is not a range, in order, while
/// it answers true; false when it stopped.
template <typename F>
bool every_item(const Value& v, F&& f) {
  if (v.is_null()) return true;
  if (v.is_scalar()) return f(ScalarView(v));
  if (v.is_array()) {
    const std::span<const Scalar> items = *v.as_array();
    return std::all_of(items.begin(), items.end(), [&](const Scalar& item) { return f(item.view()); });
  }
  if (v.is_element_list()) {
    const std::span<const ElementRef> elements = *v.as_elements();
    return std::all_of(elements.begin(), elements.end(), [&](const ElementRef& e) { return f(ScalarView(e)); });
  }
  return true;
}

/// first + k, saturated at INT64_MAX.
Integer advance(Integer first, std::uint64_t k) noexcept {
  const Int128 sum = static_cast<Int128>(first) + static_cast<Int128>(k);
  return sum > int_max ? int_max : static_cast<Integer>(sum);
}

/// A part of a range as a value: null when empty.
Value part(const IntegerRange& range) { return range.empty() ? Value() : Value(range); }

/// The 1-based position split of a range: the first min(p - 1, size)
/// numbers, and the rest.
std::pair<IntegerRange, IntegerRange> split(const IntegerRange& range, Integer position) noexcept {
  std::uint64_t k = position <= 1 ? 0 : static_cast<std::uint64_t>(position) - 1;
  if (const auto size = range.size()) k = std::min(k, *size);
  const Integer cut = advance(range.first(), k);
  return {IntegerRange(range.first(), cut), IntegerRange(cut, range.end())};
}

/// The items at 0-based positions [from, to) of a value that is not a range.
Value slice(const Value& v, std::size_t from, std::size_t to) {
  Gathered out;
  std::size_t i = 0;
  every_item(v, [&](const ScalarView& item) {
    if (i >= from && i < to) out.emplace_back(item);
    return ++i < to;
  });
  return gathered(out);
}

std::expected<void, Error> append(Value& target, Value&& other) {
  if (auto done = concat(target, std::move(other)); !done) return value_error(std::string(done.error()));
  return {};
}

/// The integers the numbers of a range can equal among the items of a value
/// that is not a range (integers, integral reals), sorted and unique: the
/// numbers of a range are then tested in O(log items) each instead of a
/// walk over the items.
std::vector<Integer> sorted_integers(const Value& v) {
  std::vector<Integer> out;
  out.reserve(v.size());
  every_item(v, [&](const ScalarView& item) {
    if (item.is_integer() || item.is_real()) {
      if (const auto n = item_integer(item)) out.push_back(*n);
    }
    return true;
  });
  std::ranges::sort(out);
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool unbounded(const Value& v) noexcept { return v.is_range() && !v.get_range().is_bounded(); }

/// The end of a range with unbounded as above every number.
bool end_at_most(const IntegerRange& a, const IntegerRange& b) noexcept {
  if (!b.is_bounded()) return true;
  return a.is_bounded() && *a.end() <= *b.end();
}

/// Two ranges merged when adjacent (either order), else none.
std::optional<Value> merge_adjacent(const IntegerRange& a, const IntegerRange& b) {
  if (a.is_bounded() && *a.end() == b.first()) return Value(IntegerRange(a.first(), b.end()));
  if (b.is_bounded() && *b.end() == a.first()) return Value(IntegerRange(b.first(), a.end()));
  return std::nullopt;
}

}  // namespace

// -- Inclusion ------------------------------------------------------------------------------

bool includes(const Value& a, const Value& b) {
  // An empty second sequence is included in every sequence.
  if (b.size() == 0) return true;
  if (b.is_range()) {
    const IntegerRange& r = b.get_range();
    if (a.is_range()) {
      const IntegerRange& s = a.get_range();
      return !s.empty() && r.first() >= s.first() && end_at_most(r, s);
    }
    // A finite sequence holds at most as many distinct numbers as items.
    if (!r.is_bounded() || *r.size() > a.size()) return false;
    // The numbers of r are consecutive: all present exactly when the sorted
    // distinct integers hold a run from r's first to its last.
    const std::vector<Integer> held = sorted_integers(a);
    const auto it = std::ranges::lower_bound(held, r.first());
    const auto count = static_cast<std::uint64_t>(held.end() - it);
    return count >= *r.size() && *(it + static_cast<std::ptrdiff_t>(*r.size() - 1)) == *r.end() - 1;
  }
  return every_item(b, [&](const ScalarView& item) { return contains(a, item); });
}

bool excludes(const Value& a, const Value& b) noexcept {
  if (a.size() == 0 || b.size() == 0) return true;
  if (a.is_range() && b.is_range()) {
    const IntegerRange& s = a.get_range();
    const IntegerRange& r = b.get_range();
    return (s.is_bounded() && r.first() >= *s.end()) || (r.is_bounded() && s.first() >= *r.end());
  }
  // Against a range, each item of the other side is tested once: O(|a|)
  // even for an unbounded or huge range.
  if (b.is_range()) return every_item(a, [&](const ScalarView& item) { return !contains(b, item); });
  return every_item(b, [&](const ScalarView& item) { return !contains(a, item); });
}

bool includes_only(const Value& a, const Value& b) { return includes(a, b) && includes(b, a); }

// -- Building sequences ---------------------------------------------------------------------

Result union_values(const Value& a, const Value& b) {
  if (b.size() == 0) return a;
  if (a.size() == 0) return b;
  if (a.is_range() && b.is_range()) {
    if (auto merged = merge_adjacent(a.get_range(), b.get_range())) return std::move(*merged);
  }
  if (unbounded(a)) return value_error(fmt::format("Cannot union sequence with an infinite range {}", a));
  if (unbounded(b)) return value_error(fmt::format("Cannot union infinite range {} with another sequence", b));
  Value result = a;
  if (auto done = append(result, Value(b)); !done) return std::unexpected(std::move(done.error()));
  return result;
}

Value intersection(const Value& a, const Value& b) {
  if (a.is_range() && b.is_range()) {
    const IntegerRange& s = a.get_range();
    const IntegerRange& r = b.get_range();
    if (s.empty() || r.empty()) return Value();
    const Integer first = std::max(s.first(), r.first());
    std::optional<Integer> end = s.end();
    if (!end || (r.end() && *r.end() < *end)) end = r.end();
    return part(IntegerRange(first, end));
  }
  Gathered out;
  if (a.is_range()) {
    const RangeVisitor visit = make_visitor(a.get_range(), out);
    every_item(b, [&](const ScalarView& item) {
      visit(item);
      return true;
    });
  } else {
    every_item(a, [&](const ScalarView& item) {
      if (contains(b, item)) out.emplace_back(item);
      return true;
    });
  }
  return gathered(out);
}

Result excluding(const Value& seq, const Value& values) {
  if (values.size() == 0 || seq.size() == 0) return seq;
  if (seq.is_range() && values.is_range()) {
    const IntegerRange& s = seq.get_range();
    const IntegerRange& v = values.get_range();
    const bool after = s.is_bounded() && v.first() >= *s.end();
    const bool before = v.is_bounded() && *v.end() <= s.first();
    if (after || before) return seq;
    const bool covers_end = end_at_most(s, v);
    if (v.first() <= s.first()) return covers_end ? Value() : part(IntegerRange(*v.end(), s.end()));
    if (covers_end) return part(IntegerRange(s.first(), v.first()));
    if (s.is_bounded()) {
      Value result = part(IntegerRange(s.first(), v.first()));
      if (auto done = append(result, part(IntegerRange(*v.end(), s.end()))); !done) {
        return std::unexpected(std::move(done.error()));
      }
      return result;
    }
  }
  if (unbounded(seq)) return value_error(fmt::format("Cannot exclude values from an infinite range {}", seq));
  Gathered out;
  if (seq.is_range()) {
    // Each item of `values` removes at most one number of the range: the
    // result's size is known to reach the cap before anything is kept.
    const IntegerRange& s = seq.get_range();
    const std::uint64_t n = *s.size();
    const std::uint64_t kept_at_least = n - std::min<std::uint64_t>(n, values.size());
    if (kept_at_least >= max_sequence_items) return value_error(std::string(sequence_messages::too_large));
    const std::vector<Integer> removed = sorted_integers(values);
    for (Integer i = s.first(); i < *s.end(); ++i) {
      if (!std::ranges::binary_search(removed, i)) out.emplace_back(i);
    }
    return gathered(out);
  }
  every_item(seq, [&](const ScalarView& item) {
    if (!contains(values, item)) out.emplace_back(item);
    return true;
  });
  return gathered(out);
}

Result including_at(const Value& seq, const Value& values, Integer index) {
  if (values.size() == 0) return seq;
  if (seq.size() == 0) return values;
  if (seq.is_range() && values.is_range()) {
    const auto [first, rest] = split(seq.get_range(), index);
    const IntegerRange& v = values.get_range();
    if (first.empty()) {
      if (auto merged = merge_adjacent(v, rest)) return std::move(*merged);
    } else if (rest.empty()) {
      if (auto merged = merge_adjacent(first, v)) return std::move(*merged);
    }
  }
  if (unbounded(seq)) return value_error(fmt::format("Cannot splice values into an infinite range {}", seq));
  if (unbounded(values)) {
    return value_error(fmt::format("Cannot splice infinite range {} into another sequence", values));
  }
  Value result;
  Value rest;
  if (seq.is_range()) {
    const auto [first, second] = split(seq.get_range(), index);
    result = part(first);
    rest = part(second);
  } else {
    const std::size_t k = index <= 1 ? 0 : std::min<std::size_t>(static_cast<std::uint64_t>(index) - 1, seq.size());
    result = slice(seq, 0, k);
    rest = slice(seq, k, seq.size());
  }
  if (auto done = append(result, Value(values)); !done) return std::unexpected(std::move(done.error()));
  if (auto done = append(result, std::move(rest)); !done) return std::unexpected(std::move(done.error()));
  return result;
}

Result excluding_at(const Value& seq, Integer start, std::optional<Integer> end) {
  const Integer last = end.value_or(start);
  const Integer lo = std::max<Integer>(start, 1);
  if (last < lo) return seq;
  if (seq.is_range()) {
    const IntegerRange& r = seq.get_range();
    if (const auto n = r.size(); n && static_cast<std::uint64_t>(lo) > *n) return seq;
    const auto [before, ignored] = split(r, lo);
    const auto [removed, after] = split(r, last == int_max ? last : last + 1);
    Value result = part(before);
    // An unbounded rest stays a range when nothing precedes it; after a
    // kept prefix it cannot be appended and the append says so.
    if (auto done = append(result, part(after)); !done) return std::unexpected(std::move(done.error()));
    return result;
  }
  Gathered out;
  std::size_t position = 0;
  every_item(seq, [&](const ScalarView& item) {
    ++position;
    if (static_cast<std::uint64_t>(position) < static_cast<std::uint64_t>(lo) ||
        static_cast<std::uint64_t>(position) > static_cast<std::uint64_t>(last)) {
      out.emplace_back(item);
    }
    return true;
  });
  return gathered(out);
}

Result subsequence(const Value& seq, Integer start, std::optional<Integer> end) {
  const Integer lo = std::max<Integer>(start, 1);
  if (seq.is_range()) {
    const IntegerRange& r = seq.get_range();
    // Without an end, an unbounded range gives its unbounded rest.
    IntegerRange kept = r;
    if (end) kept = split(r, *end == int_max ? *end : *end + 1).first;
    if (end && *end < lo) return Value();
    return part(split(kept, lo).second);
  }
  const std::size_t n = seq.size();
  const std::size_t hi = end ? static_cast<std::size_t>(std::clamp<Integer>(*end, 0, static_cast<Integer>(n))) : n;
  if (static_cast<std::size_t>(lo) > hi) return Value();
  return slice(seq, static_cast<std::size_t>(lo) - 1, hi);
}

Value head(const Value& seq) {
  if (seq.is_range()) {
    const IntegerRange& r = seq.get_range();
    return r.empty() ? Value() : Value(r.first());
  }
  return slice(seq, 0, 1);
}

Value tail(const Value& seq) {
  if (seq.is_range()) return part(split(seq.get_range(), 2).second);
  return slice(seq, 1, seq.size());
}

Result last(const Value& seq) {
  if (seq.is_range()) {
    const IntegerRange& r = seq.get_range();
    if (r.empty()) return Value();
    if (!r.is_bounded()) return value_error("`last` is undefined on an unbounded range");
    return Value(*r.end() - 1);
  }
  const std::size_t n = seq.size();
  if (n <= 1) return seq;
  return slice(seq, n - 1, n);
}

}  // namespace vorlan::sysml::vm::builtin
