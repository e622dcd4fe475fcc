// The `vorlan` command tree: the root (help, version) and its commands, and
// the entry that parses a command line and runs what it names.
#pragma once

#include <span>
#include <string_view>

#include "core/function_ref.hpp"
#include "sysml.cli/options.hpp"

namespace vorlan::clap {
class CommandContext;
}  // namespace vorlan::clap

namespace vorlan::sysml::cli {

/// Parses `arguments` (the program path first) and runs the command they
/// name; returns the process exit code. Help and version texts go to
/// `env.out` (code 0), argument errors to `env.err` (code 2).
[[nodiscard]] int run_command_line(std::span<const std::string_view> arguments, Env& env = default_env());

/// Commands a host adds to the root after the standard ones (the Python
/// module's `interactive` and external commands); called when the root is
/// declared, during the parse.
using HostCommands = FunctionRef<void(clap::CommandContext& root)>;

/// The same with the host's commands. `host_words` are the names and
/// aliases the host declares: a standard command whose name is among them
/// is left out and a standard alias among them is not declared, so the
/// host's command of that word replaces the standard one.
[[nodiscard]] int run_command_line(std::span<const std::string_view> arguments, Env& env, HostCommands host_commands,
                                   std::span<const std::string_view> host_words = {});

/// `main`'s body (after the crash handlers are installed): the arguments as
/// the C runtime hands them; an exception escaping a command ends in a
/// crash report and exit 1.
[[nodiscard]] int main_entry(int argc, char** argv) noexcept;

}  // namespace vorlan::sysml::cli
