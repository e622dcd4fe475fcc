// Span builders: concatenation, collected spans, interspersing and fill
// appending. Spans of up to six handles live inside the command; longer ones
// hold an array from the document's pool. A span never shrinks, and the
// in-place edits recycle what they replace only after everything that can
// fail has succeeded.
#include <algorithm>
#include <array>
#include <memory_resource>

#include <boost/container/small_vector.hpp>

#include "pprinter/doc.hpp"

namespace vorlan::pprinter {

namespace {

// Copies `items` into `out`, last to first when `reverse`.
template <typename Out>
void copy_ordered(std::span<const CommandHandle> items, bool reverse, Out out) {
  if (reverse) {
    std::copy(items.rbegin(), items.rend(), out);
  } else {
    std::copy(items.begin(), items.end(), out);
  }
}

using HandleBuffer = boost::container::small_vector<CommandHandle, 16>;

HandleBuffer handles_of(std::span<const CommandRef<>> items) {
  HandleBuffer handles;
  handles.reserve(items.size());
  for (const auto& item : items) handles.push_back(item.handle());
  return handles;
}

}  // namespace

CommandRef<CommandSpan> Doc::span_of(std::span<const CommandHandle> items, bool reverse) {
  if (items.size() <= SmallSpan::capacity) {
    SmallSpan span;
    copy_ordered(items, reverse, span.handles.begin());
    span.count = static_cast<std::uint8_t>(items.size());
    return CommandRef<CommandSpan>(*this, data_->emplace(std::move(span)));
  }
  std::pmr::vector<CommandHandle> array(&data_->resource);
  array.reserve(items.size());
  copy_ordered(items, reverse, std::back_inserter(array));
  return CommandRef<CommandSpan>(*this, data_->emplace(LargeSpan(std::move(array))));
}

CommandRef<CommandSpan> Doc::concat(std::span<const CommandHandle> items, bool reverse) {
  if (items.empty()) return CommandRef<CommandSpan>(*this, predefined_handle(predefined::empty_span));
  assert_command_ref(items);
  return span_of(items, reverse);
}

CommandRef<CommandSpan> Doc::concat(std::span<const CommandRef<>> items, bool reverse) {
  if (items.empty()) return CommandRef<CommandSpan>(*this, predefined_handle(predefined::empty_span));
  assert_command_ref(items);
  if (items.size() <= SmallSpan::capacity) {
    std::array<CommandHandle, SmallSpan::capacity> handles{};
    std::ranges::transform(items, handles.begin(), [](const CommandRef<>& item) { return item.handle(); });
    return span_of(std::span(handles.data(), items.size()), reverse);
  }
  const HandleBuffer handles = handles_of(items);
  return span_of(handles, reverse);
}

CommandRef<CommandSpan> Doc::concat(std::initializer_list<CommandRef<>> items, bool reverse) {
  return concat(std::span<const CommandRef<>>(items.begin(), items.size()), reverse);
}

CommandHandle Doc::begin_span_build() {
  auto& spare = data_->free_lists[alternative_index<LargeSpan>].handles;
  if (!spare.empty()) {
    const CommandHandle heap = spare.back();
    std::get<LargeSpan>(data_->get_for_write(heap)).handles.clear();  // capacity kept
    spare.pop_back();
    return heap;
  }
  return data_->emplace(LargeSpan(std::pmr::vector<CommandHandle>(&data_->resource)));
}

std::pmr::vector<CommandHandle>& Doc::span_build_vector(CommandHandle heap) {
  return std::get<LargeSpan>(data_->get_for_write(heap)).handles;
}

void Doc::abandon_span_build(CommandHandle heap) noexcept {
  try {
    data_->recycle(heap);
  } catch (...) {
    // Out of memory while unwinding: the heap span is left unused, which
    // only costs its slot.
  }
}

CommandRef<CommandSpan> Doc::finish_span_build(CommandHandle heap, bool reverse) {
  auto& handles = span_build_vector(heap);
  assert_command_ref(std::span<const CommandHandle>(handles));
  if (handles.size() > SmallSpan::capacity) {
    if (reverse) std::ranges::reverse(handles);
    return CommandRef<CommandSpan>(*this, heap);
  }
  // Short: the heap span goes back into reserve (with its storage) and an
  // inline span takes the handles.
  SmallSpan span;
  copy_ordered(handles, reverse, span.handles.begin());
  span.count = static_cast<std::uint8_t>(handles.size());
  data_->recycle(heap);
  if (span.count == 0) return CommandRef<CommandSpan>(*this, predefined_handle(predefined::empty_span));
  return CommandRef<CommandSpan>(*this, data_->emplace(std::move(span)));
}

CommandRef<CommandSpan> Doc::intersperse(CommandRef<CommandSpan>&& span, const CommandRef<>& separator,
                                         bool trailing) {
  const std::size_t n = span.size();
  if (n == 0) return std::move(span);
  assert_command_ref(span);
  assert_command_ref(separator);
  const std::size_t m = trailing ? 2 * n : 2 * n - 1;
  CommandHandle result = span.handle();
  std::span<CommandHandle> out;
  Command& command = data_->get_for_write(span.handle());
  if (auto* small = std::get_if<SmallSpan>(&command)) {
    if (m <= SmallSpan::capacity) {
      small->count = static_cast<std::uint8_t>(m);
      out = std::span(small->handles.data(), m);
    } else {
      std::pmr::vector<CommandHandle> array(m, CommandHandle{}, &data_->resource);
      std::ranges::copy(small->view(), array.begin());
      data_->reserve_recycling(alternative_index<SmallSpan>, 1);
      result = data_->emplace(LargeSpan(std::move(array)));
      small->count = 0;  // commands never move: `small` is still this span
      data_->recycle(span.handle());
      out = std::get<LargeSpan>(data_->get_for_write(result)).handles;
    }
  } else {
    auto& handles = std::get<LargeSpan>(command).handles;
    handles.resize(m);
    out = handles;
  }
  // From the back, so that every element is read before its slot is reused.
  const CommandHandle s = separator.handle();
  if (trailing) out[m - 1] = s;
  for (std::size_t i = n - 1; i >= 1; --i) {
    out[2 * i] = out[i];
    out[2 * i - 1] = s;
  }
  return CommandRef<CommandSpan>(*this, result);
}

CommandRef<> Doc::fill_append(const CommandRef<>& base, std::span<const CommandRef<>> items, bool reverse) {
  assert_command_ref(base);
  assert_command_ref(items);
  const HandleBuffer handles = handles_of(items);
  return fill_append_checked(base, handles, reverse);
}

CommandRef<> Doc::fill_append(const CommandRef<>& base, std::initializer_list<CommandRef<>> items, bool reverse) {
  return fill_append(base, std::span<const CommandRef<>>(items.begin(), items.size()), reverse);
}

CommandRef<> Doc::fill_append(const CommandRef<>& base, std::span<const CommandHandle> items, bool reverse) {
  assert_command_ref(base);
  assert_command_ref(items);
  return fill_append_checked(base, items, reverse);
}

CommandRef<> Doc::fill_append_checked(const CommandRef<>& base, std::span<const CommandHandle> items, bool reverse) {
  const std::size_t k = items.size();
  if (base.holds<Fill>()) {
    if (k == 0) return base;
    const CommandRef<CommandSpan> parts = base.cast<Fill>().parts();
    const std::size_t n = parts.size();
    if (n == 0) return fill(concat(items, reverse));  // the empty parts may be the shared entry: new fill
    Command& command = data_->get_for_write(parts.handle());
    if (auto* small = std::get_if<SmallSpan>(&command)) {
      if (n + k <= SmallSpan::capacity) {
        copy_ordered(items, reverse, small->handles.begin() + static_cast<std::ptrdiff_t>(n));
        small->count = static_cast<std::uint8_t>(n + k);
        return base;
      }
      std::pmr::vector<CommandHandle> array(&data_->resource);
      array.reserve(n + k);
      std::ranges::copy(small->view(), std::back_inserter(array));
      copy_ordered(items, reverse, std::back_inserter(array));
      data_->reserve_recycling(alternative_index<Fill>, 1);
      data_->reserve_recycling(alternative_index<SmallSpan>, 1);
      const CommandHandle heap = data_->emplace(LargeSpan(std::move(array)));
      data_->recycle(base.handle());
      small->count = 0;
      data_->recycle(parts.handle());
      return make(Fill{heap});  // normally the recycled fill's own handle
    }
    // Geometric growth: a fill grown piece by piece stays linear.
    copy_ordered(items, reverse, std::back_inserter(std::get<LargeSpan>(command).handles));
    return base;
  }
  // Not a fill: a new fill of the base (unless it is the empty span) and the
  // items, the base staying first.
  const bool base_counts = base.handle() != predefined_handle(predefined::empty_span);
  HandleBuffer all;
  all.reserve(k + 1);
  if (base_counts) all.push_back(base.handle());
  copy_ordered(items, reverse, std::back_inserter(all));
  if (all.size() <= SmallSpan::capacity) {
    // Also with no handle at all: the fill gets an inline span of its own.
    SmallSpan span;
    std::ranges::copy(all, span.handles.begin());
    span.count = static_cast<std::uint8_t>(all.size());
    return make(Fill{data_->emplace(std::move(span))});
  }
  return make(Fill{span_of(all, false).handle()});
}

}  // namespace vorlan::pprinter
