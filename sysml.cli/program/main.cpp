// The `vorlan` executable.
#include "sysml.cli/commands.hpp"

int main(int argc, char** argv) { return vorlan::sysml::cli::main_entry(argc, argv); }
