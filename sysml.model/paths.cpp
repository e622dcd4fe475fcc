#include "sysml.model/paths.hpp"

#include <algorithm>
#include <iterator>

#include "core/contract.hpp"
#include "sysml.model/escapes.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/names.hpp"

namespace vorlan::sysml {

static_assert(kind_sets::owning_membership.count() == 19);
static_assert(kind_sets::non_member_relationship.count() == 25);

namespace {

// Counts the children a visit yields before the target; stops at it.
class SiblingCounter final : public AstNodeVisitor<Element> {
 public:
  explicit SiblingCounter(const Element& target) noexcept : target_(&target) {}

  [[nodiscard]] bool found() const noexcept { return found_; }
  [[nodiscard]] std::uint32_t position() const noexcept { return position_; }

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override { return count(nodes); }
  VisitAction do_visit_kinds(std::span<const std::uint8_t> /*kinds*/, std::span<Element* const> nodes) override {
    return count(nodes);
  }

 private:
  VisitAction count(std::span<Element* const> nodes) noexcept {
    for (const Element* node : nodes) {
      if (node == nullptr) continue;
      if (node == target_) {
        found_ = true;
        return VisitAction::Stop;
      }
      ++position_;
    }
    return VisitAction::Continue;
  }

  const Element* target_;
  std::uint32_t position_ = 1;
  bool found_ = false;
};

const Element* root_of(const Element& element) noexcept { return element.generated_document().root_if_any(); }

}  // namespace

const Element* naming_owner(const Element& element) noexcept {
  const Element* const parent = element.parent_element();
  if (parent == nullptr) return nullptr;
  const Element* const relationship = element.owning_relationship();
  if (relationship == nullptr) return parent;
  const Element* const above = relationship->parent_element();
  const Element* const owner = static_cast<const Relationship&>(*relationship).owning_related_element();
  return owner == above ? above : relationship;
}

const Element* described_element(const Element& element) noexcept {
  if (!kind_sets::owning_membership.contains(element.type_id())) return &element;
  const Element* const member = static_cast<const OwningMembership&>(element).owned_member_element();
  return member != nullptr ? member : &element;
}

std::optional<NameSegment> qualified_name_segment(const Element& element) {
  if (described_element(element) != &element) return std::nullopt;
  std::optional<StringID> candidate = element.name();
  if (!candidate) candidate = element.short_name();
  if (!candidate) return std::nullopt;
  const Element* const owner = naming_owner(element);
  if (owner == nullptr) return NameSegment{std::move(*candidate)};
  if (!owner->is<Namespace>()) return std::nullopt;
  const Element* const entry = static_cast<const Namespace&>(*owner).find_member(*candidate);
  if (entry == nullptr) return std::nullopt;
  const bool indexed = entry == &element ||
                       (entry == element.parent_element() && entry->is<Membership>() &&
                        static_cast<const Membership&>(*entry).member_element() == &element);
  if (!indexed) return std::nullopt;
  return NameSegment{std::move(*candidate)};
}

std::optional<NameSegment> path_name_segment(const Element& element) {
  if (kind_sets::non_member_relationship.contains(element.type_id()) && element.owning_relationship() == nullptr &&
      static_cast<const Relationship&>(element).owning_related_element() != nullptr) {
    return std::nullopt;
  }
  return qualified_name_segment(element);
}

std::uint32_t position_of(const Element& node) {
  const Element* const parent = node.parent_element();
  if (parent == nullptr) return 1;
  SiblingCounter counter(node);
  (void)parent->do_visit(static_cast<AstNodeVisitor<Element>&>(counter));
  VORLAN_POSTCONDITION_FMT(counter.found(), "{} is not among the children of its parent {}", node.type_id(),
                           parent->type_id());
  return counter.position();
}

std::optional<QualifiedName> build_qualified_name(const Element& element) {
  const Element* const root = root_of(element);
  QualifiedName name;
  for (const Element* e = &element; e != nullptr && e != root; e = naming_owner(*e)) {
    auto segment = qualified_name_segment(*e);
    if (!segment) return std::nullopt;
    name.segments.push_back(std::move(*segment));
  }
  if (name.segments.empty()) return std::nullopt;
  std::reverse(name.segments.begin(), name.segments.end());
  return name;
}

Path build_path(const Element& element) {
  const Element* const root = root_of(element);
  Path path;
  auto& segments = path.segments;
  // Named walk, leaf first; remember the unnamed step nearest the root.
  std::size_t cut = 0;
  bool unnamed = false;
  const Element* stop = nullptr;
  for (const Element* e = described_element(element); e != nullptr && e != root; e = naming_owner(*e)) {
    if (auto segment = path_name_segment(*e)) {
      segments.emplace_back(std::move(*segment));
    } else {
      segments.emplace_back(std::uint32_t{0});
      unnamed = true;
      cut = segments.size();
      stop = naming_owner(*e);
    }
  }
  if (!unnamed) {
    path.to_owning_membership = kind_sets::owning_membership.contains(element.type_id());
    std::reverse(segments.begin(), segments.end());
    return path;
  }
  // The names above the highest unnamed step, then the positions of every
  // node from the element up to (without) that step's owner.
  segments.erase(segments.begin(), segments.begin() + static_cast<std::ptrdiff_t>(cut));
  std::reverse(segments.begin(), segments.end());
  const std::size_t names = segments.size();
  const Element* const limit = stop != nullptr ? stop : root;
  for (const Element* n = &element; n != nullptr && n != limit; n = n->parent_element()) {
    segments.emplace_back(sysml::position_of(*n));
  }
  std::reverse(segments.begin() + static_cast<std::ptrdiff_t>(names), segments.end());
  return path;
}

void write_name_segment(fmt::memory_buffer& out, std::string_view name) {
  if (is_basic_name(name)) {
    out.append(name);
    return;
  }
  out.push_back('\'');
  escape_to(out, name, EscapeSet::Name);
  out.push_back('\'');
}

void write_path_segment(fmt::memory_buffer& out, const PathSegment& segment) {
  std::visit(
      [&](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, NameSegment>) {
          write_name_segment(out, value.name.view());
        } else {
          fmt::format_to(std::back_inserter(out), "{}", value);
        }
      },
      segment);
}

