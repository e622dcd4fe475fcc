#include <string>

#include <fmt/format.h>

#include "http/client.hpp"

namespace vorlan::http {
namespace {

class HttpCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "http"; }
  std::string message(int value) const override { return fmt::format("status code {}", value); }
};

}  // namespace

const std::error_category& http_category() noexcept {
  static const HttpCategory category;
  return category;
}

std::error_code make_error_code(HttpStatus status) noexcept {
  return {static_cast<int>(status), http_category()};
}

}  // namespace vorlan::http
