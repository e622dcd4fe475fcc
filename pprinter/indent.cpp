#include "pprinter/indent.hpp"

#include <algorithm>
#include <memory>
#include <new>

#include "core/contract.hpp"

namespace vorlan::pprinter {

using detail::IndentData;

namespace {

std::uint64_t text_width(const Command& text) {
  if (const auto* owned = std::get_if<Text>(&text)) return owned->measured_width();
  return std::get<StaticAsciiText>(text).text.size();
}

}  // namespace

void Indent::append_pieces(std::pmr::vector<const Command*>& out) const {
  const std::size_t start = out.size();
  std::size_t at = start + data_->count;
  out.resize(at);
  // The chain runs newest part first: fill from the back.
  for (const IndentData* part = data_->content(); part != nullptr;
       part = part->parent != nullptr ? part->parent->content() : nullptr) {
    for (auto run = part->runs.rbegin(); run != part->runs.rend(); ++run) {
      for (std::uint64_t i = 0; i < run->count; ++i) out[--at] = run->text;
    }
  }
  VORLAN_POSTCONDITION(at == start);
}

IndentPool::IndentPool(std::pmr::memory_resource* resource)
    : resource_(resource),
      chunks_(resource),
      free_(resource),
      space_(&static_commands()[predefined::byte_entry(' ')]),
      tab_(&static_commands()[predefined::byte_entry('\t')]) {}

IndentPool::~IndentPool() {
  for (IndentData* chunk : chunks_) {
    std::destroy_n(chunk, chunk_records);
    resource_->deallocate(chunk, chunk_records * sizeof(IndentData), alignof(IndentData));
  }
}

IndentData* IndentPool::acquire() {
  IndentData* record = nullptr;
  if (!free_.empty()) {
    record = free_.back();
    free_.pop_back();
  } else {
    if (made_ == chunks_.size() * chunk_records) {
      // Room first for the chunk pointer and for a free list that can hold
      // every record, so that releasing never allocates.
      chunks_.reserve(chunks_.size() + 1);
      free_.reserve((chunks_.size() + 1) * chunk_records);
      void* raw = resource_->allocate(chunk_records * sizeof(IndentData), alignof(IndentData));
      auto* chunk = static_cast<IndentData*>(raw);
      std::uninitialized_default_construct_n(chunk, chunk_records);
      chunks_.push_back(chunk);
    }
    record = chunks_[made_ / chunk_records] + made_ % chunk_records;
    ++made_;
  }
  record->refcount = 1;
  return record;
}

void IndentPool::release(IndentData* data) noexcept {
  if (--data->refcount != 0) return;
  // The free list doubles as the work list: everything appended from here
  // on is released in turn, so long chains need no recursion.
  std::size_t next = free_.size();
  free_.push_back(data);
  for (; next < free_.size(); ++next) {
    IndentData* done = free_[next];
    for (IndentData* link : {done->parent, done->root}) {
      if (link != nullptr && --link->refcount == 0) free_.push_back(link);
    }
    *done = IndentData{};
  }
}

Indent IndentPool::empty() { return adopt(acquire()); }

void IndentPool::add_levels(IndentData& record, std::uint64_t n, const IndentStyle& style) {
  // The number of tab stops reached when n levels are added to a width that
  // may sit between two stops.
  const std::uint64_t t = style.tab_width;
  const std::uint64_t a = record.width;
  const std::uint64_t stops = a == 0 ? n : (a + n * t) / t;
  record.last_width = t * stops - a;
  record.last_count = style.use_spaces ? record.last_width : n;
}

Indent IndentPool::start(std::uint16_t levels, const IndentStyle& style) {
  IndentData* record = acquire();
  if (levels > 0) {
    add_levels(*record, levels, style);
    record->runs[0] = {style.use_spaces ? space_ : tab_, record->last_count};
    record->width = record->last_width;
    record->count = record->last_count;
  }
  return adopt(record);
}

Indent IndentPool::generate_indent(const Indent& current, const IndentPart& part, const IndentStyle& style) {
  VORLAN_PRECONDITION(part.kind == IndentPart::Kind::Level || part.kind == IndentPart::Kind::Text || part.n >= 0);
  const IndentData& base = *current.data_;
  IndentData* record = acquire();
  record->parent = current.data_;
  ++record->parent->refcount;
  record->root = base.root;
  if (record->root != nullptr) ++record->root->refcount;
  record->width = base.width;
  switch (part.kind) {
    case IndentPart::Kind::Level:
    case IndentPart::Kind::Tabs: {
      const auto levels = part.kind == IndentPart::Kind::Level ? 1U : static_cast<std::uint64_t>(part.n);
      add_levels(*record, levels, style);
      record->runs[0] = {style.use_spaces ? space_ : tab_, record->last_count};
      break;
    }
    case IndentPart::Kind::Spaces: {
      const auto n = static_cast<std::uint64_t>(part.n);
      record->last_width = n;
      if (style.use_spaces) {
        record->runs[0] = {space_, n};
      } else {
        // Tabs up to the stops the alignment crosses, then spaces.
        const std::uint64_t w = record->width;
        const std::uint64_t t = style.tab_width;
        record->runs[0] = {tab_, (w + n) / t - w / t};
        record->runs[1] = {space_, (w + n) % t};
      }
      record->last_count = record->runs[0].count + record->runs[1].count;
      break;
    }
    case IndentPart::Kind::Text:
      record->last_width = text_width(*part.text);
      record->last_count = 1;
      record->runs[0] = {part.text, 1};
      break;
  }
  record->width += record->last_width;
  record->count = base.count + record->last_count;
  return adopt(record);
}

Indent IndentPool::alias(const IndentData* content, IndentData* root) {
  IndentData* record = acquire();
  record->alias = true;
  record->parent = const_cast<IndentData*>(content->content());
  ++record->parent->refcount;
  record->root = root;
  if (root != nullptr) ++root->refcount;
  record->width = record->parent->width;
  record->count = record->parent->count;
  return adopt(record);
}

Indent IndentPool::dedent(const Indent& current) {
  const IndentData* content = current.data_->content();
  if (content->parent == nullptr) return current;  // no part to remove
  IndentData* previous = content->parent;
  if (previous->root == current.data_->root) return Indent(previous, this, true);
  // The part before a root mark: its content under the current root.
  return alias(previous, current.data_->root);
}

Indent IndentPool::make_align(const Indent& current, const Align& align, const Command* text,
                              const IndentStyle& style) {
  if (align.unit == AlignUnit::Text) return generate_indent(current, {.kind = IndentPart::Kind::Text, .text = text}, style);
  if (align.n == 0) return current;
  if (align.n == Align::to_root) return current.has_root() ? current.root() : empty();
  if (align.n < 0) return dedent(current);
  const auto kind = align.unit == AlignUnit::Spaces ? IndentPart::Kind::Spaces : IndentPart::Kind::Tabs;
  return generate_indent(current, {.kind = kind, .n = align.n}, style);
}

Indent IndentPool::mark_root(const Indent& current) { return alias(current.data_, current.data_); }

}  // namespace vorlan::pprinter
