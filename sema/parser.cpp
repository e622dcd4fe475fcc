#include "sema/parser.hpp"

#include <utility>

namespace vorlan::sysml {

Parser::Parser(bool kerml, std::pmr::memory_resource* resource) : builder(kerml, resource) {
  VORLAN_PRECONDITION(resource != nullptr);
}

void Parser::parse(BasicDocument& document, const SourceFileBuildOptions& /*options*/, std::stop_token /*token*/) {
  SourceFileBuilder::parse(document, builder.parser());
}

void Parser::build_ast(BasicDocument& document, const SourceFileBuildOptions& options, std::stop_token token) {
  // The entry point checked the model type: the document is a SysML one.
  Ref<SysMLDocument> typed(static_cast<SysMLDocument&>(document));
  // The build starts at the root, which a new document or a released model
  // does not have yet.
  static_cast<void>(typed->root_namespace());
  builder.build(std::move(typed), options, std::move(token));
  builder.set_document({});
}

}  // namespace vorlan::sysml
