// The KerML and SysML side of rename: what a name is as typed (quoted when
// it must be), which element a rename really changes (an unnamed redefining
// feature renames the feature it redefines), whether the new name clashes
// in the owner's namespace, which nodes stand for the element, and which
// occurrences to rewrite (a short-name rename touches only short-name uses,
// a regular one only regular uses; unnamed features that take their name
// from the target join the rename).
//
// Threads: reads the model only; the filter runs on the search's workers
// and calls the context's function reference, which the engine makes safe.
#pragma once

#include <expected>
#include <functional>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "basic_ide/features/definition.hpp"
#include "core/function_ref.hpp"
#include "core/string_id.hpp"

namespace vorlan::sysml {
class Element;
}

namespace vorlan::sysml::ide {

using NodeSink = FunctionRef<void(std::span<const BasicAstNode* const>)>;

/// `text` without one leading and one trailing "'".
[[nodiscard]] std::pmr::string unquote_name(std::string_view text,
                                            std::pmr::memory_resource* resource = std::pmr::get_default_resource());

/// The name text to write for a typed name and its interned value: a basic
/// name that is no keyword of the language stays as it is, anything else is
/// put in quotes (an opening quote is kept; an escaped closing quote does not
/// close); an invalid escape gives the parser's message.
[[nodiscard]] std::expected<std::pair<std::string, StringID>, std::string> quote_name(std::string text,
                                                                                     bool kerml = false);

/// The clash check and target nodes: the rename target of `element`; with a
/// new name, "Name '{}' already exists in {}" when another member of the
/// target's owner has it; otherwise `sink` receives the target's nodes.
[[nodiscard]] std::expected<void, std::string> collect(const Element& element, const std::optional<StringID>& new_name,
                                                       NodeSink sink);

/// The declaration location of the rename target.
[[nodiscard]] std::optional<vorlan::ide::NameLocation> name_location(tree_sitter::TreeCursor& cursor,
                                                                     const Element& element);

/// True for a regular-name occurrence, false for a short-name one.
[[nodiscard]] bool is_regular_name(const BasicDocument& document, const tree_sitter::LanguageRef& language,
                                   const vorlan::ide::Occurrence& occurrence);

/// What the engine tells the filter about one occurrence.
struct RenameContext {
  const BasicDocument* document = nullptr;
  StringID new_name;
  /// The occurrence's reference record and the index of its segment in it.
  ReferenceID reference;
  std::uint32_t segment_index = 0;
  /// Adds nodes to the rename.
  NodeSink add;
};

using OccurrenceFilter = std::function<std::expected<bool, std::string>(const RenameContext& context)>;

/// The filter for a rename started at `start` (its name kind decides which
/// occurrences follow).
[[nodiscard]] OccurrenceFilter make_occurrence_filter(const BasicDocument& start_document,
                                                      const tree_sitter::LanguageRef& language,
                                                      const vorlan::ide::Occurrence& start);

/// The filter's work for one occurrence of `document`.
[[nodiscard]] std::expected<bool, std::string> filter_occurrence(const BasicDocument& document, bool regular_name,
                                                                 const RenameContext& context);

}  // namespace vorlan::sysml::ide
