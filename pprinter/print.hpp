// The layout: a reusable Printer lays a print document out to a line width
// on the calling thread and returns the output as pieces that point into the
// document.
//
// A run pushes the root item, marks the groups that must break (the break
// pre-pass), then pops pending items one at a time: each prints its command
// and may push more. A group reached in Break mode is measured: flat when
// everything from it to the next line break fits into the columns left,
// else broken, or as the first of its alternative states that fits. Modes
// recorded under a group's name steer ChooseByMode, NestByMode and later
// groups that break with it.
//
// Ownership and lifetime: a PrintOutput holds its document, so its pieces
// (pointers to the document's commands or to predefined ones) stay valid
// until the next run into it or a Doc::clear. Everything a run allocates
// comes from the printer's pool and is kept for the next run.
//
// Misuse is a contract failure: a second run on a document that is being
// printed ("Document is already being printed!", also from another thread),
// foreign or stale handles. An exception in a run (allocation, a valueless
// command, the unprinted-comment error) ends the run with the document
// printable and the printer reusable; the output then holds a partial
// result that callers discard.
//
// Threads: a printer serves one run at a time on one thread; two printers
// may print two documents at once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <boost/unordered/unordered_flat_map.hpp>
#include <fmt/format.h>

#include "pprinter/doc.hpp"
#include "pprinter/indent.hpp"

namespace vorlan::pprinter {

enum class FormatMode : std::uint8_t { Break = 0, Flat = 1 };

/// Line ends: LF, or CRLF. The editor's "as the document" is resolved to one
/// of these before a run; any other value prints LF.
enum class LineEnd : std::uint8_t { LF = 0, CRLF = 1 };

struct PrinterConfig {
  std::uint32_t line_width = 80;  // display columns a line should fit into
  std::uint16_t tab_width = 4;    // columns per level and tab stop; 0 is taken as 1
  LineEnd line_end = LineEnd::LF;
  bool use_spaces = true;         // write levels as spaces, not tabs
  bool add_final_newline = false;
};

/// Where a run starts: the column its first text is placed at, and the
/// levels every line after the first starts with.
struct PrintStart {
  std::uint64_t column = 0;
  std::uint16_t indent_level = 0;
};

/// The document and options of the run in progress.
struct PrintCtx {
  Doc doc;
  PrinterConfig config;
};

/// One pending item. `start` is where a Fill's remaining parts begin (0 for
/// every other command), so a fill is laid out by advancing an index into
/// its one parts span.
struct PrintItem {
  Indent indent;
  const Command* command = nullptr;
  FormatMode mode = FormatMode::Break;
  CommandHandle handle;
  std::uint32_t start = 0;
};

/// The result of a run: pieces (Text, StaticAsciiText or Marker commands)
/// whose texts, joined, are the output.
class PrintOutput {
 public:
  explicit PrintOutput(Doc doc, std::pmr::memory_resource* resource = std::pmr::get_default_resource())
      : doc_(std::move(doc)), pieces_(resource) {}

  [[nodiscard]] const Doc& doc() const noexcept { return doc_; }
  [[nodiscard]] std::span<const Command* const> pieces() const noexcept { return pieces_; }
  /// The joined text of the pieces.
  [[nodiscard]] std::string text() const;

 private:
  friend class Printer;
  Doc doc_;
  std::pmr::vector<const Command*> pieces_;
};

/// Removes trailing spaces and tabs from the end of `pieces` without
/// crossing a line break: blank pieces and non-text pieces go, a piece with
/// a blank tail is replaced by a new Text of `doc` without it, Markers
/// found on the way are kept at the end. Returns the display width removed.
std::uint64_t trim_trailing_blanks(std::pmr::vector<const Command*>& pieces, Doc& doc);

namespace detail {

/// Room for `extra` more items, grown geometrically: a stack that reserves
/// exactly what each step needs reallocates on every step (quadratic on
/// deep documents).
template <typename Vector>
void reserve_more(Vector& items, std::size_t extra) {
  const std::size_t wanted = items.size() + extra;
  if (wanted > items.capacity()) items.reserve(std::max(wanted, 2 * items.capacity()));
}

/// Test and set of the document's printing flag in one exchange: true when
/// this call started printing, so two threads can never both start.
[[nodiscard]] inline bool try_begin_printing(Doc::Data& data) noexcept {
  return !data.printing.exchange(true, std::memory_order_acq_rel);
}

/// Marks a document as being printed for the length of one run ("Document
/// is already being printed!" otherwise). At its end, every command the run
/// appended, texts aside (the output may point at a trimmed text), goes to
/// its free list, and the document is printable again.
class PrintGuard {
 public:
  explicit PrintGuard(Doc document);
  PrintGuard(const PrintGuard&) = delete;
  PrintGuard& operator=(const PrintGuard&) = delete;
  ~PrintGuard();

