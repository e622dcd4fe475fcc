// The names a document exports: the public members of its root namespace,
// collected into the document's export table before the document is
// indexed (the symbol index reads that table).
//
// Threads: writes the document's export table; the caller holds the
// document exclusively (the indexing stage indexes it).
#pragma once

#include <cstddef>

namespace vorlan::sysml {

class GeneratedDocument;

/// Replaces the document's export table with the public entries of its root
/// namespace's member-name index and answers their number. A document
/// without root namespace, or whose root has no name index yet, ends with
/// an empty table and answers 0.
std::size_t collect_exports(GeneratedDocument& document);

}  // namespace vorlan::sysml
