#include "cli.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nanobind/stl/optional.h>
#include <nanobind/trampoline.h>

#include "clap/clap.hpp"
#include "core/process.hpp"
#include "crash_reports/crash_reports.hpp"
#include "sysml.cli/commands.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {
namespace {

/// The parsed options of `interactive`, as Python sees them. Movable, not
/// copyable; destroyed on any thread: the list is released with the GIL
/// taken.
struct Interactive {
  nb::list paths;
  bool werror = false;

  Interactive() = default;
  Interactive(Interactive&&) noexcept = default;
  Interactive& operator=(Interactive&&) noexcept = default;
  Interactive(const Interactive&) = delete;
  Interactive& operator=(const Interactive&) = delete;
  ~Interactive() {
    if (!paths.is_valid()) return;
    const PyGILState_STATE state = PyGILState_Ensure();
    paths.reset();
    PyGILState_Release(state);
  }
};

class ExternalCommand final : public IExternalCommand {
 public:
  NB_TRAMPOLINE(IExternalCommand, 2);

  nb::object help(nb::list arguments, ExtContext ctx) override { return call("help", arguments, std::move(ctx)); }
  nb::object execute(nb::list arguments, ExtContext ctx) override {
    return call("execute", arguments, std::move(ctx));
  }

 private:
  // A subclass without the override is a Python `TypeError` (a pending
  // Python error, so that `main` raises it as the caller's, not as a
  // native fault).
  nb::object call(const char* method, nb::list& arguments, ExtContext ctx) {
    nb::detail::ticket ticket(nb_trampoline, method, false);
    if (!ticket.key.is_valid()) {
      nb::handle self = nb_trampoline.base();
      PyErr_Format(PyExc_TypeError, "%s must override ExternalCommand.%s", Py_TYPE(self.ptr())->tp_name, method);
      throw nb::python_error();
    }
    return nb_trampoline.base().attr(ticket.key)(arguments, std::move(ctx));
  }
};

/// Raises the pending Python error as a native exception.
[[noreturn]] void raise_type_error(const char* what, nb::handle got) {
  PyErr_Format(PyExc_TypeError, "%s, not %s", what, Py_TYPE(got.ptr())->tp_name);
  throw nb::python_error();
}

int exit_code_of(nb::handle result, const char* what) {
  if (!PyLong_Check(result.ptr())) raise_type_error(what, result);
  const long long code = PyLong_AsLongLong(result.ptr());
  if (code == -1 && PyErr_Occurred() != nullptr) throw nb::python_error();
  if (code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max()) {
    PyErr_Format(PyExc_OverflowError, "exit code %lld does not fit in an int", code);
    throw nb::python_error();
  }
  return static_cast<int>(code);
}

/// A native argument text (bytes by `os.fsencode`'s rule) as `str`.
nb::object argument_str(std::string_view text) {
  PyObject* decoded = PyUnicode_DecodeFSDefaultAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
  if (decoded == nullptr) throw nb::python_error();
  return nb::steal(decoded);
}

/// One external command as the parser sees it: texts copied under the GIL
/// before the run (the parser keeps views of them), and the command.
struct ExternalSpec {
  std::string name;
  std::string description;
  std::vector<std::string> aliases;
  IExternalCommand* command = nullptr;
};

struct ExternalRef {
  IExternalCommand* command;
};

/// `interactive` while the command line runs: the native parse records,
/// made into an `Interactive` only when the command runs.
struct InteractiveCommand {
  const nb::callable* function;
  std::vector<std::string> paths;
  bool werror = false;
};

ExtContext make_context(clap::RunContext& context) {
  nb::list path;
  for (const std::string_view name : context.command_names()) path.append(argument_str(name));
  return ExtContext{context.output_width(), std::move(path)};
}

nb::list remaining_arguments(clap::RunContext& context) {
  nb::list arguments;
  while (const auto argument = context.next_raw_argument()) arguments.append(argument_str(*argument));
  return arguments;
}

clap::ParseResult append_path(std::vector<std::string>& paths, const clap::ParseInput& input) {
  paths.emplace_back(input.value);
  return {};
}

constexpr clap::ArgumentOptions path_list{clap::detail::unlimited_values, false, "PATHS"};

}  // namespace
}  // namespace vorlan::py

