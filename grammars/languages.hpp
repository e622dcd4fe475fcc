#pragma once
// The tree-sitter languages of vorlan. Each function returns a pointer to a
// static language record (ABI 15, metadata version 0.0.1, no external
// scanner) that lives for the whole process and must never be freed.
// Symbol and field ids are per language: never compare them across
// languages, look them up by name (ts_language_symbol_for_name,
// ts_language_field_id_for_name).

#include <tree_sitter/api.h>

extern "C" {
// Language name "kerml".
const TSLanguage* tree_sitter_kerml(void);
// Language name "sysml".
const TSLanguage* tree_sitter_sysml(void);
}
