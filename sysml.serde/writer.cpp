#include "sysml.serde/writer.hpp"

#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <iterator>

#include <boost/url/url_view.hpp>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/diagnostic.hpp"
#include "core/json_escape.hpp"
#include "fs/file_url.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/types/element.hpp"
#include "sysml.serde/serializer.hpp"

namespace vorlan::sysml::serde {

namespace {

// Two lower-case hexadecimal digits per byte value.
constexpr std::array<std::array<char, 2>, 256> hex_pairs = [] {
  std::array<std::array<char, 2>, 256> out{};
  constexpr char digits[] = "0123456789abcdef";
  for (std::size_t i = 0; i < 256; ++i) out[i] = {digits[i >> 4], digits[i & 15]};
  return out;
}();

/// The 36-character text of an id (8-4-4-4-12), a table lookup per byte:
/// every reference and header of a record writes one.
void write_id_chars(const UUID& id, char* at) noexcept {
  // Pairs are copied whole (one 2-byte move each, not two byte moves).
  for (std::size_t i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) *at++ = '-';
    std::memcpy(at, hex_pairs[id.data[i]].data(), 2);
    at += 2;
  }
}

std::array<char, 36> id_chars(const UUID& id) noexcept {
  std::array<char, 36> out;
  write_id_chars(id, out.data());
  return out;
}

/// Enough blanks for any indentation of a record's lines in one append.
constexpr std::string_view blanks = "                                                                ";

}  // namespace

// -- Writer ----------------------------------------------------------------------

Writer::~Writer() = default;

void Writer::do_write_list(std::span<const PendingAttribute> attributes, SerializerState& state) {
  for (const PendingAttribute& attribute : attributes) {
    switch (attribute.kind) {
      case PendingAttribute::Kind::Null: do_write_null(attribute.key); break;
      case PendingAttribute::Kind::Boolean: do_write_bool(attribute.key, attribute.value.boolean); break;
      case PendingAttribute::Kind::String: do_write_string(attribute.key, attribute.text()); break;
      case PendingAttribute::Kind::Integer: do_write_integer(attribute.key, attribute.value.integer); break;
      case PendingAttribute::Kind::Real: do_write_real(attribute.key, attribute.value.real); break;
      case PendingAttribute::Kind::OwnedReference:
        do_write_owned_reference(attribute.key, *attribute.value.element, state);
        break;
      case PendingAttribute::Kind::Reference: do_write_reference(attribute.key, *attribute.value.element, state); break;
      case PendingAttribute::Kind::Identifier: do_write_id(attribute.key, attribute.value.id); break;
    }
  }
}

NullWriter& shared_null_writer() noexcept {
  static NullWriter writer;
  return writer;
}

// -- JsonStringWriter --------------------------------------------------------------

void JsonStringWriter::indent(int level) {
  if (options_.use_spaces) {
    std::size_t count = static_cast<std::size_t>(level) * options_.indent;
    for (; count > blanks.size(); count -= blanks.size()) append(blanks);
    append(blanks.substr(0, count));
  } else {
    for (int i = 0; i < level; ++i) text_.push_back('\t');
  }
}

void JsonStringWriter::key_line(std::string_view key) {
  append(",\n");
  indent(2);
  text_.push_back('"');
  append(key);
  append("\": ");
}

void JsonStringWriter::append_string(std::string_view text) {
  text_.push_back('"');
  (void)escape_json_text(
      text, [this](const char* first, const char* last) { text_.append(first, last); }, JsonEscape::Printable);
  text_.push_back('"');
}

void JsonStringWriter::append_reference(const Element& element, SerializerState& state, bool may_carry_uri) {
  const auto id = id_chars(state.element_entry(element).id);
  append("{ \"@id\": \"");
  append(std::string_view(id.data(), id.size()));
  text_.push_back('"');
  const BasicDocument* target = element.document_ptr();
  if (may_carry_uri && options_.include_cross_ref_uris && document_ != nullptr && target != nullptr &&
      target != document_ && !target->url().buffer().empty()) {
    append(", \"@uri\": ");
    if (const auto relative = relative_uri(document_->url(), target->url())) {
      fmt::memory_buffer uri;
      for (std::size_t i = 0; i < relative->up; ++i) uri.append(std::string_view("../"));
      uri.append(relative->rest);
      append_string(std::string_view(uri.data(), uri.size()));
    } else {
      append_string(target->url().buffer());
    }
  }
  append(" }");
}

