// Linux readers of the machine facts, and their text.
#include "crash_reports/system_info.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "crash_reports/detail.hpp"

namespace vorlan::crash_reports {
namespace {

namespace stdfs = std::filesystem;

/// The whole file, or empty when it cannot be read. /proc files report a
/// size of 0, so read to the end.
std::string read_text(const stdfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::int64_t to_integer(std::string_view text, std::int64_t fallback = -1, int base = 10) {
  text = trim(text);
  if (base == 16 && (text.starts_with("0x") || text.starts_with("0X"))) text.remove_prefix(2);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc{} || end == text.data()) return fallback;
  return value;
}

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

/// "key : value" of /proc/cpuinfo and "Key: value kB" of /proc/meminfo.
std::pair<std::string_view, std::string_view> key_value(std::string_view line) {
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return {trim(line), {}};
  return {trim(line.substr(0, colon)), trim(line.substr(colon + 1))};
}

/// "64K", "1024K", "8M" of the cache sysfs files, in bytes.
std::int64_t cache_bytes(std::string_view text) {
  text = trim(text);
  if (text.empty()) return -1;
  std::int64_t scale = 1;
  if (text.back() == 'K') scale = 1024;
  if (text.back() == 'M') scale = 1024 * 1024;
  if (scale != 1) text.remove_suffix(1);
  const auto value = to_integer(text);
  return value < 0 ? -1 : value * scale;
}

/// Cache sizes of one logical processor: L1 data, L2, L3.
void read_caches(const stdfs::path& root, int cpu, ProcessorInfo& info) {
  std::error_code error;
  const auto directory = root / fmt::format("sys/devices/system/cpu/cpu{}/cache", cpu);
  for (stdfs::directory_iterator it(directory, error); !error && it != stdfs::directory_iterator();
       it.increment(error)) {
    const auto level = to_integer(read_text(it->path() / "level"));
    const auto type_text = read_text(it->path() / "type");
    const auto type = trim(type_text);
    const auto size = cache_bytes(read_text(it->path() / "size"));
    if (level == 1 && type != "Instruction") info.l1_cache_size = size;
    if (level == 2) info.l2_cache_size = size;
    if (level == 3) info.l3_cache_size = size;
  }
  if (info.l1_cache_size < 0 && info.l2_cache_size < 0 && info.l3_cache_size < 0 && root == "/") {
    const auto from_sysconf = [](int name) {
      const long value = ::sysconf(name);
      return value > 0 ? static_cast<std::int64_t>(value) : std::int64_t{-1};
    };
    info.l1_cache_size = from_sysconf(_SC_LEVEL1_DCACHE_SIZE);
    info.l2_cache_size = from_sysconf(_SC_LEVEL2_CACHE_SIZE);
    info.l3_cache_size = from_sysconf(_SC_LEVEL3_CACHE_SIZE);
  }
}

/// A cpufreq value of a logical processor in MHz (files are in kHz).
std::int64_t cpufreq_mhz(const stdfs::path& root, int cpu, std::string_view file) {
  const auto khz = to_integer(read_text(root / fmt::format("sys/devices/system/cpu/cpu{}/cpufreq/{}", cpu, file)));
  return khz < 0 ? -1 : khz / 1000;
}

std::string basename_of_link(const stdfs::path& link) {
  std::error_code error;
  const auto target = stdfs::read_symlink(link, error);
  return error ? std::string() : target.filename().string();
}

template <typename Body>
void guarded_field(fmt::memory_buffer& out, Body&& body) {
  const auto mark = out.size();
  try {
    body();
  } catch (const std::exception& e) {
    out.resize(mark);
    fmt::format_to(std::back_inserter(out), "<unavailable: {}>\n", e.what());
  }
}

}  // namespace

std::vector<ProcessorInfo> query_processors(const stdfs::path& root) {
  std::vector<ProcessorInfo> sockets;
  try {
    const auto text = read_text(root / "proc/cpuinfo");
    // Blocks separated by empty lines, one per logical processor.
    struct Logical {
      int processor = -1;
      int socket = 0;
      std::string vendor, model;
      std::int32_t cores = -1;
      std::int64_t mhz = -1;
    };
    std::vector<Logical> logical;
    Logical current;
    bool any = false;
    const auto finish = [&] {
      if (any) logical.push_back(current);
      current = Logical{};
      any = false;
    };
    for (const auto line : lines_of(text)) {
      if (trim(line).empty()) {
        finish();
        continue;
      }
      const auto [key, value] = key_value(line);
      any = true;
      if (key == "processor") current.processor = static_cast<int>(to_integer(value));
      else if (key == "physical id") current.socket = static_cast<int>(to_integer(value, 0));
      else if (key == "vendor_id" || key == "CPU implementer") current.vendor = value;
      else if (key == "model name") current.model = value;
      else if (key == "cpu cores") current.cores = static_cast<std::int32_t>(to_integer(value));
      else if (key == "cpu MHz") current.mhz = static_cast<std::int64_t>(std::strtod(std::string(value).c_str(), nullptr));
    }
    finish();
    std::map<int, ProcessorInfo> by_socket;
    for (const auto& l : logical) {
      auto [it, inserted] = by_socket.try_emplace(l.socket);
      auto& info = it->second;
      if (inserted) {
        info.id = l.socket;
        info.vendor = l.vendor;
        info.model = l.model;
        info.physical_cores = l.cores;
        info.logical_cores = 0;
        if (l.processor >= 0) {
          info.max_frequency = cpufreq_mhz(root, l.processor, "cpuinfo_max_freq");
          info.regular_frequency = cpufreq_mhz(root, l.processor, "base_frequency");
          if (info.regular_frequency < 0) info.regular_frequency = info.max_frequency;
          // Without cpufreq (virtual machines): the clock the kernel measured.
          if (info.regular_frequency < 0) info.regular_frequency = l.mhz;
          read_caches(root, l.processor, info);
        }
      }
      ++info.logical_cores;
      auto mhz = l.processor >= 0 ? cpufreq_mhz(root, l.processor, "scaling_cur_freq") : -1;
      if (mhz < 0) mhz = l.mhz;
      info.current_frequencies.push_back(mhz);
    }
    for (auto& [socket, info] : by_socket) sockets.push_back(std::move(info));
  } catch (...) {
    // Out of memory while reading: say nothing rather than crash.
  }
  return sockets;
}

OsInfo query_os(const stdfs::path& root) {
  OsInfo os;
  try {
    const auto text = read_text(root / "etc/os-release");
    for (const auto line : lines_of(text)) {
      const auto equals = line.find('=');
      if (equals == std::string_view::npos) continue;
      const auto key = line.substr(0, equals);
      auto value = trim(line.substr(equals + 1));
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
      }
      if (key == "PRETTY_NAME") os.name = value;
      if (key == "VERSION_ID") os.version = value;
    }
    os.kernel = trim(read_text(root / "proc/sys/kernel/osrelease"));
  } catch (...) {
  }
  return os;
}

