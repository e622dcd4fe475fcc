// Reads the runtime's internal layouts (see internals.h).
#include "internals.h"

#include <string.h>

#include "language.h"
#include "subtree.h"
#include "tree.h"
#include "tree_cursor.h"

uint32_t vorlan_ts_tree_cursor_level_count(const TSTreeCursor *cursor) {
  return ((const TreeCursor *)cursor)->stack.size;
}

VorlanCursorLevel vorlan_ts_tree_cursor_level(const TSTreeCursor *cursor, uint32_t index) {
  const TreeCursor *self = (const TreeCursor *)cursor;
  const TreeCursorEntry *entry = &self->stack.contents[index];
  const Subtree subtree = *entry->subtree;
  VorlanCursorLevel level = {entry->subtree, 0, true, ts_subtree_extra(subtree)};
  if (index == 0) return level;
  const TreeCursorEntry *parent = &self->stack.contents[index - 1];
  const uint32_t production = parent->subtree->ptr->production_id;
  const TSLanguage *language = self->tree->language;
  // A hidden node that its parent's production renames is visible too.
  level.visible = ts_subtree_visible(subtree) ||
                  (!level.extra && ts_language_alias_at(language, production, entry->structural_child_index) != 0);
  if (level.extra) return level;
  const TSFieldMapEntry *map = NULL;
  const TSFieldMapEntry *end = NULL;
  ts_language_field_map(language, production, &map, &end);
  for (; map < end; ++map) {
    if (!map->inherited && map->child_index == entry->structural_child_index) {
      level.field = map->field_id;
      break;
    }
  }
  return level;
}

bool vorlan_ts_tree_shares_root(const TSTree *a, const TSTree *b) {
  if (a == NULL || b == NULL) return false;
  // A heap root is shared by pointer; an inline one (a lone token) is a
  // value, so equal bytes are the best there is and enough: such a tree
  // holds no node that a model could point into.
  if (a->root.data.is_inline || b->root.data.is_inline) {
    return a->root.data.is_inline && b->root.data.is_inline && memcmp(&a->root, &b->root, sizeof a->root) == 0;
  }
  return a->root.ptr == b->root.ptr;
}

uint32_t vorlan_ts_language_token_count(const TSLanguage *language) { return language->token_count; }