namespace vorlan::clap {

template <>
struct subcommand<vorlan::py::InteractiveCommand> {
  static void parse(vorlan::py::InteractiveCommand& command, CommandContext& context) {
    context.add_argument(command.paths, &vorlan::py::append_path, vorlan::py::path_list)
        .long_name("paths")
        .value_name("PATHS")
        .help("Paths to model files and/or directories");
    context.add_argument(command.werror)
        .long_name("--warnings-as-errors")
        .alias("-Werror")
        .help("Treat warnings as errors");
  }
  static int run(vorlan::py::InteractiveCommand& command, RunContext&) {
    nb::gil_scoped_acquire gil;
    nb::object path_class = nb::module_::import_("pathlib").attr("Path");
    vorlan::py::Interactive options;
    for (const std::string& path : command.paths) options.paths.append(path_class(vorlan::py::argument_str(path)));
    options.werror = command.werror;
    nb::object result = (*command.function)(nb::cast(std::move(options), nb::rv_policy::move));
    return vorlan::py::exit_code_of(result, "the interactive function must return an int");
  }
};

template <>
struct ext_subcommand<vorlan::py::ExternalRef> {
  static int run(vorlan::py::ExternalRef& ref, RunContext& context) {
    nb::gil_scoped_acquire gil;
    vorlan::py::ExtContext ctx = vorlan::py::make_context(context);
    nb::list arguments = vorlan::py::remaining_arguments(context);
    nb::object result = ref.command->execute(std::move(arguments), std::move(ctx));
    return vorlan::py::exit_code_of(result, "ExternalCommand.execute must return an int");
  }
  static void write_help(vorlan::py::ExternalRef& ref, TextBuffer& out, RunContext& context) {
    nb::gil_scoped_acquire gil;
    vorlan::py::ExtContext ctx = vorlan::py::make_context(context);
    nb::list arguments = vorlan::py::remaining_arguments(context);
    nb::object text = ref.command->help(std::move(arguments), std::move(ctx));
    if (!PyUnicode_Check(text.ptr())) vorlan::py::raise_type_error("ExternalCommand.help must return a str", text);
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
    if (data == nullptr) throw nb::python_error();
    out.append(data, data + size);
  }
};

}  // namespace vorlan::clap

namespace vorlan::py {
namespace {

/// A console writer bound to one Python stream. Called from any thread
/// (the check's workers print too); takes the GIL for the write. The first
/// failing write (a closed pipe) is kept for `main` to raise, and later
/// output to that stream is dropped, so a worker never sees a Python error.
struct StreamWriter {
  nb::object stream;
  std::exception_ptr error;

