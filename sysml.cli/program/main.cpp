// The `vorlan` executable: crash handlers first, then the command line.
#include "crash_reports/crash_reports.hpp"
#include "sysml.cli/commands.hpp"

int main(int argc, char** argv) {
  vorlan::crash_reports::install_once();
  return vorlan::sysml::cli::main_entry(argc, argv);
}