void JsonStringWriter::append_references(std::string_view key, std::span<const Element* const> elements,
                                         SerializerState& state, bool may_carry_uri) {
  key_line(key);
  if (elements.empty()) {
    append("[]");
    return;
  }
  text_.push_back('[');
  // Every item is the same line but for its id: the line is laid out once
  // and copied, the id written in place. An item that carries a URI is
  // written the long way.
  const std::size_t line_start = text_.size();
  text_.push_back('\n');
  indent(3);
  append("{ \"@id\": \"");
  const std::size_t id_offset = text_.size() - line_start;
  text_.resize(text_.size() + 36);
  append("\" }");
  const std::size_t line_size = text_.size() - line_start;
  std::array<char, 128> line{};
  const bool fixed = line_size + 1 + 16 <= line.size();
  if (fixed) std::copy(text_.data() + line_start, text_.data() + text_.size(), line.data() + 1);
  line[0] = ',';
  text_.resize(line_start);
  const bool uris = may_carry_uri && options_.include_cross_ref_uris && document_ != nullptr;
  // Lines are copied in whole blocks of 16 bytes (a copy of a size known
  // only at run time costs more than the line), so the buffer keeps a
  // block of room past every line.
  constexpr std::size_t block = 16;
  const std::size_t blocks = (line_size + 1 + block - 1) / block;
  bool first = true;
  for (const Element* element : elements) {
    const BasicDocument* target = uris ? element->document_ptr() : nullptr;
    if (!fixed || (target != nullptr && target != document_)) {
      if (!first) text_.push_back(',');
      text_.push_back('\n');
      indent(3);
      append_reference(*element, state, may_carry_uri);
    } else {
      const char* from = first ? line.data() + 1 : line.data();
      const std::size_t size = first ? line_size : line_size + 1;
      const std::size_t at = text_.size();
      text_.try_reserve(at + blocks * block);
      if (text_.capacity() < at + blocks * block) throw std::bad_alloc();
      char* out = text_.data() + at;
      for (std::size_t i = 0; i < blocks; ++i) std::memcpy(out + i * block, from + i * block, block);
      text_.resize(at + size);
      write_id_chars(state.element_entry(*element).id, out + (first ? 0 : 1) + id_offset);
    }
    first = false;
  }
  text_.push_back('\n');
  indent(2);
  text_.push_back(']');
}

void JsonStringWriter::do_start(const BasicDocument* document, LibraryVersion /*version*/) {
  text_.clear();
  text_.push_back('[');
  finished_ = false;
  document_ = document;
}

void JsonStringWriter::do_finish(const BasicDocument* /*document*/) {
  if (text_.size() <= 1) {
    text_.push_back(']');
  } else {
    text_.push_back('\n');
    indent(1);
    append("}\n]");
  }
  if (options_.final_new_line) text_.push_back('\n');
  finished_ = true;
  document_ = nullptr;
}

void JsonStringWriter::do_begin_element(std::string_view /*role*/, const Element& element, SerializerState& state) {
  if (text_.size() > 1) {
    text_.push_back('\n');
    indent(1);
    append("},");
  }
  text_.push_back('\n');
  indent(1);
  text_.push_back('{');
  text_.push_back('\n');
  indent(2);
  append("\"@type\": \"");
  append(type_name(element.type_id()));
  append("\",\n");
  indent(2);
  append("\"@id\": \"");
  const auto id = id_chars(state.element_entry(element).id);
  append(std::string_view(id.data(), id.size()));
  text_.push_back('"');
}

void JsonStringWriter::do_end_element(std::string_view /*role*/, const Element& /*element*/) {}

void JsonStringWriter::do_write_references(std::string_view key, std::span<const Element* const> elements,
                                           SerializerState& state) {
  append_references(key, elements, state, true);
}

void JsonStringWriter::do_write_reference(std::string_view key, const Element& element, SerializerState& state) {
  key_line(key);
  append_reference(element, state, true);
}

