// Acceptance table: diagnostic records and reports.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspDiagnosticTable, Records) {
  run({
      {"Diagnostic", r(R"({"range":@R,"message":"m"})"), r(R"({"range":@R,"message":"m","data":null})")},
      {"Diagnostic", r(R"({"range":@R,"message":"m","data":null,"code":42.0})"), r(R"({"range":@R,"code":42,"message":"m"})")},
      {"Diagnostic", r(R"({"range":@R,"message":"m","code":true})"), ours(error::exhausted_variants)},
      {"Diagnostic", r(R"({"range":@R,"message":"m","severity":256})"), library(error::not_exact)},
      {"Diagnostic", r(R"({"range":@R,"message":null})"), ours(error::not_string)},
      {"Diagnostic", r(R"({"range":@R})"), invalid("Diagnostic")},
      {"FullDocumentDiagnosticReport", R"({"kind":"Full","items":[]})", invalid()},
      {"FullDocumentDiagnosticReport", R"({"kind":1,"items":[]})", ours(error::not_string)},
      {"WorkspaceFullDocumentDiagnosticReport", R"({"kind":"full","items":[],"uri":"file:///a"})",
       R"({"kind":"full","items":[],"uri":"file:///a","version":null})"},
      {"PublishDiagnosticsParams", R"({"uri":"file:///a","diagnostics":[],"version":3.5})", library(error::not_exact)},
      {"RelatedFullDocumentDiagnosticReport", R"({"kind":"full","items":[],"relatedDocuments":[]})", ours(error::not_object)},
      {"RelatedFullDocumentDiagnosticReport", R"({"kind":"full","items":[],"relatedDocuments":{"file:///b":{"kind":"full"}}})",
       ours(error::exhausted_variants)},
      {"DocumentDiagnosticReportPartialResult", "{}", invalid()},
      {"WorkspaceDiagnosticReport", R"({"items":[{"kind":"full","items":[],"version":1}]})", ours(error::exhausted_variants)},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
