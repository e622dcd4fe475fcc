// The self round trip of the JSON model format: models written (A), read
// back into fresh documents, linked among themselves, and written again (B).
// A sound writer and reader give B == A byte for byte and the same element
// counts per kind; the first differing line says where they part.
//
// One round trip takes a set of documents together, so references between
// them are linked the way a reading service links them: every fresh
// document's pending references go through one `IdMap` holding all the
// fresh documents.
//
// Invariants:
// - The fresh documents get the originals' URL, language and tier (and
//   nothing else of theirs), so relative "@uri" texts and ids mean the same
//   in A and in B.
// - Nothing throws on a model or on text: write errors, read failures and
//   messages land in the file's result.
// - The caller owns the fresh documents (`RoundTripFile::read`). Once linked
//   they may hold counts on each other: a caller that keeps several must
//   release them through the document collector.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sysml.model/document.hpp"
#include "sysml.serde/deserializer.hpp"
#include "sysml.serde/serializer.hpp"
#include "sysml.serde/writer.hpp"

namespace vorlan::sysml::serde {

/// The first line where two texts differ: its number (from 1) and the line
/// of each text without its line feed (empty past a text's end). Views into
/// the texts.
struct TextDifference {
  std::size_t line = 0;
  std::string_view first;
  std::string_view second;
};
[[nodiscard]] std::optional<TextDifference> first_difference(std::string_view first,
                                                            std::string_view second) noexcept;

/// Live elements per kind (indexed by the kind's number). Without
/// `include_implied`, implied elements and everything they own are left out,
/// as the writer leaves them out.
using KindCounts = std::array<std::size_t, kind_count>;
[[nodiscard]] KindCounts count_kinds(const SysMLDocument& document, bool include_implied);

/// What both writes use.
struct RoundTripOptions {
  SerializationOptions serialization;
  JsonStringOptions text;
  /// Run on the fresh documents after linking and before B is written (the
  /// analyses A's documents had); may be empty.
  std::function<void(std::span<const Ref<SysMLDocument>> fresh)> prepare;
};

/// The round trip of one document.
struct RoundTripFile {
  std::string written;        // A
  std::string rewritten;      // B; empty when the read failed
  std::string write_error;    // A's run error (empty: none)
  std::string rewrite_error;  // B's run error
  std::string read_error;     // the read's failure (empty: read)
  std::vector<std::string> write_messages;  // both runs' reports, "A: ..." / "B: ..."
  std::vector<ReadMessage> read_messages;   // the read's and the link's messages
  std::size_t pending_left = 0;             // references the link could not apply
  Ref<SysMLDocument> read;                  // the fresh document (null when none was made)

  /// B equals A byte for byte and no step failed.
  [[nodiscard]] bool identical() const noexcept {
    return write_error.empty() && rewrite_error.empty() && read_error.empty() && written == rewritten;
  }
};

/// Writes each document's root namespace, reads every text into a fresh
/// document, links all pending references through one `IdMap` of the fresh
/// documents (with `search` for references without "@uri"), runs
/// `options.prepare` and writes each fresh document again. The caller holds
/// the documents (no other thread changes them) for the call.
[[nodiscard]] std::vector<RoundTripFile> round_trip(std::span<const Ref<SysMLDocument>> documents,
                                                    const RoundTripOptions& options);

/// The one-line verdict of a file: "identical", or where and how B first
/// differs from A ("line 12: -<A's line> +<B's line>"), or the failure.
[[nodiscard]] std::string round_trip_verdict(const RoundTripFile& file);

}  // namespace vorlan::sysml::serde