std::vector<GpuInfo> query_gpus(const stdfs::path& root) {
  std::vector<GpuInfo> gpus;
  try {
    std::vector<stdfs::path> cards;
    std::error_code error;
    for (stdfs::directory_iterator it(root / "sys/class/drm", error); !error && it != stdfs::directory_iterator();
         it.increment(error)) {
      const auto name = it->path().filename().string();
      // card0, card1, ...: not their connectors (card0-HDMI-A-1).
      if (name.starts_with("card") && name.size() > 4 &&
          std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        cards.push_back(it->path());
      }
    }
    std::sort(cards.begin(), cards.end());
    std::int32_t id = 0;
    for (const auto& card : cards) {
      GpuInfo gpu;
      gpu.id = id++;
      const auto device = card / "device";
      gpu.vendor_id = std::string(trim(read_text(device / "vendor")));
      gpu.device_id = std::string(trim(read_text(device / "device")));
      for (auto* value : {&gpu.vendor_id, &gpu.device_id}) {
        if (value->starts_with("0x")) value->erase(0, 2);
      }
      gpu.vendor = basename_of_link(device / "driver");
      gpu.model = std::string(trim(read_text(device / "product_name")));
      gpu.driver_version = std::string(trim(read_text(device / "driver/module/version")));
      const auto vram = to_integer(read_text(device / "mem_info_vram_total"), 0);
      gpu.memory = vram;
      gpus.push_back(std::move(gpu));
    }
  } catch (...) {
  }
  return gpus;
}

