// Relationships written as declarations of their own (KerML's
// "specialization ... subclassifier A :> B;" and kin) and the KerML
// multiplicity declaration.
#include <array>
#include <string_view>

#include <boost/container/static_vector.hpp>

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/multiplicity_range.hpp"
#include "sysml.model/types/specialization.hpp"
#include "sysml.model/types/type_relationship.hpp"
#include "sysml.printer/body.hpp"
#include "sysml.printer/names.hpp"
#include "sysml.printer/printers/declarations.hpp"
#include "sysml.printer/printers/printers.hpp"

namespace vorlan::sysml {

namespace {

using KeywordOption = conf::FormatPreserved<conf::OptionalKw> conf::KeywordOptions::*;

/// What one relationship kind writes around its ends.
struct DeclaredRelationshipParts {
  /// The leading keyword ("specialization", "conjugation", ...).
  std::string_view keyword;
  /// Whether the grammar lets the leading keyword go (false: always printed).
  bool keyword_optional = true;
  conf::FormatPreserved<conf::OptionalKw> keyword_option;
  /// The word before the source end; empty: none, and no space.
  std::string_view source_keyword;
  /// The word or token between the ends.
  std::string_view relation;
};

/// The token or keyword between the ends: the source's spelling while the
/// option preserves, else the fallback.
std::string_view token_or_keyword(const Element& relationship, std::string_view token, std::string_view keyword,
                                  conf::FormatPreserved<conf::KwToken> option, ModelPrinterContext& ctx) {
  if (option.preserve && relationship.has_cst_node()) {
    return has_syntax_child(relationship, token, ctx) ? token : keyword;
  }
  return option.fallback == conf::KwToken::Keyword ? keyword : token;
}

DeclaredRelationshipParts parts_of(const Relationship& relationship, ModelPrinterContext& ctx) {
  const conf::KeywordOptions& keywords = ctx.format().keywords;
  const auto& specialization = keywords.specialization;
  switch (relationship.type_id()) {
    case Types::Specialization:
      return {"specialization", true, specialization.specialization, "subtype",
              token_or_keyword(relationship, ":>", "specializes", keywords.specializes, ctx)};
    case Types::Subclassification:
      return {"specialization", true, specialization.subclassification, "subclassifier",
              token_or_keyword(relationship, ":>", "specializes", keywords.specializes, ctx)};
    case Types::FeatureTyping:
      return {"specialization", true, specialization.feature_typing, "typing",
              token_or_keyword(relationship, ":", "typed by", keywords.typed_by, ctx)};
    case Types::Subsetting:
      return {"specialization", true, specialization.subsetting, "subset",
              token_or_keyword(relationship, ":>", "subsets", keywords.subsets, ctx)};
    case Types::Redefinition:
      return {"specialization", true, specialization.redefinition, "redefinition",
              token_or_keyword(relationship, ":>>", "redefines", keywords.redefines.feature, ctx)};
    case Types::Conjugation:
      return {"conjugation", true, keywords.conjugation, "conjugate",
              token_or_keyword(relationship, "~", "conjugates", keywords.conjugates, ctx)};
    case Types::Disjoining: return {"disjoining", true, keywords.disjoining, "disjoint", "from"};
    case Types::FeatureInverting: return {"inverting", true, keywords.inverting, "inverse", "of"};
    case Types::TypeFeaturing: {
      // "of" is required after a name; otherwise the option decides.
      const bool named = relationship.declared_name() || relationship.declared_short_name();
      const auto option = keywords.of.type_featuring;
      bool of = named;
      if (!of) {
        of = option.preserve && relationship.has_cst_node() ? has_syntax_child(relationship, "of", ctx)
                                                            : option.fallback == conf::OptionalKw::Always;
      }
      return {"featuring", false, {}, of ? "of" : "", "by"};
    }
    default: break;
  }
  throw_print_error(relationship, "{} cannot be printed as a declaration", kind_name(relationship));
}

/// One end: a reference, or the owned end (a feature chain) in full.
pprinter::CommandRef<> print_end(const Relationship& relationship, const Element* end, std::string_view field,
                                 ModelPrinterContext& ctx) {
  if (end == nullptr && !relationship.has_cst_node()) {
    throw_print_error(relationship, "{} is missing {} reference", kind_name(relationship), field);
  }
  return print_relationship_target(relationship, end, ctx, nullptr, field);
}

}  // namespace

pprinter::CommandRef<> print_declared_relationship(const Relationship& relationship, ModelPrinterContext& ctx) {
  require_mode(relationship, ctx, PrintMode::KerML);
  if (!class_kinds::Relationship.contains(relationship.type_id()) ||
      !class_kinds::TypeRelationship.contains(relationship.type_id())) {
    throw_print_error(relationship, "{} cannot be printed as a declaration", kind_name(relationship));
  }
  const auto& typed = static_cast<const detail::TypeRelationship&>(relationship);
  const DeclaredRelationshipParts parts = parts_of(relationship, ctx);
  pprinter::Doc& doc = ctx.doc();
  const std::optional<pprinter::CommandRef<>> identification = print_identification(relationship, ctx);
  bool keyword = identification.has_value() || !parts.keyword_optional;
  if (!keyword) {
    keyword = parts.keyword_option.preserve && relationship.has_cst_node()
                  ? has_syntax_child(relationship, parts.keyword, ctx)
                  : parts.keyword_option.fallback == conf::OptionalKw::Always;
  }
  boost::container::static_vector<pprinter::CommandRef<>, 3> head;
  if (keyword) head.push_back(doc.static_text(parts.keyword));
  if (identification) {
    if (!head.empty()) head.push_back(doc.space());
    head.push_back(*identification);
  }
  const pprinter::CommandRef<> source = print_end(relationship, typed.raw_source(), "source", ctx);
  const pprinter::CommandRef<> target = print_end(relationship, typed.raw_target(), "target", ctx);
  boost::container::static_vector<pprinter::CommandRef<>, 7> line;
  if (!parts.source_keyword.empty()) line.insert(line.end(), {doc.static_text(parts.source_keyword), doc.space()});
  line.insert(line.end(), {source, doc.line(), doc.static_text(parts.relation), doc.space(), target});
  const pprinter::CommandRef<> body_line =
      doc.indent(group(doc, doc.concat(std::span<const pprinter::CommandRef<>>(line))));
  pprinter::CommandRef<> declaration = body_line;
  if (!head.empty()) {
    declaration = group(doc, doc.concat({group(doc, doc.concat(std::span<const pprinter::CommandRef<>>(head))),
                                         doc.indent(doc.line()), body_line}));
  } else {
    declaration = group(doc, body_line);
  }
  BodyResult body = print_body(relationship, typed.children_list().elements(), ctx,
                               BodyFormat{.leading_space = true, .with_result = true});
  return join_declaration_and_body(declaration, std::move(body), ctx);
}

pprinter::CommandRef<> print_multiplicity_range(const MultiplicityRange& element, ModelPrinterContext& ctx) {
  require_mode(element, ctx, PrintMode::KerML);
  pprinter::Doc& doc = ctx.doc();
  boost::container::static_vector<pprinter::CommandRef<>, 5> header{doc.static_text("multiplicity")};
  if (const std::optional<pprinter::CommandRef<>> id = print_identification(element, ctx)) {
    header.push_back(doc.indent(doc.concat({doc.space(), *id})));
  }
  if (const std::optional<pprinter::CommandRef<>> bounds = print_multiplicity_part(element, ctx, element.bounds_expression())) {
    header.insert(header.end(), {doc.space(), doc.indent(*bounds)});
  }
  BodyResult body = print_body(element, element.children_list().relationships(), ctx,
                               BodyFormat{.leading_space = true});
  return join_declaration_and_body(group(doc, doc.concat(std::span<const pprinter::CommandRef<>>(header))),
                                   std::move(body), ctx);
}

}  // namespace vorlan::sysml
