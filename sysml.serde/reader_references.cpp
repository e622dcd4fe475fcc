// References of the reader: reference objects and lists of them, recorded
// as child entries of the current element; references this read cannot
// resolve become pending references.
#include <array>
#include <mutex>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/string.hpp>
#include <boost/json/value.hpp>
#include <boost/url/parse.hpp>
#include <fmt/format.h>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.serde/child_slots.hpp"
#include "sysml.serde/literals.hpp"
#include "sysml.serde/reader.hpp"

namespace vorlan::sysml::serde {
namespace {

using Result = std::expected<void, std::string>;

/// The placeholder elements by their fixed ids: a reference the model never
/// resolved is written with the placeholder's id and read back as it.
struct PlaceholderIds {
  std::array<std::pair<UUID, Element*>, 8> entries{};
  std::size_t count = 0;
};

const PlaceholderIds& placeholder_ids() {
  static const PlaceholderIds ids = [] {
    PlaceholderIds out;
    auto add = [&](Element& e) {
      if (out.count < out.entries.size()) out.entries[out.count++] = {e.stored_element_id(), &e};
    };
    add(placeholder_document().root_namespace());
    add(*placeholder_namespace_reference());
    add(*placeholder_classifier_reference());
    add(*placeholder_feature_reference());
    add(*placeholder_metaclass_reference());
    add(*placeholder_membership_reference());
    add(*placeholder_conjugated_port_definition_reference());
    return out;
  }();
  return ids;
}

Element* find_placeholder(const UUID& id) {
  if (id.is_nil()) return nullptr;
  const PlaceholderIds& ids = placeholder_ids();
  for (std::size_t i = 0; i < ids.count; ++i) {
    if (ids.entries[i].first == id) return ids.entries[i].second;
  }
  return nullptr;
}

std::string_view slot_text(const NodeAttribute& a) noexcept {
  return a.slot_given ? literal_text(a.slot) : std::string_view("<unknown>");
}

std::string_view json_kind_name(boost::json::kind k) noexcept {
  switch (k) {
    case boost::json::kind::null: return "null";
    case boost::json::kind::bool_: return "bool";
    case boost::json::kind::int64: return "int64";
    case boost::json::kind::uint64: return "uint64";
    case boost::json::kind::double_: return "double";
    case boost::json::kind::string: return "string";
    case boost::json::kind::array: return "array";
    case boost::json::kind::object: return "object";
  }
  return "unknown";
}

bool fits(const DeserializationAccepter& acc, InternalAttribute a) {
  const Types kind = acc.current_kind();
  switch (a.category) {
    case AttributeCategory::Node:
      return true;
    case AttributeCategory::OwnedList:
      return owned_list_applies(a, kind);
    case AttributeCategory::NodeOfKindOrBelow:
      if (const auto bound = a.bound_kind()) return is_valid_kind(*bound) && metamodel_kind_set(*bound).contains(kind);
      return true;
    case AttributeCategory::NodeOfKind:
      return kind == *a.bound_kind();
    default:
      return false;
  }
}

}  // namespace

Result DeserializationAccepter::add_element_reference(NodeAttribute attribute, Element& element, std::uint64_t index,
                                                      const Place& place) const {
  if (attribute.slot_given) {
    if (const auto refusal = check_slot(current_kind(), attribute.slot)) return std::unexpected(std::string(*refusal));
  }
  detail::ChildrenRef& children = *current().children;
  if (attribute.owned) {
    if (is_placeholder(element)) return std::unexpected(fmt::format("Unresolved owned reference to {}", element.stored_element_id()));
    // An element is opened once per read: one owned already, or open above
    // us (a cycle), is reported here and not read again.
    const auto& records = state_->records;
    if (index < records.size() && records[index] != detail::RecordState::Unread) {
      report(place, Severity::Warning, "Element /{} ({}) is already {}: it is not read again", index,
             element.type_id(), records[index] == detail::RecordState::Open ? "open (an ownership cycle)" : "read");
      return {};
    }
  }
  const auto position = static_cast<std::uint32_t>(children.entries.size());
  if (const auto it = children.first.find(&element); it != children.first.end()) {
    if (attribute.owned && (children.entries[it->second].flags & detail::owned_flag) != 0) {
      report(Place::of(*current().element), Severity::Warning, "Applying ownership to {} ({}) multiple times",
             element.type_id(), element.element_id());
    }
  } else {
    children.first.emplace(&element, position);
  }
  detail::ChildEntry entry;
  entry.element = &element;
  entry.kind = static_cast<std::uint8_t>(element.type_id());
  entry.flags = static_cast<std::uint8_t>((attribute.owned ? detail::owned_flag : 0) |
                                          (attribute.slot_given ? detail::slot_given_flag : 0));
  entry.slot = attribute.slot_given ? attribute.slot : ChildSlot{};
  entry.index = index;
  children.entries.push_back(entry);
  return {};
}

Result DeserializationAccepter::add_pending_reference(NodeAttribute attribute, const boost::urls::url_view& uri,
                                                      const UUID& id) const {
  if (!attribute.slot_given && !attribute.owned) return std::unexpected(std::string("missing attribute for node reference"));
  if (attribute.owned) return std::unexpected(fmt::format("Unresolved owned reference to {}", id));
  if (attribute.slot_given) {
    if (const auto refusal = check_slot(current_kind(), attribute.slot)) return std::unexpected(std::string(*refusal));
  }
  StringID uri_id;
  if (!uri.buffer().empty()) {
    const boost::urls::url& base = document().url();
    if (!uri.has_scheme() && base.has_scheme()) {
      state_->scratch_url = base;
      if (state_->scratch_url.resolve(uri).has_value()) {
        uri_id = StringID(std::string_view(state_->scratch_url.buffer()));
      } else {
        uri_id = StringID(std::string_view(uri.buffer()));
      }
    } else {
      uri_id = StringID(std::string_view(uri.buffer()));
    }
  }
  const auto pending_index = static_cast<std::uint32_t>(state_->pending.size());
  state_->pending.push_back(
      PendingReference{std::move(uri_id), id, current().element, std::nullopt, attribute.slot_given ? attribute.slot : ChildSlot{}});
  detail::ChildEntry entry;
  entry.flags = detail::slot_given_flag | detail::pending_flag;
  entry.slot = attribute.slot;
  entry.pending = pending_index;
  current().children->entries.push_back(entry);
  return {};
}

void DeserializationAccepter::apply_null_reference(NodeAttribute attribute, const Place& place) const {
  if (!attribute.slot_given) {
    report(place, Severity::Warning, "missing attribute for null reference");
    return;
  }
  if (const auto refusal = check_slot(current_kind(), attribute.slot)) {
    report(place, Severity::Warning, "invalid null {} reference: {}", literal_text(attribute.slot), *refusal);
    return;
  }
  detail::ChildEntry entry;
  entry.flags = detail::slot_given_flag | detail::owned_flag;
  entry.slot = attribute.slot;
  current().children->entries.push_back(entry);
}

void DeserializationAccepter::parse_reference(const Place& place, const boost::json::object& object,
                                              std::optional<NodeAttribute> attribute) const {
  const boost::json::value* id_value = object.if_contains("@id");
  if (id_value == nullptr) {
    report(place.with_member("@id"), Severity::Error, "Invalid element reference - missing field");
    return;
  }
  const boost::json::string* id_text = id_value->if_string();
  if (id_text == nullptr) {
    report(place.with_member("@id"), Severity::Error, "Invalid element reference - expected a string value");
    return;
  }
  std::string_view uri_text;
  if (const boost::json::value* uri_value = object.if_contains("@uri")) {
    const boost::json::string* s = uri_value->if_string();
    if (s == nullptr) {
      report(place.with_member("@uri"), Severity::Error, "Invalid element reference - expected a string value");
      return;
    }
    uri_text = *s;
  }
  for (const auto& [name, text] : {std::pair{std::string_view("@id"), std::string_view(*id_text)},
                                   std::pair{std::string_view("@uri"), uri_text}}) {
    if (text.size() > state_->limits.max_string_bytes) {
      report(place.with_member(name), Severity::Error, "String of {} bytes exceeds the limit of {} bytes", text.size(),
             state_->limits.max_string_bytes);
      return;
    }
  }
  // A descriptor from the caller came from this member's key already (an
  // array of references): the key is looked up once per member, not per item.
  if (!attribute) {
    const auto found = find_attribute(place.key, place);
    if (!found) return;
    attribute = to_node_attribute(*found, place.key, place);
    if (!attribute) return;
  }
  const std::optional<UUID> id = parse_uuid(*id_text, place);
  if (!id) return;

  auto refused = [&](const Result& r) {
    if (!r) report(place, Severity::Error, "Invalid reference {}::{}: {}", current_kind(), slot_text(*attribute), r.error());
  };

  if (uri_text.empty()) {
    if (const auto it = state_->ids.find(*id); it != state_->ids.end()) {
      refused(add_element_reference(*attribute, *it->second.element, it->second.index, place));
      return;
    }
    // A reference the model never resolved: written with a placeholder's id.
    if (Element* placeholder = find_placeholder(*id)) {
      refused(add_element_reference(*attribute, *placeholder, ~std::uint64_t{0}, place));
      return;
    }
    report(place, Severity::Warning, "Could not find reference to \"{}\"", *id);
    refused(add_pending_reference(*attribute, boost::urls::url_view(), *id));
    return;
  }
  // The placeholder document's own uri names the placeholder as well.
  if (uri_text == placeholder_document_url) {
    if (Element* placeholder = find_placeholder(*id)) {
      refused(add_element_reference(*attribute, *placeholder, ~std::uint64_t{0}, place));
      return;
    }
  }
  const auto uri = boost::urls::parse_uri_reference(uri_text);
  if (!uri) {
    report(place, Severity::Error, "Invalid URI {}: {}", quoted(uri_text), uri.error().message());
    return;
  }
  refused(add_pending_reference(*attribute, *uri, *id));
}

void DeserializationAccepter::parse_reference_list(const Place& place, const boost::json::array& items,
                                                   NodeAttribute attribute) const {
  for (std::size_t j = 0; j < items.size(); ++j) {
    Place item = place;
    item.position = j;
    if (const boost::json::object* object = items[j].if_object()) {
      parse_reference(item, *object, attribute);
    } else {
      report(item, Severity::Error, "Unexpected {} - expected a reference object", json_kind_name(items[j].kind()));
    }
  }
}

void DeserializationAccepter::accept_array(std::string_view key, const boost::json::array& items,
                                           std::uint64_t index) const {
  const Place place = Place::item(index, key);
  const auto attribute = find_attribute(key, place);
  if (!attribute) return;
  if (attribute->category == AttributeCategory::Ignored) {
    // The model keeps no alias ids: say so rather than drop them silently.
    if (!items.empty() && (key == "aliasIds" || key == "alias_ids")) {
      report(place, Severity::Warning, "{} alias id(s) dropped: the model keeps no alias ids", items.size());
    }
    return;
  }
  if (!fits(*this, *attribute)) return;
  parse_reference_list(place, items, attribute->node());
}

void DeserializationAccepter::accept_object(std::string_view key, const boost::json::object& object,
                                            std::uint64_t index) const {
  parse_reference(Place::item(index, key), object, std::nullopt);
}

}  // namespace vorlan::sysml::serde
