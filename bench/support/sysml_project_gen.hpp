#pragma once
// A deterministic generator of SysML project text for the workspace
// benchmarks: groups of port, attribute and part definitions and usages
// typed by ISQ and SI quantities, about 30 bytes a line; and the files of a
// generated workspace, each a package that imports its predecessor.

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

/// File `index` of a generated workspace: package `Pkg{index}` of about
/// `bytes` bytes, importing ISQ, SI and its predecessor `Pkg{index - 1}`,
/// whose first part definition it uses. Names carry the index, so no two
/// files define the same name.
inline std::string generate_workspace_file(std::size_t index, std::size_t bytes = 5000) {
  std::string out;
  out.reserve(bytes + 400);
  out += fmt::format("package Pkg{} {{\n", index);
  out += "    private import ISQ::*;\n";
  out += "    private import SI::*;\n";
  if (index > 0) {
    out += fmt::format("    private import Pkg{}::*;\n", index - 1);
    out += fmt::format("    part previous : P{}Part0;\n", index - 1);
  }
  for (std::size_t g = 0; out.size() < bytes; ++g) {
    out += fmt::format("    port def P{}Port{} {{\n", index, g);
    out += "        attribute voltage : ElectricPotentialValue;\n";
    out += "    }\n";
    out += fmt::format("    attribute def P{}Len{} :> LengthValue;\n", index, g);
    out += fmt::format("    part def P{}Part{} {{\n", index, g);
    out += "        attribute mass : MassValue;\n";
    out += fmt::format("        port p : P{}Port{};\n", index, g);
    out += "    }\n";
    out += fmt::format("    part part{} : P{}Part{} {{ attribute length : P{}Len{}; }}\n", g, index, g, index, g);
    out += fmt::format("    attribute width{} : LengthValue = {} [m];\n", g, (index + g) % 97);
  }
  out += "}\n";
  return out;
}

}  // namespace vorlan::bench
