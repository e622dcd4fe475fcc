#include "protocol.vorlan/types.hpp"

#include "protocol.lsp/conversion.hpp"

namespace vorlan::protocol::vorlan {

using namespace lsp::detail;

namespace {

/// Reads a record whose members `read_members` reads from the object.
template <typename Record, typename ReadMembers>
boost::system::result<Record> read_record(const boost::json::value& source, StaticLocation where,
                                          ReadMembers read_members) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(where);
  Record record;
  if (auto error = read_members(*object, record)) return error;
  return record;
}

/// The document and the id, which AstResolveParams and AstRevealParams
/// both hold.
template <typename Record>
boost::system::error_code read_document_and_id(const boost::json::object& object, Record& record) {
  if (auto error = read_required(object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  return read_required(object, "id", record.id, VORLAN_JSON_HERE);
}

template <typename Record>
void write_document_and_id(boost::json::value& target, const Record& value) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "textDocument", value.textDocument);
  write_required(object, "id", value.id);
}

boost::system::error_code read_symbol(const boost::json::object& object, AstSymbol& record) {
  if (auto error = read_required(object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(object, "label", record.label, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "type", record.type, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "detail", record.detail, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "tags", record.tags, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(object, "range", record.range, VORLAN_JSON_HERE)) return error;
  return read_optional(object, "selectionRange", record.selectionRange, VORLAN_JSON_HERE);
}

boost::system::error_code read_resolved(const boost::json::object& object, AstResolveResult& record) {
  if (auto error = read_optional(object, "tooltip", record.tooltip, VORLAN_JSON_HERE)) return error;
  return read_optional(object, "children", record.children, VORLAN_JSON_HERE);
}

}  // namespace

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstRootParams& value) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneToken", value.workDoneToken);
  write_required(object, "textDocument", value.textDocument);
}

boost::system::result<AstRootParams> tag_invoke(boost::json::try_value_to_tag<AstRootParams>,
                                                const boost::json::value& source) {
  return read_record<AstRootParams>(
      source, VORLAN_JSON_HERE, [](const boost::json::object& object, AstRootParams& record) {
        if (auto error = read_optional(object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
        return read_required(object, "textDocument", record.textDocument, VORLAN_JSON_HERE);
      });
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstResolveParams& value) {
  write_document_and_id(target, value);
}

boost::system::result<AstResolveParams> tag_invoke(boost::json::try_value_to_tag<AstResolveParams>,
                                                   const boost::json::value& source) {
  return read_record<AstResolveParams>(source, VORLAN_JSON_HERE, read_document_and_id<AstResolveParams>);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstRevealParams& value) {
  write_document_and_id(target, value);
}

boost::system::result<AstRevealParams> tag_invoke(boost::json::try_value_to_tag<AstRevealParams>,
                                                  const boost::json::value& source) {
  return read_record<AstRevealParams>(source, VORLAN_JSON_HERE, read_document_and_id<AstRevealParams>);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstResolveFullParams& value) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "textDocument", value.textDocument);
  write_required(object, "ids", value.ids);
}

boost::system::result<AstResolveFullParams> tag_invoke(boost::json::try_value_to_tag<AstResolveFullParams>,
                                                       const boost::json::value& source) {
  return read_record<AstResolveFullParams>(
      source, VORLAN_JSON_HERE, [](const boost::json::object& object, AstResolveFullParams& record) {
        if (auto error = read_required(object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
        return read_required(object, "ids", record.ids, VORLAN_JSON_HERE);
      });
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstSymbol& value) {
  boost::json::object& object = prepare_object(target, 8);
  write_required(object, "id", value.id);
  write_required(object, "label", value.label);
  write_optional(object, "type", value.type);
  write_optional(object, "detail", value.detail);
  write_optional(object, "tags", value.tags);
  write_required(object, "kind", value.kind);
  write_required(object, "range", value.range);
  write_optional(object, "selectionRange", value.selectionRange);
}

boost::system::result<AstSymbol> tag_invoke(boost::json::try_value_to_tag<AstSymbol>,
                                            const boost::json::value& source) {
  return read_record<AstSymbol>(source, VORLAN_JSON_HERE, read_symbol);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstResolveResult& value) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "tooltip", value.tooltip);
  write_optional(object, "children", value.children);
}

boost::system::result<AstResolveResult> tag_invoke(boost::json::try_value_to_tag<AstResolveResult>,
                                                   const boost::json::value& source) {
  return read_record<AstResolveResult>(source, VORLAN_JSON_HERE, read_resolved);
}

void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const AstResolveFullResult& value) {
  tag_invoke(tag, target, static_cast<const AstSymbol&>(value));
  tag_invoke(tag, target, static_cast<const AstResolveResult&>(value));
}

boost::system::result<AstResolveFullResult> tag_invoke(boost::json::try_value_to_tag<AstResolveFullResult>,
                                                       const boost::json::value& source) {
  return read_record<AstResolveFullResult>(
      source, VORLAN_JSON_HERE, [](const boost::json::object& object, AstResolveFullResult& record) {
        if (auto error = read_symbol(object, record)) return error;
        return read_resolved(object, record);
      });
}

}  // namespace vorlan::protocol::vorlan
