// Helpers of the editor-engine tests: text builds against the OMG library
// (built once per process), cursors placed by searching the text, and the
// library documents by relative path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "basic_ide/features/definition.hpp"
#include "basic_ide/features/syntax.hpp"
#include "protocol.lsp/generated/records.hpp"
#include "tests/sema/sema_test_support.hpp"

namespace vorlan::sysml::ide::testing {

using vorlan::sysml::testing::find;
using vorlan::sysml::testing::library;
using vorlan::sysml::testing::library_build;
using vorlan::sysml::testing::read_text;

/// A SysML text built and linked against the library; the build must be
/// clean.
inline TextBuildResult build_text(std::string_view text, bool kerml = false) {
  TextBuildResult result = build_document_from_text(text, library_build().options(kerml));
  EXPECT_TRUE(result.ok) << (result.diagnostics.empty() ? std::string() : result.diagnostics[0].message);
  return result;
}

/// The position of the `nth` occurrence (from 0) of `needle` in `text`, plus
/// `offset` bytes; rows and byte columns.
inline PositionUtf8 position_in(std::string_view text, std::string_view needle, std::size_t nth = 0,
                                std::size_t offset = 0) {
  std::size_t at = text.find(needle);
  for (std::size_t i = 0; i < nth && at != std::string_view::npos; ++i) at = text.find(needle, at + 1);
  EXPECT_NE(at, std::string_view::npos) << needle;
  if (at == std::string_view::npos) return {};
  at += offset;
  PositionUtf8 position;
  for (std::size_t i = 0; i < at; ++i) {
    if (text[i] == '\n') {
      ++position.line;
      position.character = 0;
    } else {
      ++position.character;
    }
  }
  return position;
}

/// A cursor on the smallest syntax node at `position`.
inline std::optional<tree_sitter::TreeCursor> cursor_at(const BasicDocument& document, PositionUtf8 position) {
  return vorlan::ide::cursor_at(document, position);
}

/// The library document whose path ends with `relative`, or null.
inline const SysMLDocument* library_document(std::string_view relative) {
  for (const basic_shared_document_t& shared : library().documents) {
    const BasicDocument* document = shared.unsafe_get().get();
    std::string path = document->url().path();
    if (path.size() >= relative.size() && path.ends_with(relative)) return static_cast<const SysMLDocument*>(document);
  }
  return nullptr;
}

/// The library folder as a workspace folder of the client.
inline protocol::lsp::WorkspaceFolder library_folder() {
  protocol::lsp::WorkspaceFolder folder;
  const std::string path = (std::filesystem::path(VORLAN_SHARED_DIR) / "sysml.library").lexically_normal().string();
  folder.uri = boost::urls::url("file://" + path);
  folder.name = "sysml.library";
  return folder;
}

inline std::string_view text_of(const BasicDocument& document) {
  return document.text_document()->lock_shared()->text();
}

}  // namespace vorlan::sysml::ide::testing
