#pragma once
// What the runtime's public interface does not tell, read from its internal
// layouts (pinned with the runtime version in grammars/toolchain.txt).
//
// Cursor levels: one level of a tree cursor's stack, for callers that follow
// a cursor's field ids as it moves instead of asking the runtime each time.
// The runtime's own field lookup starts at the top and climbs through every
// hidden level without a field, so a walk over the children of a node whose
// visible children sit under thousands of nested hidden rules (parentheses)
// costs the depth per child. With these levels a caller can keep what it
// learnt about the lower, unchanged part of the stack.
//
// Terminals: which symbols are tokens (lookahead iterators list the
// nonterminals of a state's gotos too).
//
// Tree identity: whether two trees (one a copy of the other) still share
// their root, which tells a parse result made from a text document's last
// parse from one made from other text.

#include <stdbool.h>
#include <stdint.h>

#include <tree_sitter/api.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VorlanCursorLevel {
  // The level's slot in its parent's child list: within one tree no two
  // nodes share a slot, so equal keys at one level mean the same node with
  // the same ancestors.
  const void *key;
  // The field the parent's production gives this level's node; inherited
  // fields are not counted (0: none).
  TSFieldId field;
  // A visible node (the cursor's top counts as visible), where a climb for
  // a field ends.
  bool visible;
  // An extra (a note), which never stands in a field.
  bool extra;
} VorlanCursorLevel;

// The number of levels on the cursor's stack (1 at the cursor's top node).
uint32_t vorlan_ts_tree_cursor_level_count(const TSTreeCursor *cursor);

// The level at `index` (0 is the cursor's top node); `index` must be below
// the level count.
VorlanCursorLevel vorlan_ts_tree_cursor_level(const TSTreeCursor *cursor, uint32_t index);

// The number of terminal symbols of the language (the end of input, symbol
// 0, included): symbols below it are tokens, the others nonterminals.
uint32_t vorlan_ts_language_token_count(const TSLanguage *language);

// Whether the two trees share their root: one is a copy of the other and
// neither was edited since (an edit of a shared root copies it first).
bool vorlan_ts_tree_shares_root(const TSTree *a, const TSTree *b);

#ifdef __cplusplus
}
#endif