  static void write(void* user, fmt::string_view format, fmt::format_args args) {
    auto& self = *static_cast<StreamWriter*>(user);
    fmt::memory_buffer text;
    fmt::vformat_to(fmt::appender(text), format, args);
    nb::gil_scoped_acquire gil;
    if (self.error) return;
    // The whole text, NULs included; ill-formed UTF-8 becomes U+FFFD.
    PyObject* decoded = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
    if (decoded == nullptr || PyFile_WriteObject(decoded, self.stream.ptr(), Py_PRINT_RAW) != 0) {
      Py_XDECREF(decoded);
      self.error = std::make_exception_ptr(nb::python_error());
      return;
    }
    Py_DECREF(decoded);
  }
};

/// The package directory: the parent of `vorlan.__file__`. Empty when the
/// package cannot be imported (the library then is not found, and `check`
/// says so).
void locate_package(std::filesystem::path& out, std::string_view) {
  nb::gil_scoped_acquire gil;
  try {
    nb::object file = nb::module_::import_("vorlan").attr("__file__");
    // The file system's own bytes, as `os.fsencode` gives them.
    nb::object encoded = nb::steal(PyUnicode_EncodeFSDefault(nb::str(file).ptr()));
    if (!encoded.is_valid()) throw nb::python_error();
    out = std::filesystem::path(std::string(PyBytes_AS_STRING(encoded.ptr()),
                                             static_cast<std::size_t>(PyBytes_GET_SIZE(encoded.ptr()))))
              .parent_path();
  } catch (const std::exception&) {
    out.clear();
  }
}

/// The argument list as native texts: every element must be a `str`,
/// encoded as `os.fsencode` does (file names that are not UTF-8 arrive as
/// lone surrogates and leave as their original bytes).
struct Arguments {
  std::vector<nb::object> storage;
  std::vector<std::string_view> views;
};

Arguments convert_arguments(nb::handle args) {
  if (PyUnicode_Check(args.ptr()) || PyBytes_Check(args.ptr()) || PySequence_Check(args.ptr()) == 0) {
    raise_type_error("main() argument 'args' must be a sequence of str", args);
  }
  nb::object items = nb::steal(PySequence_Fast(args.ptr(), "main() argument 'args' must be a sequence of str"));
  if (!items.is_valid()) throw nb::python_error();
  const Py_ssize_t count = PySequence_Fast_GET_SIZE(items.ptr());
  Arguments out;
  out.storage.reserve(static_cast<std::size_t>(count));
  out.views.reserve(static_cast<std::size_t>(count));
  for (Py_ssize_t i = 0; i < count; ++i) {
    PyObject* item = PySequence_Fast_GET_ITEM(items.ptr(), i);
    if (!PyUnicode_Check(item)) raise_type_error("main() argument 'args' must hold only str", item);
    PyObject* encoded = PyUnicode_EncodeFSDefault(item);
    if (encoded == nullptr) throw nb::python_error();
    out.storage.push_back(nb::steal(encoded));
    out.views.emplace_back(PyBytes_AS_STRING(encoded), static_cast<std::size_t>(PyBytes_GET_SIZE(encoded)));
  }
  // `<python> -m <vorlan> args...` is `<vorlan> args...`.
  if (out.views.size() >= 3 && out.views[1] == "-m") out.views.erase(out.views.begin(), out.views.begin() + 2);
  return out;
}

std::string utf8_of(nb::handle text, const char* what) {
  if (!PyUnicode_Check(text.ptr())) raise_type_error(what, text);
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
  if (data == nullptr) throw nb::python_error();
  return std::string(data, static_cast<std::size_t>(size));
}

/// The host's words (the interactive command's name, every external
/// name and alias) must be distinct and must not be the parser's own
/// `help`: a duplicate would end the process inside the parser. Checked
/// before anything is registered. A word of a standard command is allowed:
/// the host's command replaces it.
std::vector<std::string_view> host_words(bool interactive, const std::vector<ExternalSpec>& externals) {
  std::vector<std::string_view> words;
  const auto add = [&words](std::string_view word) {
    if (word == "help" || std::find(words.begin(), words.end(), word) != words.end()) {
      const std::string message = fmt::format("duplicate command name or alias '{}'", word);
      throw nb::value_error(message.c_str());
    }
    words.push_back(word);
  };
  if (interactive) add("interactive");
  for (const ExternalSpec& spec : externals) {
    add(spec.name);
    for (const std::string& alias : spec.aliases) add(alias);
  }
  return words;
}

std::vector<ExternalSpec> convert_external(nb::handle external) {
  if (PyUnicode_Check(external.ptr()) || PySequence_Check(external.ptr()) == 0) {
    raise_type_error("main() argument 'external' must be a sequence of ExternalCommand", external);
  }
  std::vector<ExternalSpec> specs;
  for (nb::handle item : nb::borrow<nb::sequence>(external)) {
    IExternalCommand* command = nullptr;
    if (!nb::try_cast<IExternalCommand*>(item, command) || command == nullptr) {
      raise_type_error("main() argument 'external' must hold only ExternalCommand", item);
    }
    ExternalSpec spec;
    spec.command = command;
    spec.name = utf8_of(command->name, "ExternalCommand.name must be a str");
    spec.description = utf8_of(command->description, "ExternalCommand.description must be a str");
    for (nb::handle alias : nb::borrow<nb::sequence>(command->aliases)) {
      spec.aliases.push_back(utf8_of(alias, "ExternalCommand.aliases must hold only str"));
    }
    specs.push_back(std::move(spec));
  }
  return specs;
}

int main(nb::handle args, std::optional<nb::callable> interactive, nb::handle external) {
  Arguments arguments = convert_arguments(args);
  const std::vector<ExternalSpec> externals = convert_external(external);
  const std::vector<std::string_view> words = host_words(interactive.has_value(), externals);
  nb::object sys = nb::module_::import_("sys");
  StreamWriter out{sys.attr("stdout"), nullptr};
  StreamWriter err{sys.attr("stderr"), nullptr};
  sysml::cli::Env env;
  env.locate_data_dir = &locate_package;
  env.out = vorlan::detail::PrintCallback{&out, &StreamWriter::write};
  env.err = vorlan::detail::PrintCallback{&err, &StreamWriter::write};

  const auto host_commands = [&](clap::CommandContext& root) {
    if (interactive) {
      root.add_command(InteractiveCommand{&*interactive, {}, false})
          .name("interactive")
          .about("Drop into an interactive shell with a loaded model");
    }
    for (const ExternalSpec& spec : externals) {
      clap::CommandContext command = root.add_external(ExternalRef{spec.command});
      command.name(spec.name).about(spec.description);
      for (const std::string& alias : spec.aliases) command.alias(alias);
    }
  };

  int code = 1;
  std::exception_ptr failure;
  crash_reports::guarded_call(
      [&] {
        // The whole parse and run without the GIL; every callback into
        // Python takes it again. Restored on every way out.
        struct Released {
          PyThreadState* state = PyEval_SaveThread();
          ~Released() { PyEval_RestoreThread(state); }
        } released;
        code = sysml::cli::run_command_line(arguments.views, env, host_commands, words);
      },
      [&](const std::exception* error) {
        // A native exception is a fault of ours: its report goes to
        // standard error; Python errors raised by callbacks are the
        // caller's. Either way `main` raises it.
        if (error == nullptr || dynamic_cast<const nb::python_error*>(error) == nullptr) {
          crash_reports::report_unhandled();
        }
        failure = std::current_exception();
      });
  if (failure) std::rethrow_exception(failure);
  if (out.error) std::rethrow_exception(out.error);
  if (err.error) std::rethrow_exception(err.error);
  return code;
}

}  // namespace

void bind_cli(nb::module_& module) {
  nb::class_<Interactive>(module, "Interactive", "Options for the ``interactive`` command.")
      .def_prop_rw(
          "paths", [](const Interactive& self) { return self.paths; },
          [](Interactive& self, nb::list paths) { self.paths = std::move(paths); },
          "Paths to model files or directories.")
      .def_rw("werror", &Interactive::werror, "Whether to treat warnings as errors.");

  nb::class_<ExtContext>(module, "ExtContext", "External command context")
      .def_prop_rw(
          "path", [](const ExtContext& self) { return self.path; },
          [](ExtContext& self, nb::sequence path) { self.path = std::move(path); },
          "Path of commands taken to the current command")
      .def_rw("term_width", &ExtContext::term_width,
              "The ``stdout`` terminal width if it is one, or a large number.\n\n"
              "This can be used to fit output content instead of relying on terminal wrapping.");

  nb::class_<IExternalCommand, ExternalCommand>(
      module, "ExternalCommand",
      "An external CLI command that may be invoked by the command line argument parser.\n\n"
      "Implementations must override both ``help`` and ``execute`` as they are otherwise abstract!")
      // `aliases` must pass the sequence check (a `str` does: its letters
      // are the aliases); its items are checked at registration.
      .def(nb::init<nb::str, nb::str, nb::sequence>(), "name"_a, "description"_a, "aliases"_a = nb::tuple(),
           nb::sig("def __init__(self, name: str, description: str, aliases: collections.abc.Sequence[str] = ()) "
                   "-> None"),
           "Construct new ``ExternalCommand`` with the given metadata.")
      .def_prop_ro(
          "name", [](const IExternalCommand& self) { return self.name; },
          "The name of this command that will also be displayed in ``help``.\n\n"
          "A word used twice among the host's commands makes ``main`` raise ``ValueError``;\n"
          "a host command replaces the standard command of the same word.")
      .def_prop_ro(
          "aliases", [](const IExternalCommand& self) { return self.aliases; },
          "Additional aliases to parse as this command.\n\n"
          "A word used twice among the host's commands makes ``main`` raise ``ValueError``;\n"
          "a host alias replaces the standard alias of the same word.")
      .def_prop_ro(
          "description", [](const IExternalCommand& self) { return self.description; },
          "Brief description of this command that will be displayed in ``help`` of its parent.\n\n"
          "Only its first paragraph is shown there: the command prints its own verbose help.")
      .def("help", &IExternalCommand::help, "arguments"_a, "ctx"_a,
           nb::sig("def help(self, arguments: list[str], ctx: ExtContext) -> str"),
           "Print help for this command or its subcommand.\n\n"
           "``arguments`` holds all arguments after this subcommand (for\n"
           "``vorlan help rule list`` with ``rule`` external, only ``list``); they should\n"
           "be further subcommands. Verbose help may be assumed. The ``help`` segment\n"
           "does not appear in ``ctx.path``.")
      .def("execute", &IExternalCommand::execute, "arguments"_a, "ctx"_a,
           nb::sig("def execute(self, arguments: list[str], ctx: ExtContext) -> int"),
           "Execute this command.\n\n"
           "``arguments`` holds all arguments after this subcommand (for\n"
           "``vorlan rule --all`` with ``rule`` external, only ``--all``).\n"
           "Implementations must return an exit code.");

  module.def("main", &main, "args"_a, "interactive"_a.none() = nb::none(), "external"_a = nb::tuple(),
             nb::sig("def main(args: typing.Sequence[str], interactive: collections.abc.Callable[[Interactive], int] "
                     "| None = None, external: typing.Sequence[ExternalCommand] = ()) -> int"),
             "Entry point to internal Vorlan CLI. Returns exit code on completion.\n\n"
             "``args`` must be ``<vorlan> args...`` or ``<python> -m <vorlan> args...``, as\n"
             "``sys.argv``. ``interactive`` provides the implementation of the\n"
             "``interactive`` command. Anything ``interactive`` or ``external`` raises is\n"
             "raised by ``main``. The ``server`` command uses the native standard input\n"
             "and output directly: replacing ``sys.stdout`` or ``sys.stdin`` has no effect\n"
             "on it.\n\n"
             ".. warning::\n\n"
             "    Several threads running the ``server`` command at once are not supported:\n"
             "    it overrides process-wide exit and error hooks. Use separate processes.");
}

}  // namespace vorlan::py
