// What a kind check of the model builder accepts: a kind set and the kinds
// its messages name ("Invalid type 'Feature', expected one of [Classifier]").
// Every filter accepts exactly its listed kinds and the kinds whose classes
// derive from theirs, so a filter is written as its list; the set is
// computed at compile time and a check is one bit test.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "sysml.model/kind_format.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan::sysml {

struct KindFilter {
  KindSet mask;
  std::span<const Types> kinds;

  [[nodiscard]] constexpr bool contains(Types kind) const noexcept { return mask.contains(kind); }

  /// The filter of a constant list: the listed kinds and their derived kinds.
  template <std::size_t N>
  [[nodiscard]] static constexpr KindFilter of(const std::array<Types, N>& list) noexcept {
    KindSet mask;
    for (const Types kind : list) mask |= class_kind_set(kind);
    return KindFilter{mask, std::span<const Types>(list)};
  }
};

/// The kind lists of the builder's filters.
namespace filter_lists {
inline constexpr std::array element{Types::Element};
inline constexpr std::array type{Types::Type};
inline constexpr std::array classifier{Types::Classifier};
inline constexpr std::array feature{Types::Feature};
inline constexpr std::array expression{Types::Expression};
inline constexpr std::array multiplicity_range{Types::MultiplicityRange};
inline constexpr std::array payload_feature{Types::PayloadFeature};
inline constexpr std::array action_usage{Types::ActionUsage};
inline constexpr std::array reference_usage{Types::ReferenceUsage};
inline constexpr std::array accept_action_usage{Types::AcceptActionUsage};
inline constexpr std::array succession_as_usage{Types::SuccessionAsUsage};
inline constexpr std::array event_occurrence_usage{Types::EventOccurrenceUsage};
inline constexpr std::array namespace_body{Types::MembershipImport, Types::NamespaceImport, Types::Membership};
inline constexpr std::array heritage{Types::Specialization, Types::Conjugation};
inline constexpr std::array type_relationships{Types::TypeFeaturing, Types::FeatureInverting, Types::FeatureChaining,
                                               Types::Intersecting,  Types::Unioning,         Types::Disjoining,
                                               Types::Differencing};
inline constexpr std::array relationship_child{Types::Namespace,    Types::Dependency,       Types::Specialization,
                                               Types::Conjugation,  Types::Disjoining,       Types::FeatureInverting,
                                               Types::TypeFeaturing};
inline constexpr std::array annotating{Types::AnnotatingElement, Types::MetadataFeature, Types::MetadataUsage};
inline constexpr std::array metadata{Types::MetadataFeature, Types::MetadataUsage};
}  // namespace filter_lists

namespace filters {
inline constexpr KindFilter element = KindFilter::of(filter_lists::element);
inline constexpr KindFilter type = KindFilter::of(filter_lists::type);
inline constexpr KindFilter classifier = KindFilter::of(filter_lists::classifier);
inline constexpr KindFilter feature = KindFilter::of(filter_lists::feature);
inline constexpr KindFilter expression = KindFilter::of(filter_lists::expression);
inline constexpr KindFilter multiplicity_range = KindFilter::of(filter_lists::multiplicity_range);
inline constexpr KindFilter payload_feature = KindFilter::of(filter_lists::payload_feature);
inline constexpr KindFilter action_usage = KindFilter::of(filter_lists::action_usage);
inline constexpr KindFilter reference_usage = KindFilter::of(filter_lists::reference_usage);
inline constexpr KindFilter accept_action_usage = KindFilter::of(filter_lists::accept_action_usage);
inline constexpr KindFilter succession_as_usage = KindFilter::of(filter_lists::succession_as_usage);
inline constexpr KindFilter event_occurrence_usage = KindFilter::of(filter_lists::event_occurrence_usage);
/// Memberships and imports: what a namespace body holds (24 kinds).
inline constexpr KindFilter namespace_body = KindFilter::of(filter_lists::namespace_body);
/// Specialisations and conjugations: a type's heritage (10 kinds).
inline constexpr KindFilter heritage = KindFilter::of(filter_lists::heritage);
/// A type's other type relationships (7 kinds).
inline constexpr KindFilter type_relationships = KindFilter::of(filter_lists::type_relationships);
/// What a relationship's body may own besides annotations.
inline constexpr KindFilter relationship_child = KindFilter::of(filter_lists::relationship_child);
/// The six annotating kinds.
inline constexpr KindFilter annotating = KindFilter::of(filter_lists::annotating);
inline constexpr KindFilter metadata = KindFilter::of(filter_lists::metadata);

/// The filter of one of the end types of a standalone relationship (Type,
/// Classifier or Feature); [Element] for any other kind.
[[nodiscard]] constexpr const KindFilter& of_class(Types kind) noexcept {
  switch (kind) {
    case Types::Type: return type;
    case Types::Classifier: return classifier;
    case Types::Feature: return feature;
    default: return element;
  }
}
}  // namespace filters

/// The kinds a relationship of kind `relationship` accepts as its target:
/// the target end of the metaclass table ([Element] for the memberships,
/// [Feature] for subsettings, ...). Empty for the abstract `Import` and for
/// kinds that are no relationship.
[[nodiscard]] KindFilter target_filter(Types relationship) noexcept;

}  // namespace vorlan::sysml

/// "[A, B]" (the names in list order); "{:n}" leaves the brackets out.
template <>
struct fmt::formatter<vorlan::sysml::KindFilter> {
  bool brackets = true;

  constexpr auto parse(fmt::format_parse_context& ctx) {
    auto it = ctx.begin();
    if (it != ctx.end() && *it == 'n') {
      brackets = false;
      ++it;
    }
    if (it != ctx.end() && *it != '}') throw fmt::format_error("invalid format specifier");
    return it;
  }

  template <typename FormatContext>
  auto format(const vorlan::sysml::KindFilter& filter, FormatContext& ctx) const {
    auto out = ctx.out();
    if (brackets) *out++ = '[';
    std::string_view separator;
    for (const vorlan::sysml::Types kind : filter.kinds) {
      out = fmt::format_to(out, "{}{}", separator, vorlan::sysml::type_name(kind));
      separator = ", ";
    }
    if (brackets) *out++ = ']';
    return out;
  }
};