void JsonStringWriter::do_write_owned_references(std::string_view key, std::span<const Element* const> elements,
                                                 SerializerState& state) {
  append_references(key, elements, state, false);
}

void JsonStringWriter::do_write_owned_reference(std::string_view key, const Element& element,
                                                SerializerState& state) {
  key_line(key);
  append_reference(element, state, false);
}

void JsonStringWriter::do_write_strings(std::string_view key, std::span<const std::string_view> texts) {
  key_line(key);
  if (texts.empty()) {
    append("[]");
    return;
  }
  text_.push_back('[');
  bool first = true;
  for (const std::string_view text : texts) {
    if (!first) text_.push_back(',');
    first = false;
    text_.push_back('\n');
    indent(3);
    append_string(text);
  }
  text_.push_back('\n');
  indent(2);
  text_.push_back(']');
}

void JsonStringWriter::do_write_names(std::string_view key, std::span<const StringID> names) {
  key_line(key);
  if (names.empty()) {
    append("[]");
    return;
  }
  text_.push_back('[');
  bool first = true;
  for (const StringID& name : names) {
    if (!first) text_.push_back(',');
    first = false;
    text_.push_back('\n');
    indent(3);
    append_string(name.view());
  }
  text_.push_back('\n');
  indent(2);
  text_.push_back(']');
}

void JsonStringWriter::do_write_null(std::string_view key) {
  key_line(key);
  append("null");
}

void JsonStringWriter::do_write_id(std::string_view key, const UUID& id) {
  key_line(key);
  const auto chars = id_chars(id);
  text_.push_back('"');
  append(std::string_view(chars.data(), chars.size()));
  text_.push_back('"');
}

void JsonStringWriter::do_write_real(std::string_view key, double value) {
  key_line(key);
  // JSON has no NaN or infinity.
  if (!std::isfinite(value)) {
    append("null");
    return;
  }
  fmt::format_to(std::back_inserter(text_), "{}", value);
}

void JsonStringWriter::do_write_integer(std::string_view key, std::uint64_t value) {
  key_line(key);
  fmt::format_to(std::back_inserter(text_), "{}", value);
}

void JsonStringWriter::do_write_string(std::string_view key, std::string_view value) {
  key_line(key);
  append_string(value);
}

void JsonStringWriter::do_write_bool(std::string_view key, bool value) {
  key_line(key);
  append(value ? std::string_view("true") : std::string_view("false"));
}

void JsonStringWriter::do_write_list(std::span<const PendingAttribute> attributes, SerializerState& state) {
  // The same dispatch as the base, without a virtual call per record.
  for (const PendingAttribute& attribute : attributes) {
    switch (attribute.kind) {
      case PendingAttribute::Kind::Null: JsonStringWriter::do_write_null(attribute.key); break;
      case PendingAttribute::Kind::Boolean: JsonStringWriter::do_write_bool(attribute.key, attribute.value.boolean); break;
      case PendingAttribute::Kind::String: JsonStringWriter::do_write_string(attribute.key, attribute.text()); break;
      case PendingAttribute::Kind::Integer:
        JsonStringWriter::do_write_integer(attribute.key, attribute.value.integer);
        break;
      case PendingAttribute::Kind::Real: JsonStringWriter::do_write_real(attribute.key, attribute.value.real); break;
      case PendingAttribute::Kind::OwnedReference:
        key_line(attribute.key);
        append_reference(*attribute.value.element, state, false);
        break;
      case PendingAttribute::Kind::Reference:
        key_line(attribute.key);
        append_reference(*attribute.value.element, state, true);
        break;
      case PendingAttribute::Kind::Identifier: JsonStringWriter::do_write_id(attribute.key, attribute.value.id); break;
    }
  }
}

// -- Relative URIs ---------------------------------------------------------------------

