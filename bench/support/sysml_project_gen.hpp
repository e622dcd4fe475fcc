#pragma once
// A deterministic generator of SysML project text for the workspace
// benchmarks: groups of port, attribute and part definitions and usages
// typed by ISQ and SI quantities, about 30 bytes a line.

#include <cstddef>
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace vorlan::bench {

/// Where a generated reference sits (zero-based line, UTF-16 column of its
/// first character, which is an ASCII letter).
struct ReferenceSpot {
  std::uint64_t line = 0;
  std::uint64_t character = 0;
};

struct GeneratedProject {
  std::string text;
  /// The type reference of the part usage of the middle group.
  ReferenceSpot reference;
};

/// About `lines` lines (a multiple of the 10-line group, plus the package
/// frame) in package `name`.
inline GeneratedProject generate_project(std::string_view name, std::size_t lines) {
  GeneratedProject out;
  std::size_t line = 0;
  auto emit = [&](std::string text) {
    out.text += text;
    out.text += '\n';
    ++line;
  };
  emit(fmt::format("package {} {{", name));
  emit("    private import ISQ::*;");
  emit("    private import SI::*;");
  const std::size_t groups = lines > 4 ? (lines - 4) / 10 : 0;
  for (std::size_t g = 0; g < groups; ++g) {
    emit(fmt::format("    port def Port{} {{", g));
    emit("        attribute voltage : ElectricPotentialValue;");
    emit("    }");
    emit(fmt::format("    attribute def Len{} :> LengthValue;", g));
    emit(fmt::format("    part def Part{} {{", g));
    emit("        attribute mass : MassValue;");
    emit(fmt::format("        port p : Port{};", g));
    emit("    }");
    std::string usage = fmt::format("    part part{} : Part{} {{ attribute length : Len{}; }}", g, g, g);
    if (g == groups / 2) out.reference = {line, usage.find(" : ") + 3};
    emit(std::move(usage));
    emit(fmt::format("    attribute width{} : LengthValue = {} [m];", g, g % 97));
  }
  emit("}");
  return out;
}

}  // namespace vorlan::bench
