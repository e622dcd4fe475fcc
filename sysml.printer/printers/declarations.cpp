// Declarations of types and features: the relationship groups after the
// identification (":> A, B :>> C"), the multiplicity and its place among
// them, the prefix keywords, and the KerML type and feature printers.
//
// Which keyword or token a relationship takes, and how its kind groups, is
// a row of the metaclass table (generated/kind_info.hpp, `group_rows`).
#include <array>
#include <cstdint>
#include <stdexcept>

#include <boost/container/small_vector.hpp>
#include <boost/container/static_vector.hpp>

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.printer/body.hpp"
#include "sysml.printer/generated/kind_info.hpp"
#include "sysml.printer/names.hpp"
#include "sysml.printer/notes.hpp"
#include "sysml.printer/printers/declarations.hpp"
#include "sysml.printer/printers/printers.hpp"

namespace vorlan::sysml {

static_assert(printer_kinds::group_row_count == 16);

namespace {

using Handles = boost::container::small_vector<pprinter::CommandRef<>, 8>;

pprinter::CommandRef<> concat(pprinter::Doc& doc, std::span<const pprinter::CommandRef<>> parts) {
  return doc.concat(parts);
}

/// The target of a type relationship (the first of its targets), or null.
const Element* relationship_target(const Relationship& relationship) {
  const auto targets = relationship.targets();
  return targets.empty() ? nullptr : targets[0];
}

/// The text of the token just before the relationship's syntax node,
/// skipping notes and other extras; empty when there is none.
std::string_view token_before(const Element& relationship, ModelPrinterContext& ctx) {
  const std::optional<CstNode> node = cst_node(relationship);
  if (!node) return {};
  // The runtime finds a sibling by walking down from the root, past every
  // earlier member of each namespace on the way; the owner's node, when it
  // is the parent, gives the same sibling from its own few children.
  if (const Element* owner = relationship.parent_element()) {
    if (const std::optional<CstNode> owner_node = cst_node(*owner);
        owner_node && owner_node->start_byte() <= node->start_byte() && node->end_byte() <= owner_node->end_byte()) {
      tree_sitter::TreeCursor cursor(*owner_node);
      if (cursor.goto_first_child()) {
        std::optional<CstNode> before;
        do {
          const CstNode child = cursor.current_node();
          if (child.id() == node->id()) return before ? ctx.source_slice(*before) : std::string_view();
          if (!child.is_extra()) before = child;
        } while (cursor.goto_next_sibling());
      }
    }
  }
  std::optional<CstNode> previous = node->prev_sibling();
  while (previous && previous->is_extra()) previous = previous->prev_sibling();
  if (!previous) return {};
  return ctx.source_slice(*previous);
}

bool is_operator_owner(const Element& owner) {
  return class_kinds::Expression.contains(owner.type_id()) && !class_kinds::Usage.contains(owner.type_id());
}

}  // namespace

// ---- Relationship groups ---------------------------------------------------

const printer_kinds::GroupRow& declaration_relationship_format_info(const Element& relationship,
                                                                  ModelPrinterContext& ctx) {
  const auto kind = static_cast<std::size_t>(relationship.type_id());
  if (relationship.type_id() == Types::PortConjugation) {
    throw_print_error(relationship, "Cannot print port conjugation - is an empty string in textual syntax");
  }
  if (kind >= printer_kinds::group_rows.size() || !printer_kinds::group_rows[kind].present) {
    // Only a mutated model puts another kind into a heritage list.
    throw_print_error(relationship, "Unhandled relationship type {}", kind_name(relationship));
  }
  const printer_kinds::GroupRow& row = printer_kinds::group_rows[kind];
  if (row.mode >= 0) require_mode(relationship, ctx, static_cast<PrintMode>(row.mode));
  return row;
}

std::string_view relationship_keyword(const Element& relationship, const printer_kinds::GroupRow& row,
                                      ModelPrinterContext& ctx) {
  const bool sysml = ctx.is_sysml();
  const std::string_view keyword = sysml ? row.sysml_keyword : row.keyword;
  const auto style_of = sysml ? row.sysml_style : row.style;
  if (row.token.empty() || style_of == nullptr) return keyword;
  const conf::FormatPreserved<conf::KwToken> style = style_of(ctx.format().keywords);
  if (style.preserve && relationship.has_cst_node()) {
    const std::string_view written = token_before(relationship, ctx);
    if (!written.empty()) {
      if (written == row.token) return row.token;
      if (keyword.ends_with(written)) return keyword;
    }
  }
  return style.fallback == conf::KwToken::Keyword ? keyword : row.token;
}

pprinter::CommandRef<> print_relationship_group(const RelationshipGroup& entry, std::size_t& counter,
                                                pprinter::Doc& doc) {
  const pprinter::CommandRef<> items = doc.concat(std::span<const pprinter::CommandRef<>>(entry.items));
  pprinter::CommandRef<> command =
      entry.keyword ? group(doc, doc.concat({*entry.keyword, doc.indent(doc.concat({doc.line(), items}))}))
                    : doc.indent(group(doc, items));
  if (counter > 0) command = group(doc, doc.concat({doc.line(), command}));
  ++counter;
  return command;
}

std::optional<pprinter::CommandRef<>> print_relationship_groups(std::span<Element* const> relationships,
                                                                ModelPrinterContext& ctx, bool omit_first_keyword) {
  pprinter::Doc& doc = ctx.doc();
  boost::container::small_vector<RelationshipGroup, 4> groups;
  // Merged kinds: (kind, group index).
  boost::container::small_vector<std::pair<Types, std::uint8_t>, 8> merged;
  const std::array<bool, 6> merge_flags{ctx.format().decl.merge.disjoining,   ctx.format().decl.merge.unioning,
                                        ctx.format().decl.merge.intersecting, ctx.format().decl.merge.differencing,
                                        ctx.format().decl.merge.feature_chaining,
                                        ctx.format().decl.merge.type_featuring};
  const Element* previous = nullptr;
  bool first = true;
  for (const Element* element : relationships) {
    if (element == nullptr || element->is_implied()) continue;
    if (!class_kinds::Relationship.contains(element->type_id())) {
      throw_print_error(*element, "Unhandled relationship type {}", kind_name(*element));
    }
    const auto& relationship = static_cast<const Relationship&>(*element);
    const printer_kinds::GroupRow& row = declaration_relationship_format_info(relationship, ctx);
    const std::string_view keyword = relationship_keyword(relationship, row, ctx);
    RelationshipGroup* into = nullptr;
    if (row.merge >= 0 && merge_flags[static_cast<std::size_t>(row.merge)]) {
      for (const auto& [kind, index] : merged) {
        if (kind == relationship.type_id()) into = &groups[index];
      }
      if (into == nullptr) {
        if (groups.size() > 255) throw_print_error(relationship, "Too many relationship groups");
        merged.emplace_back(relationship.type_id(), static_cast<std::uint8_t>(groups.size()));
        into = &groups.emplace_back();
      }
    } else if (row.join && previous != nullptr && previous->type_id() == relationship.type_id() && !groups.empty()) {
      into = &groups.back();
    } else {
      into = &groups.emplace_back();
    }
    const pprinter::CommandRef<> target =
        print_relationship_target(relationship, relationship_target(relationship), ctx, nullptr);
    if (into->items.empty()) {
      if (!(omit_first_keyword && first)) into->keyword = doc.static_text(keyword);
    } else if (row.chain) {
      into->items.insert(into->items.end(), {doc.soft_line(), doc.dot()});
    } else {
      into->items.insert(into->items.end(), {doc.comma(), doc.line()});
    }
    if (!row.item_prefix.empty()) into->items.push_back(doc.static_text(row.item_prefix));
    into->items.push_back(target);
    previous = element;
    first = false;
  }
  if (groups.empty()) return std::nullopt;
  std::size_t counter = 0;
  boost::container::small_vector<pprinter::CommandRef<>, 6> commands;
  for (const RelationshipGroup& entry : groups) commands.push_back(print_relationship_group(entry, counter, doc));
  if (commands.size() == 1) return commands.front();
  return doc.concat(std::span<const pprinter::CommandRef<>>(commands));
}

// ---- Multiplicities and prefixes ---------------------------------------------

pprinter::CommandRef<> print_bracketed(const Element& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  return doc.concat({doc.open_bracket(), doc.indent(doc.concat({doc.soft_line(), print_member(element, ctx)})),
                     doc.soft_line(), doc.close_bracket()});
}

std::optional<pprinter::CommandRef<>> print_multiplicity_part(const Element& element, ModelPrinterContext& ctx,
                                                              const Element* bounds) {
  pprinter::Doc& doc = ctx.doc();
  boost::container::static_vector<std::string_view, 2> order;
  if (class_kinds::Feature.contains(element.type_id())) {
    const auto& feature = static_cast<const Feature&>(element);
    if (feature.is_ordered()) order.push_back("ordered");
    if (feature.is_nonunique()) order.push_back("nonunique");
    if (order.size() == 2) {
      const auto option = ctx.format().decl.ordered_nonunique;
      bool nonunique_first = option.fallback == conf::MultiOrder::Nonunique;
      if (option.preserve) {
        if (const std::optional<CstNode> node = cst_node(element)) {
          tree_sitter::TreeCursor& cursor = ctx.printer().syntax_cursor(*node);
          nonunique_first = false;
          if (cursor.goto_first_child()) {
            do {
              const std::string_view type = cursor.current_node().type();
              if (type == "ordered") break;
              if (type == "nonunique") {
                nonunique_first = true;
                break;
              }
            } while (cursor.goto_next_sibling());
          }
        }
      }
      if (nonunique_first) std::swap(order[0], order[1]);
    }
  }
  if (bounds == nullptr && class_kinds::Type.contains(element.type_id())) {
    if (const MultiplicityRange* range = static_cast<const Type&>(element).owned_multiplicity_range()) {
      bounds = range->bounds_expression();
    }
  }
  Handles parts;
  if (bounds != nullptr) parts.push_back(print_bracketed(*bounds, ctx));
  for (const std::string_view word : order) {
    if (!parts.empty()) parts.push_back(doc.space());
    parts.push_back(doc.static_text(word));
  }
  if (parts.empty()) return std::nullopt;
  return group(doc, concat(doc, parts));
}

std::optional<pprinter::CommandRef<>> print_owned_cross_feature(const Element& element, ModelPrinterContext& ctx) {
  if (!class_kinds::Feature.contains(element.type_id())) return std::nullopt;
  const auto& feature = static_cast<const Feature&>(element);
  const Element* membership = feature.owned_cross_feature_member().membership();
  if (membership == nullptr || !feature.is_end()) return std::nullopt;
  const Element* cross = static_cast<const Membership&>(*membership).member_element();
  if (cross == nullptr) throw_print_error(*membership, "Descendant owned cross feature chain interrupted at 1 link");
  if (!class_kinds::Feature.contains(cross->type_id())) {
    throw_print_error(*membership, "Invalid owned cross feature - {} is no feature", kind_name(*cross));
  }
  // The cross feature is written by its declaration alone (a multiplicity,
  // ordering keywords, a typing) between the end's prefixes and keyword.
  pprinter::Doc& doc = ctx.doc();
  // A usage's cross feature takes the usage prefixes without "ref" (its
  // composite flag is no keyword of its own); a KerML one takes none.
  FeaturePrefixList prefixes;
  if (class_kinds::Usage.contains(cross->type_id())) {
    const auto& usage = static_cast<const Feature&>(*cross);
    if (usage.is_derived()) prefixes.push_back(doc.static_text("derived"));
    if (usage.is_abstract_explicitly()) prefixes.push_back(doc.static_text("abstract"));
    if (usage.is_constant_explicitly()) prefixes.push_back(doc.static_text("constant"));
  }
  DeclarationRecord record;
  record.prefixes = prefixes;
  const std::vector<pprinter::CommandRef<>> parts = print_declaration_parts(*cross, ctx, record);
  if (parts.empty()) return std::nullopt;
  pprinter::CommandRef<> printed = parts.size() == 1 ? parts.front() : concat_vector(doc, parts);
  printed = print_with_notes(printed, *cross, ctx);
  return group(doc, finish_member(*membership, printed, ctx, nullptr));
}

FeaturePrefixList basic_feature_prefixes(const Feature& feature, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  FeaturePrefixList out;
  const Element* membership = feature.owning_relationship();
  const bool parameter = membership != nullptr && (class_kinds::ParameterMembership.contains(membership->type_id()) ||
                                                   membership->type_id() == Types::ActorMembership ||
                                                   membership->type_id() == Types::StakeholderMembership);
  if (!parameter) {
    if (const std::optional<FeatureDirectionKind> direction = feature.explicit_direction()) {
      switch (*direction) {
        case FeatureDirectionKind::In: out.push_back(doc.static_text("in")); break;
        case FeatureDirectionKind::Inout: out.push_back(doc.static_text("inout")); break;
        case FeatureDirectionKind::Out: out.push_back(doc.static_text("out")); break;
      }
    }
  }
  if (feature.is_end_explicitly()) {
    // An end feature takes only "const" before "end".
    out.clear();
    if (feature.is_constant_explicitly()) out.push_back(doc.static_text("const"));
    out.push_back(doc.static_text("end"));
    return out;
  }
  if (feature.is_derived()) out.push_back(doc.static_text("derived"));
  if (feature.is_abstract_explicitly()) out.push_back(doc.static_text("abstract"));
  if (feature.is_portion_explicitly()) out.push_back(doc.static_text("portion"));
  else if (feature.is_composite_explicitly()) out.push_back(doc.static_text("composite"));
  if (feature.is_constant_explicitly()) out.push_back(doc.static_text("const"));
  else if (feature.is_variable_explicitly()) out.push_back(doc.static_text("var"));
  return out;
}

std::optional<pprinter::CommandRef<>> print_relationship_targets(const Type& type, ModelPrinterContext& ctx,
                                                                 std::uint32_t flags) {
  pprinter::Doc& doc = ctx.doc();
  const bool omit_first = (flags & relationship_flags::omit_first_keyword) != 0;
  std::optional<pprinter::CommandRef<>> multiplicity;
  if ((flags & relationship_flags::no_multiplicity) == 0) multiplicity = print_multiplicity_part(type, ctx, nullptr);
  const std::span<Element* const> heritage = type.heritage_list().relationships();
  if (!multiplicity) {
    const auto groups = print_relationship_groups(heritage, ctx, omit_first);
    if (!groups) return std::nullopt;
    return doc.indent(group(doc, *groups));
  }
  std::size_t split = 0;
  const bool placed = ctx.is_sysml() || class_kinds::Feature.contains(type.type_id());
  if (placed) {
    auto placement = ctx.format().decl.multiplicity_placement;
    if ((flags & relationship_flags::use_placement) != 0) {
      placement = static_cast<conf::MultiPlacement>((flags >> 16) & 0xffU);
    }
    switch (placement) {
      case conf::MultiPlacement::First: split = 0; break;
      case conf::MultiPlacement::Last: split = heritage.size(); break;
      case conf::MultiPlacement::FirstSpecialization: {
        split = heritage.size() + 1;
        for (std::size_t i = 0; i < heritage.size(); ++i) {
          if (heritage[i] != nullptr && !heritage[i]->is_implied()) {
            split = i + 1;
            break;
          }
        }
        if (split > heritage.size()) return doc.indent(*multiplicity);
        break;
      }
    }
  }
  const auto before = print_relationship_groups(heritage.first(split), ctx, omit_first);
  const auto after = print_relationship_groups(heritage.subspan(split), ctx, omit_first && !before);
  if (!before && !after) return doc.indent(*multiplicity);
  if (before && after) {
    return doc.concat({doc.indent(group(doc, doc.concat({*before, doc.line(), *multiplicity}))),
                       doc.indent(doc.concat({doc.line(), group(doc, *after)}))});
  }
  const pprinter::CommandRef<> only = before ? doc.concat({*before, doc.line(), *multiplicity})
                                             : doc.concat({*multiplicity, doc.line(), *after});
  return doc.indent(group(doc, only));
}

// ---- Declarations --------------------------------------------------------------

std::vector<pprinter::CommandRef<>> print_declaration_parts(const Element& element, ModelPrinterContext& ctx,
                                                            const DeclarationRecord& record) {
  pprinter::Doc& doc = ctx.doc();
  std::vector<pprinter::CommandRef<>> parts;
  Handles lines;
  Handles first_line;
  const std::optional<pprinter::CommandRef<>> cross = print_owned_cross_feature(element, ctx);
  if (!record.prefixes.empty()) {
    Handles joined;
    for (const auto& prefix : record.prefixes) {
      if (!joined.empty()) joined.push_back(doc.line());
      joined.push_back(prefix);
    }
    first_line.push_back(doc.fill(std::span<const pprinter::CommandRef<>>(joined)));
    if (cross) first_line.insert(first_line.end(), {doc.space(), *cross});
  } else if (cross) {
    first_line.push_back(*cross);
  }
  if (class_kinds::Namespace.contains(element.type_id())) {
    const auto& ns = static_cast<const Namespace&>(element);
    for (const Element* prefix : ns.prefixes_list().relationships()) {
      if (prefix == nullptr || !is_explicit(*prefix)) continue;
      if (!first_line.empty()) first_line.push_back(doc.line());
      first_line.push_back(print_prefix_entry(*prefix, ctx));
    }
  }
  if (!first_line.empty()) lines.push_back(doc.indent(group(doc, concat(doc, first_line))));
  Handles second_line;
  if (!record.keyword.empty()) second_line.push_back(doc.text(record.keyword));
  if (auto id = print_identification(element, ctx)) {
    if (!second_line.empty()) second_line.push_back(doc.space());
    second_line.push_back(*id);
  }
  if (!second_line.empty()) lines.push_back(group(doc, doc.indent(concat(doc, second_line))));
  if (lines.size() == 1) parts.push_back(lines.front());
  if (lines.size() == 2) parts.push_back(group(doc, doc.concat({lines[0], doc.line(), lines[1]})));
  if (class_kinds::Type.contains(element.type_id())) {
    const auto& type = static_cast<const Type&>(element);
    Handles specialization;
    if (auto targets = print_relationship_targets(type, ctx, record.relationship_flags)) specialization.push_back(*targets);
    if (auto groups = print_relationship_groups(type.type_relationships_list().relationships(), ctx, false)) {
      if (!specialization.empty()) specialization.push_back(doc.indent(doc.line()));
      specialization.push_back(doc.indent(group(doc, *groups)));
    }
    if (!specialization.empty()) {
      if (!parts.empty()) parts.push_back(doc.indent(doc.line()));
      parts.push_back(group(doc, concat(doc, specialization)));
    }
  }
  if (record.end) {
    if (!parts.empty()) {
      const pprinter::CommandRef<> collapsed = group(doc, concat_vector(doc, parts));
      parts.clear();
      parts.push_back(collapsed);
      if (!record.end_direct) parts.push_back(doc.space());
    }
    parts.push_back(*record.end);
  }
  if (record.end_printer) {
    const bool needs_separator = !parts.empty();
    if (parts.size() > 1) {
      const pprinter::CommandRef<> collapsed = group(doc, concat_vector(doc, parts));
      parts.clear();
      parts.push_back(collapsed);
    }
    if (std::optional<pprinter::CommandRef<>> end = record.end_printer(needs_separator)) parts.push_back(*end);
  }
  return parts;
}

pprinter::CommandRef<> concat_vector(pprinter::Doc& doc, const std::vector<pprinter::CommandRef<>>& parts) {
  return doc.concat(std::span<const pprinter::CommandRef<>>(parts));
}

pprinter::CommandRef<> print_declaration_with_body(const Element& element, ModelPrinterContext& ctx,
                                                   const DeclarationRecord& record) {
  pprinter::Doc& doc = ctx.doc();
  std::vector<pprinter::CommandRef<>> parts = print_declaration_parts(element, ctx, record);
  std::optional<pprinter::CommandRef<>> declaration;
  if (!parts.empty()) declaration = group(doc, concat_vector(doc, parts));
  if (record.no_body) return declaration ? *declaration : doc.empty_text();
  if (record.parallel) {
    const pprinter::CommandRef<> word = doc.static_text("parallel");
    declaration = declaration ? doc.concat({*declaration, doc.space(), word}) : word;
  }
  const auto& ns = static_cast<const Namespace&>(element);
  BodyResult body = print_body(element, ns.children_list().relationships(), ctx,
                               BodyFormat{.leading_space = declaration.has_value(),
                                          .always_braces = record.parallel,
                                          .with_result = result_expression_membership(element) != nullptr});
  return join_declaration_and_body(declaration, std::move(body), ctx);
}

// ---- KerML types and features ----------------------------------------------------

pprinter::CommandRef<> print_type_declaration(const Type& type, ModelPrinterContext& ctx, std::string_view keyword) {
  pprinter::Doc& doc = ctx.doc();
  Handles prefixes;
  if (type.is_abstract_explicitly()) prefixes.push_back(doc.static_text("abstract"));
  DeclarationRecord record;
  record.prefixes = prefixes;
  record.keyword = type.is_sufficient_explicitly() ? fmt::format("{} all", keyword) : std::string(keyword);
  return print_declaration_with_body(type, ctx, record);
}

pprinter::CommandRef<> print_kerml_feature(const Feature& feature, ModelPrinterContext& ctx, std::string_view keyword) {
  require_mode(feature, ctx, PrintMode::KerML);
  FeaturePrefixList prefixes = basic_feature_prefixes(feature, ctx);
  DeclarationRecord record;
  record.prefixes = prefixes;
  if (feature.is_sufficient_explicitly()) {
    record.keyword = keyword.empty() ? std::string("all") : fmt::format("{} all", keyword);
  } else {
    record.keyword = std::string(keyword);
  }
  if (const Element* value = feature.feature_value()) record.end = print_member(*value, ctx);
  return print_declaration_with_body(feature, ctx, record);
}

pprinter::CommandRef<> print_kerml_type(const Type& element, ModelPrinterContext& ctx, std::string_view keyword) {
  require_mode(element, ctx, PrintMode::KerML);
  return print_type_declaration(element, ctx, keyword);
}

bool has_feature_chainings(const Feature& feature) {
  for (const Element* relationship : feature.type_relationships_list().relationships()) {
    if (relationship != nullptr && relationship->type_id() == Types::FeatureChaining) return true;
  }
  return false;
}

pprinter::CommandRef<> print_feature_chain(const Feature& feature, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  Handles items;
  for (const Element* element : feature.type_relationships_list().relationships()) {
    if (element == nullptr || element->type_id() != Types::FeatureChaining) continue;
    const auto& chaining = static_cast<const Relationship&>(*element);
    const pprinter::CommandRef<> item = print_relationship_target(chaining, relationship_target(chaining), ctx, nullptr);
    if (items.empty()) {
      items.push_back(item);
    } else {
      items.push_back(doc.indent(doc.concat({doc.soft_line(), doc.dot(), item})));
    }
  }
  if (items.empty()) throw_print_error(feature, "Invalid feature chain - no chaining features");
  return print_with_notes(group(doc, concat(doc, items)), feature, ctx);
}

pprinter::CommandRef<> print_feature(const Feature& element, ModelPrinterContext& ctx) {
  // An anonymous feature owned by a relationship or an expression operand
  // that only chains features is written as the chain (a.b.c).
  const Element* owning = element.owning_relationship();
  if (owning != nullptr && !element.declared_name() && !element.declared_short_name() &&
      has_feature_chainings(element)) {
    const Element* owner = element.owner();
    if (!class_kinds::Membership.contains(owning->type_id()) || (owner != nullptr && is_operator_owner(*owner))) {
      return print_feature_chain(element, ctx);
    }
  }
  require_mode(element, ctx, PrintMode::KerML);
  const auto option = ctx.format().keywords.feature.feature;
  bool keyword = option.fallback == conf::OptionalKw::Always ||
                 (option.preserve && element.has_cst_node() && has_syntax_child(element, "feature", ctx));
  // After an end's owned cross feature ("end x_cross [1] feature x") the
  // word is what tells the feature from the cross feature.
  if (!keyword && element.is_end() && element.owned_cross_feature_member().membership() != nullptr) keyword = true;
  if (!keyword) {
    bool declares = element.declared_name() || element.declared_short_name() || element.is_sufficient_explicitly();
    for (const Element* prefix : element.prefixes_list().relationships()) declares |= prefix != nullptr;
    for (const Element* relationship : element.heritage_list().relationships()) {
      declares |= relationship != nullptr && !relationship->is_implied();
    }
    keyword = !declares;
  }
  return print_kerml_feature(element, ctx, keyword ? "feature" : "");
}

pprinter::CommandRef<> print_kerml_step(const Feature& element, ModelPrinterContext& ctx, std::string_view keyword) {
  return print_kerml_feature(element, ctx, keyword);
}

pprinter::CommandRef<> print_expression(const Expression& element, ModelPrinterContext& ctx) {
  const Element* owner = element.owner();
  const Element* membership = element.owning_relationship();
  const bool in_expression = owner != nullptr && membership != nullptr &&
                             class_kinds::FeatureMembership.contains(membership->type_id()) &&
                             owner->type_id() == Types::FeatureReferenceExpression;
  if (!in_expression) return print_kerml_feature(element, ctx, "expr");
  // The body of a feature reference expression: "{" members and result "}".
  pprinter::Doc& doc = ctx.doc();
  for (const Element* relationship : element.heritage_list().relationships()) {
    if (relationship == nullptr || relationship->is_implied() || relationship->type_id() != Types::FeatureTyping) {
      continue;
    }
    // The expression stands for the function it is typed by.
    const auto& typing = static_cast<const Relationship&>(*relationship);
    return print_relationship_target(typing, relationship_target(typing), ctx, nullptr);
  }
  BodyResult body = print_body(element, element.children_list().relationships(), ctx,
                               BodyFormat{.always_braces = true, .with_result = true, .no_auto_break = true});
  return group(doc, body.command);
}

}  // namespace vorlan::sysml