 private:
  Doc document_;
  std::size_t commands_ = 0;
};

}  // namespace detail

/// The reusable layout engine (see the top of this header).
class Printer {
 public:
  Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer();

  /// Lays the tree under `root` out into a new output.
  [[nodiscard]] PrintOutput print(const CommandRef<>& root, const PrinterConfig& config, PrintStart start = {});
  /// The same into an existing output, whose pieces are replaced (their
  /// capacity kept).
  void print_into(PrintOutput& out, const CommandRef<>& root, const PrinterConfig& config, PrintStart start = {});

  /// Between runs: nothing pending, no document held.
  [[nodiscard]] bool idle() const noexcept;
  [[nodiscard]] const IndentPool& indents() const noexcept { return indents_; }

 private:
  struct FitsContext;
  struct RunGuard;

  void run(const CommandRef<>& root, PrintStart start);
  void reset() noexcept;
  void print_command(PrintItem& item);
  void print_line(PrintItem& item, const Line& line);
  void print_fill(PrintItem& item, const Fill& fill);
  void print_group(PrintItem& item, const Group& group);
  void push(const Indent& indent, CommandHandle handle, FormatMode mode, std::uint32_t start = 0);
  void push_span(const PrintItem& item, std::span<const CommandHandle> handles);
  void flush_deferred_before(PrintItem& item);
  void append_piece(const Command* piece) { output_->push_back(piece); }
  void append_newline_and(const Indent& indent);
  [[nodiscard]] bool fits(PrintItem next, std::span<const PrintItem> rest, FitsContext& context);
  [[nodiscard]] bool measure(PrintItem& item, FitsContext& context, bool& done);
  [[nodiscard]] const Command& command_of(CommandHandle handle) const { return data_->get(handle); }
  [[nodiscard]] std::optional<FormatMode> recorded_mode(const StringID& name) const;
  [[nodiscard]] Indent derive(const PrintItem& item);

  using GroupModes = boost::unordered_flat_map<StringID, FormatMode, boost::hash<StringID>, std::equal_to<>,
                                               std::pmr::polymorphic_allocator<std::pair<const StringID, FormatMode>>>;

  // Destroyed last to first: every container of items goes before the
  // indentation records they refer to, and those before the pool.
  PoolResource pool_;
  IndentPool indents_;
  std::uint64_t pos_ = 0;
  std::pmr::vector<const Command*>* output_ = nullptr;
  bool should_remeasure_ = false;
  std::optional<PrintCtx> ctx_;
  Doc::Data* data_ = nullptr;
  IndentStyle style_;
  const Command* newline_ = nullptr;
  std::pmr::vector<PrintItem> pending_;
  std::pmr::vector<PrintItem> deferred_;
  GroupModes group_modes_;
  std::pmr::vector<PrintItem> fits_stack_;
  std::pmr::vector<std::string_view> fits_texts_;
};

}  // namespace vorlan::pprinter

/// An output formats as its text ("{}").
template <>
struct fmt::formatter<vorlan::pprinter::PrintOutput> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const vorlan::pprinter::PrintOutput& output, FormatContext& ctx) const {
    auto out = ctx.out();
    for (const auto* piece : output.pieces()) {
      const std::string_view text = vorlan::pprinter::text_of(*piece);
      out = std::copy(text.begin(), text.end(), out);
    }
    return out;
  }
};
