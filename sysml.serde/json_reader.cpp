#include "sysml.serde/json_reader.hpp"

#include <algorithm>
#include <new>

#include <boost/json/object.hpp>
#include <boost/json/parser.hpp>
#include <boost/json/string.hpp>
#include <fmt/format.h>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kind_format.hpp"

namespace vorlan::sysml::serde {
namespace {

/// The owner key of root inference: the standard and the internal name, and
/// the one the first element that used the key settled on.
struct ParentKey {
  std::string_view standard;
  std::string_view internal;
  std::string_view chosen;
  bool is_chosen = false;
};

std::optional<RootElement> try_infer_owner(DeserializationAccepter& acc, const boost::json::object& object,
                                           ParentKey& key, std::uint64_t index) {
  const boost::json::value* owner = nullptr;
  if (key.is_chosen) {
    owner = object.if_contains(key.chosen);
  } else {
    owner = object.if_contains(key.standard);
    // The first element without the standard key fixes the internal one.
    key.chosen = owner != nullptr ? key.standard : key.internal;
    key.is_chosen = true;
    if (owner == nullptr) owner = object.if_contains(key.internal);
  }
  if (owner == nullptr) return std::nullopt;
  const boost::json::object* reference = owner->if_object();
  if (reference == nullptr) return std::nullopt;
  const boost::json::value* id = reference->if_contains("@id");
  if (id == nullptr || !id->is_string()) return std::nullopt;
  const Place place = Place::item(index, key.chosen).with_member("@id");
  const auto uuid = acc.parse_uuid(id->get_string(), place);
  if (!uuid) return std::nullopt;
  return acc.find_reference(*uuid, place);
}

/// Follows owners from record 0 with the key `key_of` picks per record; the
/// record without an owner, or none when `limit` steps found none (a cycle:
/// `cycle_at` is then one of its records).
template <typename KeyOf>
std::optional<std::uint64_t> walk_owners(DeserializationAccepter& acc, const boost::json::array& items, KeyOf key_of,
                                         std::uint64_t& cycle_at) {
  std::uint64_t at = 0;
  // Each step moves to another record; more steps than records means a cycle.
  for (std::size_t step = 0; step <= items.size(); ++step) {
    const auto owner = try_infer_owner(acc, items[at].get_object(), key_of(at), at);
    if (!owner) return at;
    at = owner->index;
  }
  cycle_at = at;
  return std::nullopt;
}

void release_created(DeserializationAccepter& acc) {
  ReadingState& state = acc.state();
  Namespace* root = &acc.document().root_namespace();
  for (Element* e : state.cached) {
    if (e != root) acc.document().release_tree(*e);
  }
  state.cached.clear();
  state.ids.clear();
  state.records.clear();
}

std::unexpected<std::string> fail(DeserializationAccepter& acc, std::string message) {
  release_created(acc);
  return std::unexpected(std::move(message));
}

void parse_item(DeserializationAccepter& acc, const boost::json::object& object, std::uint64_t index) {
  for (const auto& member : object) {
    const std::string_view key = member.key();
    const boost::json::value& v = member.value();
    const Place place = Place::item(index, key);
    switch (v.kind()) {
      case boost::json::kind::null:
        acc.accept_null(key, place);
        break;
      case boost::json::kind::bool_:
        acc.accept_bool(key, v.get_bool(), place);
        break;
      case boost::json::kind::int64:
        acc.accept_int(key, v.get_int64(), place);
        break;
      case boost::json::kind::uint64:
        acc.accept_uint(key, v.get_uint64(), place);
        break;
      case boost::json::kind::double_:
        acc.accept_double(key, v.get_double(), place);
        break;
      case boost::json::kind::string:
        acc.accept_string(key, v.get_string(), place);
        break;
      case boost::json::kind::array:
        acc.accept_array(key, v.get_array(), index);
        break;
      case boost::json::kind::object:
        acc.accept_object(key, v.get_object(), index);
        break;
    }
  }
}

}  // namespace

std::expected<RootElement, std::string> cache_json_elements(DeserializationAccepter& acc,
                                                            const boost::json::array& items) {
  if (items.empty()) return std::unexpected(std::string("Nothing to deserialize - array is empty"));
  ReadingState& state = acc.state();
  state.cached.reserve(items.size());
  // One id per record: the map never rehashes during the pass.
  state.ids.reserve(items.size());
  std::optional<RootElement> root;
  Namespace& root_namespace = acc.document().root_namespace();
  for (std::uint64_t i = 0; i < items.size(); ++i) {
    const boost::json::object* object = items[i].if_object();
    if (object == nullptr) return fail(acc, fmt::format("Invalid JSON - '/{}' is not an object", i));
    const boost::json::value* type = object->if_contains("@type");
    if (type == nullptr) return fail(acc, fmt::format("Invalid JSON - '/{}' does not contain \"@type\" value", i));
    if (!type->is_string()) return fail(acc, fmt::format("Invalid JSON - '/{}/@type' is not a string", i));
    const boost::json::value* id = object->if_contains("@id");
    if (id == nullptr) return fail(acc, fmt::format("Invalid JSON - '/{}' does not contain \"@id\" value", i));
    if (!id->is_string()) return fail(acc, fmt::format("Invalid JSON - '/{}/@id' is not a string", i));
    const std::string_view type_name = type->get_string();

    Element* element = nullptr;
    if (!root && type_name == "Namespace") {
      auto owned = [&](std::string_view key) {
        const boost::json::value* v = object->if_contains(key);
        return v != nullptr && !v->is_null();
      };
      if (!owned("owningRelationship") && !owned("owning_relationship")) {
        element = &root_namespace;
        root = RootElement{element, i};
      }
    }
    if (element == nullptr) {
      element = acc.make_element(type_name, Place::item(i));
      if (element == nullptr) {
        return fail(acc, fmt::format("Invalid '/{}/@type' - unexpected abstract type \"{}\"", i, clipped(type_name)));
      }
    }
    acc.register_id(*element, id->get_string(), i, Place::item(i, "@id"));
    state.cached.push_back(element);
  }
  if (root) return *root;

  std::uint64_t cycle_at = 0;
  ParentKey namespace_key{"owningNamespace", "owning_namespace"};
  if (const auto found = walk_owners(acc, items, [&](std::uint64_t) -> ParentKey& { return namespace_key; }, cycle_at);
      found && *found != 0) {
    return RootElement{state.cached[*found], *found};
  }
  ParentKey related_key{"owningRelatedElement", "owning_related_element"};
  ParentKey relationship_key{"owningRelationship", "owning_relationship"};
  auto key_of = [&](std::uint64_t at) -> ParentKey& {
    return class_kinds::Relationship.contains(state.cached[at]->type_id()) ? related_key : relationship_key;
  };
  if (const auto found = walk_owners(acc, items, key_of, cycle_at)) return RootElement{state.cached[*found], *found};
  return fail(acc, fmt::format("Invalid JSON - the owners of '/{}' form a cycle: no root element", cycle_at));
}

std::expected<RootElement, std::string> JsonReader::read(DeserializationAccepter& acc) {
  frames_->clear();
  const auto root = cache_json_elements(acc, *items_);
  if (!root) return root;

  ReadingState& state = acc.state();
  state.records.assign(items_->size(), detail::RecordState::Unread);
  auto open = [&](std::optional<ChildSlot> slot, Element& element, std::uint64_t index) {
    acc.begin_element(slot, element);
    state.records[index] = detail::RecordState::Open;
    parse_item(acc, (*items_)[index].get_object(), index);
    frames_->push_back({acc.current().children, 0, index});
  };
  open(std::nullopt, *root->element, root->index);
  while (!frames_->empty()) {
    detail::ReaderFrame& frame = frames_->back();
    const std::vector<detail::ChildEntry>& entries = frame.children->entries;
    bool opened = false;
    while (frame.next < entries.size()) {
      const detail::ChildEntry entry = entries[frame.next++];
      if (entry.element == nullptr || (entry.flags & detail::owned_flag) == 0) continue;
      // Reported where it was referenced; an element opens once per read.
      if (entry.index >= state.records.size() || state.records[entry.index] != detail::RecordState::Unread) continue;
      open((entry.flags & detail::slot_given_flag) != 0 ? std::optional(entry.slot) : std::nullopt, *entry.element,
           entry.index);
      opened = true;
      break;
    }
    if (opened) continue;
    const std::uint64_t index = frame.index;
    acc.end_element();
    state.records[index] = detail::RecordState::Read;
    frames_->pop_back();
  }

  // Records the root does not reach were created but never decoded: say so
  // rather than lose their data silently.
  for (std::uint64_t i = 0; i < state.records.size(); ++i) {
    if (state.records[i] != detail::RecordState::Unread) continue;
    const boost::json::value& type = (*items_)[i].get_object().at("@type");
    acc.report(Place::item(i), Severity::Warning, "Element /{} ({}) is not owned by the root element: it was not read",
               i, std::string_view(type.get_string()));
  }
  return root;
}

std::expected<boost::json::value, std::string> parse_json_text(std::string_view text, const ReadLimits& limits,
                                                               boost::json::storage_ptr resource) {
  boost::json::parse_options options;
  options.max_depth = limits.max_depth;
  options.allow_comments = false;
  options.allow_trailing_commas = false;
  options.allow_invalid_utf8 = false;
  // A first block for the parser's own stacks, so small texts need no heap;
  // beyond it they grow in `resource` too. The value stack holds every item
  // of the top-level array until the array closes (16 bytes an item), and
  // on the heap each parse would fault its pages afresh; in an arena kept
  // from parse to parse they stay warm, and the monotonic arena's growth
  // costs a few items' worth beside the DOM.
  unsigned char scratch[4096];
  boost::json::parser parser(resource, options, scratch);
  // The value's storage is the one given to reset(), not the parser's own.
  parser.reset(std::move(resource));
  boost::system::error_code ec;
  // write() takes the whole text: an incomplete value or trailing data is an error.
  const std::size_t consumed = parser.write(text.data(), text.size(), ec);
  if (ec) {
    // write() stops at the offending byte; count lines up to it.
    const std::size_t offset = std::min(consumed, text.size());
    std::size_t line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < offset; ++i) {
      if (text[i] == '\n') {
        ++line;
        line_start = i + 1;
      }
    }
    return std::unexpected(fmt::format("JSON parse error at line {}, column {} (byte {}): {}", line,
                                       offset - line_start + 1, offset, ec.message()));
  }
  boost::json::value value = parser.release();
  if (!value.is_array()) return std::unexpected(std::string("Invalid JSON - the top level is not an array"));
  return value;
}