void write_path(fmt::memory_buffer& out, const Path& path) {
  for (std::size_t i = 0; i < path.segments.size(); ++i) {
    const PathSegment& segment = path.segments[i];
    if (i != 0) out.append(std::string_view(segment.index() == 0 ? "::" : "/"));
    write_path_segment(out, segment);
  }
  if (path.to_owning_membership && !path.segments.empty()) out.append(std::string_view("/owningMembership"));
}

}  // namespace vorlan::sysml

namespace {

fmt::format_context::iterator copy_out(const fmt::memory_buffer& buffer, fmt::format_context& ctx) {
  return std::copy(buffer.begin(), buffer.end(), ctx.out());
}

}  // namespace

auto fmt::formatter<vorlan::sysml::NameSegment>::format(const vorlan::sysml::NameSegment& segment,
                                                        fmt::format_context& ctx) const -> decltype(ctx.out()) {
  fmt::memory_buffer buffer;
  vorlan::sysml::write_name_segment(buffer, segment.name.view());
  return copy_out(buffer, ctx);
}

auto fmt::formatter<vorlan::sysml::PathSegment>::format(const vorlan::sysml::PathSegment& segment,
                                                        fmt::format_context& ctx) const -> decltype(ctx.out()) {
  fmt::memory_buffer buffer;
  vorlan::sysml::write_path_segment(buffer, segment);
  return copy_out(buffer, ctx);
}

auto fmt::formatter<vorlan::sysml::QualifiedName>::format(const vorlan::sysml::QualifiedName& name,
                                                          fmt::format_context& ctx) const -> decltype(ctx.out()) {
  fmt::memory_buffer buffer;
  for (std::size_t i = 0; i < name.segments.size(); ++i) {
    if (i != 0) buffer.append(std::string_view("::"));
    vorlan::sysml::write_name_segment(buffer, name.segments[i].name.view());
  }
  return copy_out(buffer, ctx);
}

auto fmt::formatter<vorlan::sysml::Path>::format(const vorlan::sysml::Path& path, fmt::format_context& ctx) const
    -> decltype(ctx.out()) {
  fmt::memory_buffer buffer;
  vorlan::sysml::write_path(buffer, path);
  return copy_out(buffer, ctx);
}
