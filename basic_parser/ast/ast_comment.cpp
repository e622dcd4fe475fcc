#include "basic_parser/ast/ast_comment.hpp"

#include <bit>

namespace vorlan {

std::string_view comment_position_name(CommentPosition position) noexcept {
  switch (position) {
    case CommentPosition::Leading: return "leading";
    case CommentPosition::Inner: return "inner";
    case CommentPosition::Trailing: return "trailing";
  }
  return "unknown";
}

std::size_t AstCommentList::allocation_size() const noexcept {
  if (!has_block()) return 0;
  return header_size() + static_cast<std::size_t>(capacity()) * sizeof(AstComment);
}

AstCommentList::size_type AstCommentList::insert(size_type index, AstComment&& row) {
  VORLAN_PRECONDITION(index <= size());
  const size_type last = emplace_back(std::move(row));
  // Walk the new row down to its place by pairwise swaps; the rows it passes
  // keep their order.
  for (size_type i = last; i > index; --i) rows_.swap_rows(i - 1, i);
  return index;
}

void AstCommentList::pop_back_n(size_type n) {
  VORLAN_PRECONDITION(n <= size());
  if (n == 0) return;
  rows_.resize(size() - n);
}

void AstCommentList::append_n(size_type n, AstComment&& row) {
  if (n == 0) return;
  VORLAN_PRECONDITION(size() + n <= capacity());
  for (size_type i = 1; i < n; ++i) rows_.push_back(AstComment(row));
  rows_.push_back(std::move(row));
}

void AstCommentList::reserve(size_type n) {
  if (n == 0) return;
  const size_type target = std::bit_ceil(n);
  if (capacity() < target) realloc(target);
}

void AstCommentList::reserve_exact(size_type n) {
  if (n == 0) return;
  if (capacity() < n) realloc(n);
}

void AstCommentList::shrink_to_fit() {
  VORLAN_PRECONDITION(size() > 0);
  if (capacity() != size()) realloc(size());
}

}  // namespace vorlan
