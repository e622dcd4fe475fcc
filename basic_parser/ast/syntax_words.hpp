// Syntax nodes and trees as this layer stores them, without the tree-sitter
// header. AST nodes, comments and reference records keep the syntax node
// they came from; the model (sysml.model/) derives from these classes and
// must not see the tree-sitter API. So the node is kept as the runtime's node
// value laid out word for word (four context words, the node's identity, the
// tree), and the parse result's tree as an owning handle with the runtime's
// delete function. basic_parser/cst_node.hpp converts both to and from the
// `tree_sitter::` types and checks the layout against the runtime's.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace vorlan {

/// A syntax node value: the runtime's `TSNode`, word for word. A null
/// identity means "no syntax node". Valid only while its tree lives.
struct RawCstNode {
  std::array<std::uint32_t, 4> context{};
  const void* id = nullptr;
  const void* tree = nullptr;

  [[nodiscard]] constexpr bool has_value() const noexcept { return id != nullptr; }
  /// Identity: the same node of the same tree.
  friend constexpr bool operator==(const RawCstNode& a, const RawCstNode& b) noexcept {
    return a.id == b.id && a.tree == b.tree;
  }
};
static_assert(sizeof(RawCstNode) == 32);

/// Owns one syntax tree of the runtime through an opaque pointer and the
/// function that deletes it. Move-only; empty after a move or by default.
class SyntaxTreeHandle {
 public:
  using Deleter = void (*)(void* tree) noexcept;

  constexpr SyntaxTreeHandle() noexcept = default;
  /// Adopts `tree`, which `deleter` frees.
  SyntaxTreeHandle(void* tree, Deleter deleter) noexcept : tree_(tree), deleter_(deleter) {}
  SyntaxTreeHandle(SyntaxTreeHandle&& other) noexcept
      : tree_(std::exchange(other.tree_, nullptr)), deleter_(std::exchange(other.deleter_, nullptr)) {}
  SyntaxTreeHandle& operator=(SyntaxTreeHandle&& other) noexcept {
    if (this != &other) {
      reset();
      tree_ = std::exchange(other.tree_, nullptr);
      deleter_ = std::exchange(other.deleter_, nullptr);
    }
    return *this;
  }
  SyntaxTreeHandle(const SyntaxTreeHandle&) = delete;
  SyntaxTreeHandle& operator=(const SyntaxTreeHandle&) = delete;
  ~SyntaxTreeHandle() { reset(); }

  void reset() noexcept {
    if (tree_ != nullptr && deleter_ != nullptr) deleter_(tree_);
    tree_ = nullptr;
    deleter_ = nullptr;
  }
  [[nodiscard]] void* get() const noexcept { return tree_; }
  [[nodiscard]] bool has_value() const noexcept { return tree_ != nullptr; }

 private:
  void* tree_ = nullptr;
  Deleter deleter_ = nullptr;
};

}  // namespace vorlan