MemoryInfo query_memory(const stdfs::path& root) {
  MemoryInfo memory;
  try {
    const auto text = read_text(root / "proc/meminfo");
    for (const auto line : lines_of(text)) {
      const auto [key, value] = key_value(line);
      auto number = value;
      if (number.ends_with("kB")) number.remove_suffix(2);
      const auto kib = to_integer(number);
      const auto bytes = kib < 0 ? std::int64_t{-1} : kib * 1024;
      if (key == "MemTotal") memory.total_size = bytes;
      if (key == "MemFree") memory.free_memory = bytes;
      if (key == "MemAvailable") memory.available_memory = bytes;
    }
  } catch (...) {
  }
  return memory;
}

void write_section_title(fmt::memory_buffer& out, std::string_view title) {
  const auto n = std::min<std::size_t>(title.size(), 78);
  const auto before = (78 - n) / 2;
  const auto after = 78 - n - before;
  auto it = std::back_inserter(out);
  fmt::format_to(it, "{} {} {}", std::string(before, '-'), title, std::string(after, '-'));
}

void format_system_information(fmt::memory_buffer& out, ReportFlags flags, const stdfs::path& root) {
  auto it = std::back_inserter(out);
  const auto mib = [](std::int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); };
  const auto kib = [](std::int64_t bytes) { return static_cast<double>(bytes) / 1024.0; };
  guarded_field(out, [&] {
    write_section_title(out, "CPU");
    out.push_back('\n');
    for (const auto& cpu : query_processors(root)) {
      fmt::format_to(it,
                     "Socket {}:\nvendor: {}\nmodel: {}\nphysical cores: {}\nlogical cores: {}\n"
                     "max frequency: {} MHz\nregular frequency: {} MHz\n"
                     "cache size: L1: {:.0f} kiB, L2: {:.0f} kiB, L3: {:.0f} kiB\n",
                     cpu.id, cpu.vendor, cpu.model, cpu.physical_cores, cpu.logical_cores, cpu.max_frequency,
                     cpu.regular_frequency, kib(cpu.l1_cache_size), kib(cpu.l2_cache_size), kib(cpu.l3_cache_size));
      if (flags.threads) {
        for (std::size_t i = 0; i < cpu.current_frequencies.size(); ++i) {
          fmt::format_to(it, "Thread: {:>2d}: {} MHz\n", i, cpu.current_frequencies[i]);
        }
      }
    }
  });
  guarded_field(out, [&] {
    const auto os = query_os(root);
    write_section_title(out, "OS");
    fmt::format_to(it, "\nOperating System: {}\nversion: {}\nkernel: {}\narchitecture: {}\nendianess: {}\n", os.name,
                   os.version, os.kernel, os.is_32bit ? "32 bit" : "64 bit",
                   os.little_endian ? "little endian" : "big endian");
  });
  if (flags.gpus) {
    guarded_field(out, [&] {
      write_section_title(out, "GPU");
      out.push_back('\n');
      for (const auto& gpu : query_gpus(root)) {
        fmt::format_to(it,
                       "GPU {}:\nvendor: {}\nmodel: {}\ndriver version: {}\nmemory: {:.0f} MiB\nvendor_id: {}\n"
                       "device_id: {}\n",
                       gpu.id, gpu.vendor, gpu.model, gpu.driver_version, mib(gpu.memory), gpu.vendor_id,
                       gpu.device_id);
      }
    });
  }
  guarded_field(out, [&] {
    const auto memory = query_memory(root);
    write_section_title(out, "RAM");
    fmt::format_to(it, "\nsize: {:.0f} MiB\nfree: {:.0f} MiB\navailable: {:.0f} MiB\n", mib(memory.total_size),
                   mib(memory.free_memory), mib(memory.available_memory));
  });
}

void format_system_information(fmt::memory_buffer& out, ReportFlags flags) {
  format_system_information(out, flags, "/");
}

}  // namespace vorlan::crash_reports
