#include "sysml.serde/deserializer.hpp"

#include <variant>

#include <fmt/format.h>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/references.hpp"
#include "sysml.serde/json_reader.hpp"

namespace vorlan::sysml::serde {
namespace {

void deliver(const ReportSink& sink, Severity severity, std::string text) {
  sink(ReadMessage{"linker", severity, std::move(text)});
}

std::string refusal_text(const ReferenceError& error) {
  return std::visit([](const auto& e) { return fmt::format("{}", e); }, error);
}

}  // namespace

bool apply_pending_reference(const PendingReference& reference, Element& target, const ReportSink& sink) {
  Element* const referent = reference.referent;
  auto refuse = [&](std::string_view why) {
    deliver(sink, Severity::Error,
            fmt::format("Could not apply reference {} ({}) to {} ({}): {}", target.type_id(), target.element_id(),
                        referent != nullptr ? type_name(referent->type_id()) : std::string_view("<none>"),
                        referent != nullptr ? referent->element_id() : UUID{}, why));
    return false;
  };
  // Only relationship ends make pending references; anything else is refused
  // rather than cast.
  if (referent == nullptr || !referent->is<Relationship>()) return refuse("not a Relationship");
  const bool source_side = reference.slot == ChildSlot::Source || reference.slot == ChildSlot::Client;
  const RelationshipEnd end = source_side ? RelationshipEnd::Source : RelationshipEnd::Target;

  if (reference.position && referent->type_id() == Types::Dependency) {
    Dependency& dependency = *referent->cast<Dependency>();
    auto ends = source_side ? dependency.clients_mut() : dependency.suppliers_mut();
    if (*reference.position >= ends.size()) return refuse("position out of range");
    ends.replace_dependency_related_element_at(*reference.position, target);
    return true;
  }
  ReferenceContext context{reference.position, ReferenceInfo{end, NameID::Regular, false}};
  const ReferenceResult result = apply_reference_to(*referent->cast<Relationship>(), target, context, false);
  if (!result) return refuse(refusal_text(result.error()));
  return true;
}

bool DeserializedModel::link(Resolver resolver, const ReportSink& sink) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    PendingReference& reference = pending_[i];
    Element* target = resolver(reference.uri.view(), reference.id);
    bool applied = false;
    if (target == nullptr) {
      deliver(sink, Severity::Error,
              fmt::format("Failed to resolve reference to {}#{}", reference.uri.view(), reference.id));
    } else {
      applied = apply_pending_reference(reference, *target, sink);
    }
    if (!applied) {
      if (kept != i) pending_[kept] = std::move(reference);
      ++kept;
    }
  }
  pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(kept), pending_.end());
  return pending_.empty();
}

Deserializer::Deserializer(Ref<SysMLDocument> document)
    : state_(std::make_unique<ReadingState>(std::move(document))) {}
Deserializer::~Deserializer() = default;
Deserializer::Deserializer(Deserializer&&) noexcept = default;
Deserializer& Deserializer::operator=(Deserializer&&) noexcept = default;

void Deserializer::reset(Ref<SysMLDocument> document) {
  state_->clear();
  state_->document = std::move(document);
}

std::expected<DeserializedModel, std::string> Deserializer::accept(Reader& reader, const AttributeMap& map,
                                                                   PendingList pending, const ReportSink& sink) {
  ReadingState& state = *state_;
  state.pending = std::move(pending);
  state.clear();
  // The sink serves this call only; the previous one comes back on every exit.
  struct SinkScope {
    ReadingState& state;
    ReportSink previous;
    ~SinkScope() { state.sink = previous; }
  } scope{state, state.sink};
  state.sink = sink;

  DeserializationAccepter accepter(state, map);
  const boost::urls::url& url = state.document->url();
  if (!url.has_scheme()) {
    accepter.report(Place::plain("document"), Severity::Warning,
                    "Deserialization target document URI has no scheme, relative URI references will fail to "
                    "resolve. URI: {}",
                    quoted(url.buffer()));
  }
  auto root = reader.read(accepter);
  if (!root) {
    state.clear();
    return std::unexpected(std::move(root.error()));
  }
  PendingList out = std::move(state.pending);
  state.pending = PendingList(std::pmr::get_default_resource());
  return DeserializedModel(state.document, *root, std::move(out));
}

std::expected<DeserializedModel, std::string> Deserializer::accept(Ref<SysMLDocument> document, Reader& reader,
                                                                   const AttributeMap& map, PendingList pending,
                                                                   const ReportSink& sink) {
  reset(std::move(document));
  return accept(reader, map, std::move(pending), sink);
}

std::expected<DeserializedModel, std::string> Deserializer::accept_text(std::string_view text,
                                                                        const AttributeMap* map, PendingList pending,
                                                                        const ReportSink& sink) {
  if (!arena_) arena_ = std::make_unique<JsonArena>();
  // The parsed value lives in the arena and dies with this call, before the
  // next call prepares the arena again.
  auto parsed = parse_json_text(text, state_->limits, arena_->prepare(text.size()));
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  const boost::json::array& items = parsed->get_array();
  const AttributeMap* chosen = map != nullptr ? map : attribute_hint(items);
  if (chosen == nullptr) chosen = &DESERIALIZE_STANDARD;
  JsonReader reader(frames_, items);
  return accept(reader, *chosen, std::move(pending), sink);
}

std::expected<DeserializedModel, std::string> deserialize(Ref<SysMLDocument> document, Reader& reader,
                                                          const AttributeMap& map, PendingList pending,
                                                          const ReportSink& sink) {
  Deserializer deserializer(std::move(document));
  return deserializer.accept(reader, map, std::move(pending), sink);
}

}  // namespace vorlan::sysml::serde
