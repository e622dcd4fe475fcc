// Completion of KerML and SysML names: the engine's keywords, then the
// names visible at the cursor, innermost scope first (after `Pkg::` only
// Pkg's public members), then, unqualified, the exported names of every
// registered document (the global phase). Each name item's sort text is the
// number of names accepted before it ("0000", "0001", ...); keywords sort
// as "1". Names that are no basic name, or a keyword, are quoted by the
// item's edit. Resolve turns an item's data back into the element's hover
// documentation.
//
// Threads: one request at a time per engine. The global phase and resolve
// take documents' reader locks with try-lock only (a busy document is
// skipped) and release each before the request ends, cancellation included.
#pragma once

#include <cstdint>
#include <memory>

#include <boost/json/storage_ptr.hpp>
#include <boost/json/value.hpp>

#include "basic_ide/features/completion.hpp"
#include "basic_parser/documents/document_registry.hpp"

namespace vorlan::sysml {
class Element;
namespace sema {
class Evaluator;
}
namespace stdlib {
class Cached;
}
}  // namespace vorlan::sysml

namespace vorlan::sysml::ide {

struct CompletionOptions {
  /// The workspace's documents; none: no global phase and no resolve.
  std::shared_ptr<const Documents<BasicDocument>> documents;
  /// KerML's reserved words decide the quoting, else SysML's.
  bool kerml = false;
  /// Names proposed at most (a name and a short name of one element may
  /// pass it by one); 0: no limit.
  std::uint64_t limit = 256;
  /// Evaluates the filter conditions of filtered imports; none: every
  /// imported member passes.
  std::shared_ptr<const sema::Evaluator> evaluator;
  /// Passed to the evaluator.
  const stdlib::Cached* stdlib = nullptr;
};

[[nodiscard]] std::unique_ptr<vorlan::ide::BasicCompletion> make_completion(CompletionOptions options);

/// {"url", "type", "index"}: the element's document, kind and position.
[[nodiscard]] boost::json::value make_completion_data(const Element& element, boost::json::storage_ptr storage = {});

}  // namespace vorlan::sysml::ide
