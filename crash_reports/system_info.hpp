// The machine facts of a crash report, read on Linux from /proc, /sys and
// /etc under a root directory (the real root, or a fixture tree in tests).
// Readers never throw: what cannot be read keeps its "unknown" value (-1
// for numbers, empty for texts). Nothing that names the machine or its
// user (host name, serial numbers, DMI) is read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "crash_reports/crash_reports.hpp"

namespace vorlan::crash_reports {

struct ProcessorInfo {
  std::int32_t id = 0;  ///< the "physical id" (socket)
  std::string vendor;
  std::string model;
  std::int32_t physical_cores = -1;
  std::int32_t logical_cores = -1;
  std::int64_t max_frequency = -1;      ///< MHz
  std::int64_t regular_frequency = -1;  ///< MHz
  std::int64_t l1_cache_size = -1;      ///< bytes (data cache)
  std::int64_t l2_cache_size = -1;
  std::int64_t l3_cache_size = -1;
  /// Per logical processor of this socket: current clock (MHz), -1 unknown.
  std::vector<std::int64_t> current_frequencies;
};

struct OsInfo {
  std::string name;     ///< PRETTY_NAME of os-release
  std::string version;  ///< VERSION_ID
  std::string kernel;   ///< kernel release
  bool is_32bit = sizeof(void*) == 4;
  bool little_endian = true;
};

struct GpuInfo {
  std::int32_t id = 0;
  std::string vendor;  ///< the driver's name
  std::string model;
  std::string driver_version;
  std::int64_t memory = 0;  ///< bytes of VRAM when the driver tells, else 0
  std::string vendor_id;    ///< PCI ids in hexadecimal, without "0x"
  std::string device_id;
};

struct MemoryInfo {
  std::int64_t total_size = -1;  ///< bytes
  std::int64_t free_memory = -1;
  std::int64_t available_memory = -1;
};

[[nodiscard]] std::vector<ProcessorInfo> query_processors(const std::filesystem::path& root);
[[nodiscard]] OsInfo query_os(const std::filesystem::path& root);
[[nodiscard]] std::vector<GpuInfo> query_gpus(const std::filesystem::path& root);
[[nodiscard]] MemoryInfo query_memory(const std::filesystem::path& root);

/// One 80-column title line: hyphens, a blank, the title, a blank, hyphens.
void write_section_title(fmt::memory_buffer& out, std::string_view title);

/// The CPU, OS, (GPU) and RAM sections for the machine under `root`.
void format_system_information(fmt::memory_buffer& out, ReportFlags flags, const std::filesystem::path& root);

}  // namespace vorlan::crash_reports
