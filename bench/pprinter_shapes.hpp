// Print documents shaped like the formatter's output, for the pprinter
// benchmarks: nested bodies about ten deep, declarations with argument lists
// (a named group, a trailing comma by ChooseByMode), comment-like fills,
// texts, predefined punctuation and lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pprinter/doc.hpp"

namespace vorlan::bench {

class FormatterShape {
 public:
  explicit FormatterShape(pprinter::Doc& doc) : doc_(doc) {}

  /// Adds top-level members until the document holds at least `target`
  /// runtime commands; returns the root. `members()` tells how many.
  pprinter::CommandRef<> build(std::size_t target) {
    return doc_.build_span([&](auto& out) {
      while (doc_.data().commands.size() < target) add_member(out);
    });
  }

  /// The same shape with a given number of top-level members (for rebuilding
  /// from recycled commands, where the store does not grow).
  pprinter::CommandRef<> build_members(std::size_t count) {
    return doc_.build_span([&](auto& out) {
      while (members_ < count) add_member(out);
    });
  }

  [[nodiscard]] std::size_t members() const noexcept { return members_; }

 private:
  static constexpr std::size_t max_depth = 10;

  void add_member(std::pmr::vector<pprinter::CommandHandle>& out) {
    if (members_ != 0) {
      out.push_back(doc_.hard_line().handle());
      out.push_back(doc_.hard_line().handle());
    }
    out.push_back(body(0, members_++).handle());
  }

  // Names as the model hands them out: views of text that already exists.
  static std::string_view name(std::size_t i) {
    static const std::vector<std::string> names = [] {
      std::vector<std::string> all;
      for (std::size_t n = 0; n < 997; ++n) all.push_back("name_" + std::to_string(n));
      return all;
    }();
    return names[i % names.size()];
  }
  static std::string_view type_name(std::size_t i) {
    static constexpr std::string_view types[] = {"Real", "Integer", "Boolean", "String", "Mass", "Length", "Time"};
    return types[i % std::size(types)];
  }

  pprinter::CommandRef<> argument_list(std::size_t i) {
    static const StringID args("args");
    const std::size_t count = 1 + i % 4;
    auto inner = doc_.build_span([&](auto& out) {
      out.push_back(doc_.soft_line().handle());
      for (std::size_t a = 0; a < count; ++a) {
        if (a != 0) {
          out.push_back(doc_.comma().handle());
          out.push_back(doc_.line().handle());
        }
        out.push_back(doc_.text(name(i + a)).handle());
      }
      out.push_back(doc_.choose_by_mode(doc_.comma(), doc_.empty_text(), args).handle());
    });
    const auto list = doc_.concat({doc_.open_paren(), doc_.indent(inner), doc_.soft_line(), doc_.close_paren()});
    return doc_.group(list.untyped(), {.id = args});
  }

  pprinter::CommandRef<> declaration(std::size_t i) {
    static constexpr std::string_view keyword = "attribute";
    const auto head = doc_.concat({doc_.static_text(keyword), doc_.space(), doc_.text(name(i)), doc_.colon(),
                                   doc_.space(), doc_.text(type_name(i))});
    return doc_.group(doc_.concat({head, argument_list(i), doc_.semicolon()}).untyped());
  }

  pprinter::CommandRef<> comment(std::size_t i) {
    pprinter::CommandRef<> fill = doc_.fill_append(doc_.empty_span(), {doc_.static_text("//")});
    for (std::size_t w = 0; w < 6; ++w) fill = doc_.fill_append(fill, {doc_.line(), doc_.text(name(i * 7 + w))});
    return fill;
  }

  // Bounded by max_depth: a benchmark generator, not user-shaped data.
  pprinter::CommandRef<> body(std::size_t depth, std::size_t i) {
    auto members = doc_.build_span([&](auto& out) {
      out.push_back(doc_.hard_line().handle());
      out.push_back(comment(i).handle());
      out.push_back(doc_.hard_line().handle());
      out.push_back(declaration(i).handle());
      out.push_back(doc_.hard_line().handle());
      if (depth + 1 < max_depth) {
        out.push_back(body(depth + 1, i * 3 + 1).handle());
        out.push_back(doc_.hard_line().handle());
      }
      out.push_back(declaration(i + 1).handle());
    });
    const auto head = doc_.concat({doc_.static_text("part"), doc_.space(), doc_.text(name(i)), doc_.space(),
                                   doc_.open_brace()});
    return doc_.group(doc_.concat({head, doc_.indent(members), doc_.hard_line(), doc_.close_brace()}).untyped());
  }

  pprinter::Doc& doc_;
  std::size_t members_ = 0;
};

}  // namespace vorlan::bench