void* JsonArena::Overflow::do_allocate(std::size_t bytes, std::size_t align) {
  taken += bytes;
  return ::operator new(bytes, std::align_val_t(align));
}

void JsonArena::Overflow::do_deallocate(void* p, std::size_t, std::size_t align) {
  // Unsized: Boost.JSON's monotonic resource hands back its blocks with a
  // size smaller than the one it asked for (its block header left out).
  ::operator delete(p, std::align_val_t(align));
}

boost::json::storage_ptr JsonArena::prepare(std::size_t text_bytes) {
  resource_.reset();
  // The DOM of a model text takes two to five times the text; start at
  // twice, at least 64 KiB. The heap blocks beyond the block grow
  // geometrically, so what they took overstates the need by up to half:
  // growing by half of it converges on the largest parse within a few
  // parses without keeping much more.
  std::size_t wanted = std::max<std::size_t>(std::size_t{64} << 10, text_bytes * 2);
  if (overflow_.taken != 0) wanted = std::max(wanted, capacity_ + overflow_.taken / 2);
  overflow_.taken = 0;
  if (wanted > capacity_) {
    block_.reset(new unsigned char[wanted]);
    capacity_ = wanted;
  }
  resource_.emplace(block_.get(), capacity_, boost::json::storage_ptr(&overflow_));
  return boost::json::storage_ptr(&*resource_);
}

}  // namespace vorlan::sysml::serde
