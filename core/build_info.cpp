// The build's own values. The revision and the build time come from the
// build system for this file alone, so that a new revision recompiles only it.
#include "core/process.hpp"

#ifndef VORLAN_VERSION_MAJOR
#define VORLAN_VERSION_MAJOR 0
#endif
#ifndef VORLAN_VERSION_MINOR
#define VORLAN_VERSION_MINOR 9
#endif
#ifndef VORLAN_VERSION_PATCH
#define VORLAN_VERSION_PATCH 0
#endif
// Forty 'f's stand for an unknown revision (a source tree without git): valid
// build metadata, unlike forty zeros, which read as a number with leading 0.
#ifndef VORLAN_COMMIT_ID
#define VORLAN_COMMIT_ID "ffffffffffffffffffffffffffffffffffffffff"
#endif
#ifndef VORLAN_BUILD_TIME
#define VORLAN_BUILD_TIME "1970-01-01T00:00:00Z"
#endif

#define VORLAN_DETAIL_STRINGIFY2(x) #x
#define VORLAN_DETAIL_STRINGIFY(x) VORLAN_DETAIL_STRINGIFY2(x)

namespace vorlan::detail {
namespace {
constexpr std::string_view commit = VORLAN_COMMIT_ID;
constexpr std::string_view version_with_commit =
    VORLAN_DETAIL_STRINGIFY(VORLAN_VERSION_MAJOR) "." VORLAN_DETAIL_STRINGIFY(VORLAN_VERSION_MINOR) "." VORLAN_DETAIL_STRINGIFY(
        VORLAN_VERSION_PATCH) " (" VORLAN_COMMIT_ID ")";
constexpr std::string_view time_text = VORLAN_BUILD_TIME;
static_assert(commit.size() == 40, "the commit id is 40 hexadecimal characters");
static_assert(time_text.size() == 20, "the build time is YYYY-MM-DDTHH:MM:SSZ");
}  // namespace

std::uint64_t version_major() noexcept { return VORLAN_VERSION_MAJOR; }
std::uint64_t version_minor() noexcept { return VORLAN_VERSION_MINOR; }
std::uint64_t version_patch() noexcept { return VORLAN_VERSION_PATCH; }
std::string_view commit_id() noexcept { return commit; }
std::string_view version_text() noexcept { return version_with_commit; }
std::string_view build_time() noexcept { return time_text; }

}  // namespace vorlan::detail