std::optional<RelativeUri> relative_uri(const boost::urls::url_view_base& base,
                                        const boost::urls::url_view_base& target) noexcept {
  if (base.scheme() != target.scheme()) return std::nullopt;
  if (base.has_authority() != target.has_authority()) return std::nullopt;
  if (base.encoded_authority() != target.encoded_authority()) return std::nullopt;
  const std::string_view base_path = base.encoded_path();
  const std::string_view target_path = target.encoded_path();
  if (base_path.empty() || target_path.empty() || base_path.front() != '/' || target_path.front() != '/') {
    return std::nullopt;
  }
  std::size_t common = 0;
  const std::size_t limit = std::min(base_path.size(), target_path.size());
  while (common < limit && base_path[common] == target_path[common]) ++common;
  const std::size_t slash = base_path.substr(0, common).rfind('/');
  if (slash == std::string_view::npos || slash == 0) return std::nullopt;
  RelativeUri out;
  for (std::size_t i = slash + 1; i < base_path.size(); ++i) out.up += base_path[i] == '/';
  const std::string_view buffer = target.buffer();
  const std::size_t path_offset = static_cast<std::size_t>(target_path.data() - buffer.data());
  out.rest = buffer.substr(path_offset + slash + 1);
  return out;
}

// -- Messages ----------------------------------------------------------------------------

std::string_view severity_text(int severity) noexcept {
  switch (severity) {
    case 1: return "error";
    case 2: return "warning";
    case 3: return "information";
    case 4: return "hint";
    default: return "unknown";
  }
}

ElementLocation element_location(const Element& element) {
  ElementLocation out;
  if (const BasicDocument* document = element.document_ptr()) {
    const auto& url = document->url();
    if (auto decoded = fs::decode_file_url_path(url)) {
      out.path = std::move(*decoded);
    } else {
      out.path = std::string(fs::url_to_path(url));
    }
  }
  if (out.path.empty()) out.path = "<source>";
  // The nearest node up the tree that was built from syntax; an element read
  // from JSON has none and is located at 0:0.
  const BasicAstNode* node = &element;
  while (node != nullptr && !node->has_cst_node()) node = node->parent_ptr();
  if (node != nullptr) {
    const DocumentSegment segment = DocumentSegment::from_node(*node);
    out.line = segment.range.start.line + 1;
    out.column = segment.range.start.character + 1;
  }
  return out;
}

void append_serialization_message(fmt::memory_buffer& out, const Element& element, int severity,
                                  std::string_view message, const UUID* id) {
  const ElementLocation location = element_location(element);
  const UUID element_id = id != nullptr ? *id : element.element_id();
  fmt::format_to(std::back_inserter(out), "{}:{}:{}: serialization {} for {}:{}: {}", location.path, location.line,
                 location.column, SeverityText{severity}, type_name(element.type_id()), element_id, message);
}

std::string serialization_message(const Element& element, int severity, std::string_view message, const UUID* id) {
  fmt::memory_buffer out;
  append_serialization_message(out, element, severity, message, id);
  return fmt::to_string(out);
}

SegmentContext segment_context(const DocumentSegment& segment) noexcept {
  return SegmentContext{segment.range.start.line, segment.range.start.character};
}

void append_deserialization_message(fmt::memory_buffer& out, const DeserializationContext& context, int severity,
                                    std::string_view message) {
  auto it = std::back_inserter(out);
  const SeverityText text{severity};
  if (const auto* segment = std::get_if<SegmentContext>(&context)) {
    fmt::format_to(it, "{}:{}: deserialization {}: {}", segment->line + 1, segment->character + 1, text, message);
  } else if (const auto* plain = std::get_if<std::string_view>(&context)) {
    fmt::format_to(it, "{}: deserialization {}: {}", *plain, text, message);
  } else if (const auto* lazy = std::get_if<LazyText>(&context)) {
    fmt::memory_buffer formatted;
    fmt::vformat_to(std::back_inserter(formatted), lazy->format, lazy->args);
    fmt::format_to(it, "{}: deserialization {}: {}", std::string_view(formatted.data(), formatted.size()), text,
                   message);
  } else {
    const Element* element = std::get<const Element*>(context);
    if (element == nullptr) {
      fmt::format_to(it, "unknown: deserialization {}: {}", text, message);
    } else {
      fmt::format_to(it, "{} ({}): deserialization {}: {}", type_name(element->type_id()), element->element_id(), text,
                     message);
    }
  }
}

std::string deserialization_message(const DeserializationContext& context, int severity, std::string_view message) {
  fmt::memory_buffer out;
  append_deserialization_message(out, context, severity, message);
  return fmt::to_string(out);
}

}  // namespace vorlan::sysml::serde
