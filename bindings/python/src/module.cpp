// The module `vorlan.core`: its definition (multi-phase initialisation,
// through nanobind's NB_MODULE) and its body, which creates every
// submodule and registers every binding in one fixed order. Later steps
// look up what earlier ones registered, so the order is part of the
// interface. Steps whose bindings do not exist yet are marked where they go.
#include <string>

#include <nanobind/nanobind.h>

#include "cli.hpp"
#include "conf.hpp"
#include "ids.hpp"
#include "core/process.hpp"
#include "semantic_tokens.hpp"
#include "crash_reports/crash_reports.hpp"
#include "build.hpp"
#include "diagnostics.hpp"
#include "documents.hpp"
#include "sequences.hpp"
#include "shared/load_guard.hpp"
#include "shared/refcount_block.hpp"
#include "sysml/model_bindings.hpp"
#include "text_documents.hpp"
#include "url.hpp"

namespace nb = nanobind;

namespace {

constexpr const char* module_doc = R"(
Vorlan
======

**Native Vorlan module for Python.**

Names of non-type symbols (attributes, functions) are in ``snake_case``,
while the specification uses ``camelCase``.

The standard model does not use multiple inheritance but sum types
(``typing.Union`` in Python). Child elements are stored in separate members
by their position in the textual syntax: the groups ``prefixes``,
``heritage``, ``type_relationships``, ``children``, ``declared_ends`` and
``declared_messages``; the last two have ``try_append`` and ``try_insert``
methods that return ``None`` instead of raising when the shared slot is
already taken.

Sources may contain syntax errors, so every model element may return
optional elements, and elements are default constructible. Argument member
references are parsed as argument members. Elements can only be owned by
nodes of the same document: violations raise ``ValueError``, as does
stealing ownership. Relationship ends generally cannot be modified.

Model modifications
-------------------

Adding owned or referenced elements raises ``TypeError`` when the
relationship type, the element type or the ownership is not allowed by the
container, setter or relationship; ``ValueError`` when taking ownership of
an element of another document, or stealing ownership (remove the element
from the model first); ``RuntimeError`` when the parent element has been
removed from the model.
)";

void bind_version(nb::module_& root) {
  nb::module_ version = root.def_submodule("version", "Structured access to Vorlan version");
  version.attr("major") = vorlan::detail::version_major();
  version.attr("minor") = vorlan::detail::version_minor();
  version.attr("patch") = vorlan::detail::version_patch();
  const std::string_view sha = vorlan::detail::commit_id();
  const std::string_view timestamp = vorlan::detail::build_time();
  version.attr("sha") = nb::str(sha.data(), sha.size());
  version.attr("timestamp") = nb::str(timestamp.data(), timestamp.size());
  version.def(
      "date",
      [version]() {
        nb::object datetime = nb::module_::import_("datetime").attr("datetime");
        return datetime.attr("fromisoformat")(version.attr("timestamp"));
      },
      nb::sig("def date() -> datetime.datetime"), "Datetime of when Vorlan was built");
}

void bind_debug(nb::module_& root) {
  nb::module_ debug = root.def_submodule("debug",
                                         "Various debugging related utilities.\n\n"
                                         "These utilities are typically not used.");
  debug.def(
      "set_leak_warnings", [](bool enabled) { nb::set_leak_warnings(enabled); }, nb::arg().noconvert(),
      "Toggle ``nanobind`` leak reporting.");
  // Uploads stay off: only an explicit choice turns them on (this switch,
  // `--crash-reports upload`, or the user's configuration file). Importing
  // the module never does.
  debug.def(
      "set_crash_report_upload", [](bool enabled) { vorlan::crash_reports::set_upload_enabled(enabled); },
      nb::arg().noconvert(),
      "Toggle automatic anonymous crash report uploads. This is disabled by default.");
}

}  // namespace

NB_MODULE(core, root) {
  root.doc() = module_doc;
  root.attr("__version__") = "0.9.0";
  bind_version(root);
  bind_debug(root);
  nb::module_ internal = root.def_submodule("_internal");
  vorlan::py::bind_control_block(internal);
  // The upload flag for the test module, which links its own copy of the
  // crash layer: a capsule of the reader of this module's flag.
  internal.attr("_crash_report_upload_enabled") =
      nb::steal(PyCapsule_New(reinterpret_cast<void*>(&vorlan::crash_reports::upload_enabled), "vorlan.upload_enabled",
                              nullptr));
  root.attr("T") = nb::module_::import_("typing").attr("TypeVar")("T");
  vorlan::py::bind_locks_and_url(root);

  // Configuration submodule `conf`: the option enumerations and records.
  nb::module_ conf = root.def_submodule("conf");
  vorlan::py::bind_conf(conf);
  vorlan::py::bind_build_states(root);
  // The typed ids (documents, libraries, grammar symbols, fields, states),
  // which the syntax-tree nodes (bind_cst, here too) and the documents use.
  vorlan::py::bind_ids(root);
  vorlan::py::bind_text_documents(root);
  // Sequences, diagnostics, documents (`BasicDocument` is handed to the
  // model's `Document`) and the document collector `gc`.
  vorlan::py::bind_sequences(root);
  vorlan::py::bind_diagnostics(root);
  nb::object basic_document = vorlan::py::bind_documents(root);
  vorlan::py::bind_build(root);
  vorlan::py::bind_model_document(root, basic_document);
  // Model bindings (bind_sysml, given `BasicDocument`) go here.
  // The model layer: enumerations, names and paths, the element classes,
  // the S-expression dump and the stages of semantic analysis.
  vorlan::py::bind_model(root);
  vorlan::py::bind_gc(root);

  nb::module_ ide = root.def_submodule("ide", "Submodule for IDE related functions.");
  // `ide.lsp`: the LSP enumerations and semantic-token records; in `ide`
  // the token values and the builder.
  vorlan::py::bind_ide_lsp(ide);

  nb::module_ experimental = root.def_submodule(
      "experimental",
      "Umbrella submodule for all experimental implementations.\n\n"
      "Everything in it and its children may break in API and behaviour, and may\n"
      "be incomplete. Use at your own risk.");
  experimental.attr("__unstable__") = true;
  experimental.def_submodule("viz");
  // Diagram bindings (bind_viz) go here.

  nb::module_ cli = root.def_submodule("cli", "Internal CLI exposed to Python.");
  vorlan::py::bind_cli(cli);
}
