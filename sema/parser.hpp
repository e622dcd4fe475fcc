// The parse stage of KerML and SysML documents: a `ModelBuilder` of one
// grammar (a KerML bundle parses with the KerML grammar, a SysML bundle with
// the SysML grammar) and a parser of that grammar.
//
// Threads: a stage object belongs to one worker slot; it takes no lock
// (the parse task holds the document's exclusive lock).
#pragma once

#include <memory_resource>
#include <stop_token>

#include "basic_parser/pipeline/model_stages.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "sysml.model/traits.hpp"
#include "sysml.parser/model_builder.hpp"

namespace vorlan::sysml {

class Parser final : public DerivedModelParser<Parser, SysMLTraits> {
 public:
  explicit Parser(bool kerml, std::pmr::memory_resource* resource = std::pmr::get_default_resource());

  [[nodiscard]] bool is_kerml() const noexcept { return builder.is_kerml(); }

  /// Parses the document's text into its syntax tree (the options and the
  /// token are not used).
  void parse(BasicDocument& document, const SourceFileBuildOptions& options, std::stop_token token);
  /// Builds the document's model from its tree, looking at the stop token
  /// after every tenth item; the build always ends (references and notes
  /// completed), and the document is marked `Parsed` only when every item
  /// was built.
  void build_ast(BasicDocument& document, const SourceFileBuildOptions& options, std::stop_token token);

  ModelBuilder builder;

 private:
  tree_sitter::Parser parser_;
};

}  // namespace vorlan::sysml
